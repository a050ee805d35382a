#pragma once

#include "engine/assets/content_reference.hpp"
#include "framework/ui_scenes/fading_panel.hpp"
#include "game/economy/balance/new_rooms_data.hpp"
#include "game/economy/bus_service.hpp"
#include "game/roadmap/incorporated_chose_btn.hpp"
#include "game/roadmap/roadmap_save_data.hpp"
#include "services/audio/all_sounds_service.hpp"

#include <vector>

namespace Engine {
class Button;
class ScrollView;
} // namespace Engine

namespace Quorbel::Rerudar {

class MoneyView;

/// Sells the building of a room on a cleared plot. Each room is paid in its own currency; a room can be built once, and
/// the rooms already built stand last. Every room costs more than the one built before it, and a room whose currency
/// already earns a lot costs more again.
class IncorporatedChosePopup final : public UiScenes::AFadingPanel {
public:
    /// The plot and the room that was bought for it.
    using Buyed = std::function<void(const std::string&, const std::string&)>;

    void Configure(Ref<NewRoomsData> data, Ref<IBusService> busService, Buyed onBuyed,
                   const std::vector<RoadmapSaveData>& saveData, Ref<AllSoundsService> soundService);

    void Open(std::string buildKey);
    Task<> Close();
    void OnChose(Asset<Balancer> balancer, Ref<IncorporatedChoseBtn> button, float price);
    void UpdMoneViews();

    const std::vector<Ref<IncorporatedChoseBtn>>& Buttons() const { return _instantiatedBtns; }
    const std::string& IgnoreKey() const { return _ignoreKey; }

private:
    void CreateButtons(const std::vector<RoadmapSaveData>& saveData);
    float PriceOf(const Balancer& room) const;
    void MoveToEnd(IncorporatedChoseBtn& button);

    Ref<Engine::ScrollView> _container;
    Engine::Prefab _pfb;
    Ref<Engine::Button> _returnCross;
    Ref<Engine::Button> _returnBG;
    std::vector<Ref<MoneyView>> _moneyViews;
    /// The room that is never built on a plot.
    std::string _ignoreKey;
    float _basePriceBuild = 110.0F;
    float _basePriceMultiplier = 500.0F;
    int _baseDuration = 180;

    Ref<NewRoomsData> CurrentConfig;
    Buyed OnBuyed;
    std::vector<Ref<IncorporatedChoseBtn>> _instantiatedBtns;
    Ref<IBusService> _busService;
    Ref<AllSoundsService> _soundService;
    std::string _currentBuilding;
    bool buttonsBeingInited = false;

    ENGINE_FIELDS(IncorporatedChosePopup, (UiScenes::AFadingPanel), _container, _pfb, _returnCross, _returnBG,
                  _moneyViews, _ignoreKey, _basePriceBuild, _basePriceMultiplier, _baseDuration)
};

} // namespace Quorbel::Rerudar
