/*
 * Pays out a finished event's rewards and then leads the player onward. SetRewards fills the
 * tiles, grants each shown reward through GiveReward and subscribes the claim button, so payment
 * does not wait for the claim. GiveReward notes a chest in showChestScreen and chestToShow, and
 * CloseWidnow reads both to choose between the chest screen and the roadmap. Construct must run
 * before SetRewards, which already uses the bus, save and analytics services.
 */
#include "game/events/rewards/event_reward_screen.hpp"

#include "engine/ports/analytics.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/economy/bus_service.hpp"
#include "game/events/rewards/chest_spins.hpp"
#include "game/events/rewards/event_reward_display.hpp"
#include "game/navigation/main_screen_service.hpp"
#include "game/navigation/roadmap_screen.hpp"
#include "services/advertising/ad_display_manager.hpp"
#include "services/save/save_service.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(EventRewardScreen);

void EventRewardScreen::Construct(Ref<IBusService> busService, Ref<View::IMainScreenService> mainScreenService,
                                  Ref<IPopupService> popupService, Ref<IAdDisplayManager> adDisplayManager,
                                  Ref<Engine::IAnalytics> analytics, Ref<ISaveService> saveService)
{
    _busService = std::move(busService);
    _mainScreenService = std::move(mainScreenService);
    _popupService = std::move(popupService);
    _adDisplayManager = std::move(adDisplayManager);
    _analytics = std::move(analytics);
    _saveService = std::move(saveService);
}

Observable<> EventRewardScreen::OnClaim() const
{
    return ClaimButton->OnClick();
}

void EventRewardScreen::SetRewards(std::vector<Asset<EventRewardSO>> rewards)
{
    std::int64_t shown = 0;
    // Both bounds apply: with 5 rewards and 3 tiles, the first 3 are shown and granted and the
    // loop ends.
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

void EventRewardScreen::CloseWidnow()
{
    // exchange returns the old value, so the first press passes and a later one stops here before
    // a second screen is opened.
    if (std::exchange(_claimed, true)) {
        return;
    }
    _adDisplayManager->UnLockAd();
    _popupService->HideCurrentScreen().Forget();
    if (showChestScreen) {
        // bind_front stores copies of the service and the chest, so the setup does not need this
        // popup to be alive.
        _mainScreenService
            ->ShowScreen<IChestOpenScreen>(std::bind_front(SetupChestScreen, _mainScreenService, chestToShow))
            .Forget();
    } else {
        _mainScreenService->ShowScreen<IRoadmapScreen>().Forget();
    }
}

// The popup has gone by the time the chest is closed, so the way back is the chest screen's own.
void EventRewardScreen::SetupChestScreen(const Ref<View::IMainScreenService>& mainScreenService,
                                         const Asset<EventRewardChestSO>& chest, IChestOpenScreen& screen)
{
    screen.SetChestData(chest);
    screen.Add(
        screen.OnClose().Subscribe([mainScreenService] { mainScreenService->ShowScreen<IRoadmapScreen>().Forget(); }));
}

void EventRewardScreen::GiveReward(const Asset<EventRewardSO>& reward)
{
    if (const auto* currency = dynamic_cast<const EventRewardCurrencySO*>(reward.get())) {
        _busService->AddCoins(currency->CurrencyReward->MoneyKey, static_cast<float>(reward->RewardCount()));
    } else if (const auto* scaled = dynamic_cast<const EventRewardCPSCurrencySO*>(reward.get())) {
        // RewardCount is virtual: here it reads the current income, so the sum is fixed at this
        // call.
        _busService->AddCoins(scaled->CurrencyReward->MoneyKey, static_cast<float>(reward->RewardCount()));
    } else if (auto chest = std::dynamic_pointer_cast<EventRewardChestSO>(reward)) {
        // Owed in the frame that earns it, so that a chest won is opened also after the game was closed.
        ChestSpins::Owe(*_saveService, chest->Address());
        // Moved only after Address() was read above, since the move leaves `chest` empty.
        chestToShow = std::move(chest);
        showChestScreen = true;
    }
}

} // namespace Quorbel::Rerudar
