#pragma once

#include "framework/popups/base_popup.hpp"
#include "game/events/rewards/event_reward_chest_so.hpp"
#include "game/navigation/event_screens.hpp"

#include <vector>

namespace Engine {
class Button;
class IAnalytics;
class SceneObject;
} // namespace Engine

namespace Quorbel::Rerudar {

class EventRewardDisplay;
class IBusService;
class IPopupService;
class IAdDisplayManager;

namespace Peristence {
class ISaveService;
}

namespace View {
class IMainScreenService;
}

/// Shows what a finished event earned, as many rewards as it has tiles, and pays them as they are shown. Claiming
/// leads to the chest among them, if any, and otherwise back to the street.
class EventRewardScreen final : public ABasePopup, public IEventRewardScreen {
public:
    EventRewardScreen() : ABasePopup(PopupType::REWARD_SCREEN) {}

    void Construct(Ref<IBusService> busService, Ref<View::IMainScreenService> mainScreenService,
                   Ref<IPopupService> popupService, Ref<IAdDisplayManager> adDisplayManager,
                   Ref<Engine::IAnalytics> analytics, Ref<Peristence::ISaveService> saveService);

    Observable<> OnClaim() const override;
    void SetRewards(std::vector<Asset<EventRewardSO>> rewards) override;
    void CloseWidnow();

    /// How many rewards it can show.
    std::size_t TileCount() const { return RewardDisplays.size(); }

private:
    static void SetupChestScreen(const Ref<View::IMainScreenService>& mainScreenService,
                                 const Asset<EventRewardChestSO>& chest, IChestOpenScreen& screen);
    void GiveReward(const Asset<EventRewardSO>& reward);

    Ref<Engine::Button> ClaimButton;
    std::vector<Ref<EventRewardDisplay>> RewardDisplays;
    /// Shown instead of the tiles when nothing was earned.
    OptionalRef<Engine::SceneObject> _emptyNotice;

    bool showChestScreen = false;
    Asset<EventRewardChestSO> chestToShow;
    bool _claimed = false;

    Ref<IBusService> _busService;
    Ref<View::IMainScreenService> _mainScreenService;
    Ref<IPopupService> _popupService;
    Ref<IAdDisplayManager> _adDisplayManager;
    Ref<Engine::IAnalytics> _analytics;
    Ref<Peristence::ISaveService> _saveService;

    ENGINE_FIELDS(EventRewardScreen, (ABasePopup), ClaimButton, RewardDisplays, _emptyNotice)
};

} // namespace Quorbel::Rerudar
