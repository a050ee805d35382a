#pragma once

#include "engine/assets/asset.hpp"
#include "engine/serialization/fields.hpp"
#include "framework/prelude.hpp"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlework {

/// The names of the 32 layers that scene objects may be sorted into. The table belongs to the application, so each
/// run names its layers afresh; a layer without a name has none. Only code fills it: no content names layers, and the
/// game names none, so there every name is unknown (-1, layer 31) until some code calls `Name`.
class LayerNames final {
public:
    static LayerNames& Current() { return Engine::Runtime::Get<LayerNames>(); }

    /// Fails for a number outside 0 to 31.
    void Name(int layer, std::string name);
    /// The lowest layer of that name; -1 when no layer has it.
    int NumberOf(std::string_view name) const;

private:
    std::array<std::string, 32> _names;
};

/// A set of layers: bit n stands for layer n.
class ILayerMask {
public:
    virtual ~ILayerMask() = default;
    virtual int Mask() const = 0;
};

/// A layer number stands for layer (n & 31), its lowest five bits, so -1, the number of an unknown name, means layer
/// 31.
class CombinedLayerMask final : public ILayerMask {
public:
    int Mask() const override { return _mask; }

    void AddLayers(std::span<const int> layers);
    void AddLayers(std::span<const std::string> names);
    void AddLayers(std::initializer_list<int> layers) { AddLayers(std::span(layers.begin(), layers.size())); }

    bool HasLayer(int layer) const;
    bool HasLayer(std::string_view name) const { return HasLayer(LayerNames::Current().NumberOf(name)); }

private:
    int _mask = 0;
};

/// Layers written in configuration by number and by name. The mask is built on its first read and kept.
class CombinedLayerMaskContainer final : public ILayerMask {
public:
    CombinedLayerMaskContainer() = default;
    CombinedLayerMaskContainer(std::vector<int> layerIds, std::vector<std::string> layerNames)
        : _layerIds(std::move(layerIds)), _layerNames(std::move(layerNames))
    {}

    int Mask() const override;

private:
    std::vector<int> _layerIds;
    std::vector<std::string> _layerNames;
    mutable std::optional<CombinedLayerMask> _combinedLayerMask;

    ENGINE_FIELDS(CombinedLayerMaskContainer, (), _layerIds, _layerNames)
};

/// A layer set kept as a configuration asset of its own, which several scenes may share.
class ScriptableLayerMask final : public Engine::AAsset, public ILayerMask {
public:
    ScriptableLayerMask() = default;
    ScriptableLayerMask(std::vector<int> layerIds, std::vector<std::string> layerNames)
        : _layerIds(std::move(layerIds)), _layerNames(std::move(layerNames))
    {}

    /// Built on the first read and kept, as names given to layers later do not change it.
    int Mask() const override;

    /// Builds the mask again from the numbers and names: for when they, or the names of the layers, have changed.
    void UpdateMask();

private:
    std::vector<int> _layerIds;
    std::vector<std::string> _layerNames;
    mutable std::optional<CombinedLayerMask> _combinedLayerMask;

    ENGINE_FIELDS(ScriptableLayerMask, (), _layerIds, _layerNames)
};

} // namespace Brindlework
