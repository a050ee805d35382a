#include "engine/ports/analytics.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/popups/base_popup.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/economy/bus_service.hpp"
#include "game/events/rewards/chest_spins.hpp"
#include "game/events/rewards/event_reward_chest_so.hpp"
#include "game/events/rewards/event_reward_display.hpp"
#include "game/navigation/event_screens.hpp"
#include "game/navigation/main_screen_service.hpp"
#include "game/navigation/roadmap_screen.hpp"
#include "services/advertising/ad_display_manager.hpp"
#include "services/save/save_service.hpp"

#include <vector>

namespace Quorbel::Rerudar {
namespace {

/// Shows what a finished event earned, as many rewards as it has tiles, and pays them as they are shown. Claiming
/// leads to the chest among them, if any, and otherwise back to the street.
class EventRewardScreen final : public ABasePopup, public IEventRewardScreen {
public:
    EventRewardScreen() : ABasePopup(PopupType::REWARD_SCREEN) {}

    void Construct(Ref<IBusService> busService, Ref<View::IMainScreenService> mainScreenService,
                   Ref<IPopupService> popupService, Ref<IAdDisplayManager> adDisplayManager,
                   Ref<Engine::IAnalytics> analytics, Ref<ISaveService> saveService)
    {
        _saveService = std::move(saveService);
        _busService = std::move(busService);
        _mainScreenService = std::move(mainScreenService);
        _popupService = std::move(popupService);
        _adDisplayManager = std::move(adDisplayManager);
        _analytics = std::move(analytics);
    }

    Observable<> OnClaim() const override { return ClaimButton->OnClick(); }

    void SetRewards(std::vector<Asset<EventRewardSO>> rewards) override
    {
        std::int64_t shown = 0;
        for (std::size_t i = 0; i < rewards.size() && i < RewardDisplays.size(); ++i) {
            RewardDisplays[i]->Object().SetActive(true);
            RewardDisplays[i]->SetReward(rewards[i]);
            GiveReward(rewards[i]);
            ++shown;
        }
        if (_emptyNotice) {
            _emptyNotice->SetActive(shown == 0);
        }
        _analytics->LogEvent({"game_event_ended", {{"event_rewards_count", shown}}});
        ClaimButton->OnClick().Subscribe([this] { CloseWidnow(); }).AddTo(*this);
    }

    void CloseWidnow()
    {
        if (std::exchange(_claimed, true)) {
            return;
        }
        _adDisplayManager->UnLockAd();
        _popupService->HideCurrentScreen().Forget();
        if (showChestScreen) {
            _mainScreenService
                ->ShowScreen<IChestOpenScreen>(std::bind_front(SetupChestScreen, _mainScreenService, chestToShow))
                .Forget();
        } else {
            _mainScreenService->ShowScreen<IRoadmapScreen>().Forget();
        }
    }

private:
    /// The popup has gone by the time the chest is closed, so the way back is the chest screen's own.
    static void SetupChestScreen(const Ref<View::IMainScreenService>& mainScreenService,
                                 const Asset<EventRewardChestSO>& chest, IChestOpenScreen& screen)
    {
        screen.SetChestData(chest);
        screen.Add(screen.OnClose().Subscribe(
            [mainScreenService] { mainScreenService->ShowScreen<IRoadmapScreen>().Forget(); }));
    }

    void GiveReward(const Asset<EventRewardSO>& reward)
    {
        if (const auto* currency = dynamic_cast<const EventRewardCurrencySO*>(reward.get())) {
            _busService->AddCoins(currency->CurrencyReward->MoneyKey, static_cast<float>(reward->RewardCount()));
        } else if (const auto* scaled = dynamic_cast<const EventRewardCPSCurrencySO*>(reward.get())) {
            _busService->AddCoins(scaled->CurrencyReward->MoneyKey, static_cast<float>(reward->RewardCount()));
        } else if (auto chest = std::dynamic_pointer_cast<EventRewardChestSO>(reward)) {
            // Owed in the frame that earns it, so that a chest won is opened also after the game was closed.
            ChestSpins::Owe(*_saveService, chest->Address());
            chestToShow = std::move(chest);
            showChestScreen = true;
        }
    }

    Ref<Engine::Button> ClaimButton;
    std::vector<Ref<EventRewardDisplay>> RewardDisplays;
    /// Shown instead of the tiles when nothing was earned.
    Ref<Engine::SceneObject> _emptyNotice;

    bool showChestScreen = false;
    Asset<EventRewardChestSO> chestToShow;
    bool _claimed = false;

    Ref<IBusService> _busService;
    Ref<View::IMainScreenService> _mainScreenService;
    Ref<IPopupService> _popupService;
    Ref<IAdDisplayManager> _adDisplayManager;
    Ref<Engine::IAnalytics> _analytics;
    Ref<ISaveService> _saveService;

    ENGINE_FIELDS(EventRewardScreen, (ABasePopup), ClaimButton, RewardDisplays, _emptyNotice)
};
ENGINE_REGISTER_COMPONENT(EventRewardScreen);

} // namespace
} // namespace Quorbel::Rerudar
