/*
 * Turns layer numbers and layer names into a mask with one bit per layer. Names are first looked
 * up in the current table, then numbers of either origin end in the same bit helper, so adding and
 * testing agree. The two configured holders build their mask by one shared routine on the first
 * read.
 */
#include "framework/util/layer_mask.hpp"

#include "engine/assets/asset_type.hpp"

#include <algorithm>
#include <stdexcept>

namespace Brindlework {
namespace {

CombinedLayerMask Combine(const std::vector<int>& numbers, const std::vector<std::string>& names)
{
    CombinedLayerMask mask;
    mask.AddLayers(numbers);
    mask.AddLayers(names);
    return mask;
}

// Keeping five bits holds the shift inside the word: 33 gives bit 1.
int Bit(int layer)
{
    return static_cast<int>(1U << static_cast<unsigned>(layer & 31));
}

} // namespace

void LayerNames::Name(int layer, std::string name)
{
    if (layer < 0 || layer >= static_cast<int>(_names.size())) {
        throw std::out_of_range("There is no layer " + std::to_string(layer));
    }
    _names.at(static_cast<std::size_t>(layer)) = std::move(name);
}

int LayerNames::NumberOf(std::string_view name) const
{
    // Unnamed layers hold empty strings, so without this test an empty name would find the first
    // of them.
    if (name.empty()) {
        return -1;
    }
    const auto found = std::ranges::find(_names, name);
    return found == _names.end() ? -1 : static_cast<int>(found - _names.begin());
}

void CombinedLayerMask::AddLayers(std::span<const int> layers)
{
    for (const int layer : layers) {
        _mask |= Bit(layer);
    }
}

void CombinedLayerMask::AddLayers(std::span<const std::string> names)
{
    const LayerNames& table = LayerNames::Current();
    for (const std::string& name : names) {
        _mask |= Bit(table.NumberOf(name));
    }
}

bool CombinedLayerMask::HasLayer(int layer) const
{
    // Compared with zero for inequality, since the bit of layer 31 makes the int negative.
    return (_mask & Bit(layer)) != 0;
}

int CombinedLayerMaskContainer::Mask() const
{
    if (!_combinedLayerMask) {
        _combinedLayerMask = Combine(_layerIds, _layerNames);
    }
    return _combinedLayerMask->Mask();
}

int ScriptableLayerMask::Mask() const
{
    if (!_combinedLayerMask) {
        _combinedLayerMask = Combine(_layerIds, _layerNames);
    }
    return _combinedLayerMask->Mask();
}

void ScriptableLayerMask::UpdateMask()
{
    _combinedLayerMask = Combine(_layerIds, _layerNames);
}

ENGINE_REGISTER_ASSET(ScriptableLayerMask);

} // namespace Brindlework
