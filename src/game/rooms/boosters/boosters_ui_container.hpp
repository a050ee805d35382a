#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

#include <string>
#include <vector>

namespace Engine {
class Image;
}

namespace Quorbel::Rerudar {

class IBusService;
struct BoosterData;

/// One slot of the strip of running boosters. It is in use while its object is active.
class BoostrView final : public Engine::Component {
public:
    void Show(const BoosterData& booster);

    /// Hides it once the progress has passed 1.
    void SetProgress(float progress);

    bool IsActive() const;
    const std::string& Key() const { return _key; }

private:
    Ref<Engine::Image> _boosterIMG;
    Ref<Engine::Image> _filledImage;
    std::string _key;

    ENGINE_FIELDS(BoostrView, (), _boosterIMG, _filledImage)
};

/// The strip of running boosters, each of which fills up as its time passes. One that finds no free slot runs unseen.
class BoostersUIContainer final : public Engine::Component {
public:
    void Configure(Ref<IBusService> busService) { _busService = std::move(busService); }

    /// A booster that is on show already keeps its slot.
    void AddBoosterView(const BoosterData& data);
    void UpdateBoostersViews();

private:
    Ref<BoostrView> SlotFor(const std::string& key) const;

    std::vector<Ref<BoostrView>> _views;
    Ref<IBusService> _busService;

    ENGINE_FIELDS(BoostersUIContainer, (), _views)
};

} // namespace Quorbel::Rerudar
