/*
 * Runs a room's income: taps, a passive payment each second, and pay for the time away. All three
 * go through `Earn` into the money store, and `UpdateStateText` then refreshes what depends on the
 * balance. Taps and passive income are scaled by `_multipliers`, which is recomputed whenever a
 * booster starts or ends. `_exitTime` exists only after `Configure`, and its stamp marks the
 * moment up to which the room has been paid.
 */
#include "game/rooms/brain/room_brain.hpp"

#include "engine/reactive/interval.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/numbers_formater.hpp"
#include "game/economy/money_view.hpp"
#include "game/economy/offline/daily_reward_popup_service.hpp"
#include "game/narrative/room_narrative_record_player.hpp"
#include "game/rooms/boosters/boosters_shop.hpp"
#include "game/rooms/boosters/boosters_ui_container.hpp"
#include "game/rooms/effects/tap_effects.hpp"
#include "game/rooms/shop/click_upgrater.hpp"
#include "game/rooms/shop/local_room_shop.hpp"
#include "game/rooms/shop/shop_type_selector.hpp"

namespace Quorbel::Rerudar {
namespace {

constexpr TimeSpan ShortestAbsenceWithPopup = 10min;

/// "+{0}/s", with the unit of the language.
const Engine::Term IncomePerSecond("income_per_second");

} // namespace

ENGINE_REGISTER_COMPONENT(RoomBrain);

void RoomBrain::Construct(Ref<IBusService> busService, Ref<ISaveService> saveService,
                          Ref<RoomNarrativeRecordPlayer> roomNarrative,
                          Ref<IDailyRewardPopupService> dailyRewardPopupService)
{
    _busService = std::move(busService);
    _saveService = std::move(saveService);
    _roomNarrative = std::move(roomNarrative);
    _dailyRewardPopupService = std::move(dailyRewardPopupService);
}

void RoomBrain::Configure(Asset<Balancer> balancer, Ref<LocalRoomShop> shop)
{
    _balancer = std::move(balancer);
    _roomShop = std::move(shop);
    _clickUpdater->Configure(_balancer);
    _exitTime.emplace(_saveService, _balancer->RoomName());

    ListenToTaps();
    FollowBoosters();
    Engine::Interval(1s).Subscribe([this] { PassiveTick(); }).AddTo(*this);
    Engine::Interval(_clickUpdateRateInSeconds).Subscribe([this] { VelocityTick(); }).AddTo(*this);

    // Has to precede `SetOfflineMoney`, which multiplies the absence by the `_coinsPerSecond` read
    // here.
    UpdateData();
    _moneyView->OverrideMoney(_balancer->MoneyContainer);
    _tapEffects->ShowMoney(_balancer->MoneyContainer->MoneyIcon);
    // The rate is cached, so it is read again when the room shop closes.
    _shopTypeSelector->OnHideRoomShop().Subscribe([this] { UpdateData(); }).AddTo(*this);
    SetOfflineMoney(true);
}

void RoomBrain::UpdateData()
{
    _coinsPerSecond = _busService->GetCurrentCPS(_balancer->_moneyKey(), _balancer->RoomName());
}

void RoomBrain::UpdateStateText()
{
    _boosterShop->UpdateBuyState();
    _clickUpdater->UpdateBuyState();
    _moneyView->UpdateView();
}

void RoomBrain::BoosterStartHandler(const std::string& name)
{
    for (const BoosterData& booster : _balancer->BoosterDatas->LocalBoosters) {
        // Both the shop and the timer event call this, and the set keeps the second call from
        // adding the view again. A name that belongs to no booster of this room only leads to a
        // recount of the multipliers.
        if (booster.TimerKey() == name && !_activedBoosters.contains(name)) {
            ShowAsRunning(booster);
            Log::Info("Add booster Runtime {}", name);
        }
    }
    UpdateMultipliers();
}

void RoomBrain::LogRoomExit()
{
    if (_exitTime) {
        _exitTime->SetToNow();
    }
}

void RoomBrain::OnApplicationPause(bool paused)
{
    _isPaused = paused;
    if (paused) {
        Log::Info("On Application Pause True");
        // Stamps the start of the absence that `SetOfflineMoney` pays for on return.
        LogRoomExit();
    } else if (_exitTime) {
        SetOfflineMoney(false);
    } else {
        Log::Error("Error while trying to get offline money: exitTime NULL; roomKey NULL");
    }
}

void RoomBrain::OnDestroy()
{
    // A game that is closed from the background has been away since the pause, and that time is still owed.
    if (_exitTime && !_isPaused) {
        LogRoomExit();
        Log::Info("Setting exit time now in room {}", _exitTime->Key());
    }
}

void RoomBrain::ListenToTaps()
{
    const Observable<> taps = _clickBtn->OnClick();
    taps.Subscribe([this] { ClickHandler(); }).AddTo(*this);
    taps.Subscribe([this] { _tapEffects->SpawnTapEffect(); }).AddTo(*this);
    if (!_roomNarrative->IsClickTipComplete()) {
        taps.Subscribe([this] { _roomNarrative->TriggerClick(); }).AddTo(*this);
    }
}

void RoomBrain::FollowBoosters()
{
    _boostersUIContainer->Configure(_busService);
    for (const BoosterData& booster : _balancer->BoosterDatas->LocalBoosters) {
        // Picks up boosters bought on an earlier visit that still have time left.
        if (IsRunning(booster, *_busService)) {
            ShowAsRunning(booster);
        }
    }
    UpdateMultipliers();
    _busService->OnTimerEnded().Subscribe([this](const std::string& name) { BoosterEndHandler(name); }).AddTo(*this);
    _busService->OnTimerStarted()
        .Subscribe([this](const std::string& name) { BoosterStartHandler(name); })
        .AddTo(*this);
}

void RoomBrain::ClickHandler()
{
    _clicksVelocity.Raise(_clickStrenght);

    const int level = _busService->GetClick(_balancer->_moneyKey());
    const float income = _balancer->ClickConfig->GetClickIncome(level) * _multipliers.currentClickMultiplier;
    // Gathered only for the rate on display; `PassiveTick` shows it and sets it back to zero.
    _lastSecondManualIncome += income;
    Earn(income);

    _onClicked.Emit();
    UpdateStateText();
}

void RoomBrain::VelocityTick()
{
    // Scaled by the interval, so a change of tick rate keeps the same wear over time: a speed of 2
    // with ticks of 0.5 takes off 1 each tick.
    _clicksVelocity.Wear(_clickRejectSpeed * static_cast<float>(_clickUpdateRateInSeconds.count()));
    _onWorckload.Emit(_clicksVelocity.Rounded());
}

void RoomBrain::PassiveTick()
{
    const float income = _coinsPerSecond * _multipliers.currentPassiveMultiplier;
    // Tap income counts in full, while passive income is averaged over two ticks to soften jumps.
    // With 6 from taps, 10 last time and 20 now, it shows 6 + 15 = 21, though 20 is what is paid
    // below.
    const float shownRate = _lastSecondManualIncome + (_lastSecondIncome + income) / 2;
    _coinsPSText->SetTerm(IncomePerSecond, Util::NumbersFormater::FormatNumber(shownRate));
    _boostersUIContainer->UpdateBoostersViews();

    Earn(income);
    _lastSecondIncome = income;
    _lastSecondManualIncome = 0;
    if (_exitTime) {
        // Moves the stamp along with the payment, so a second paid here is not paid again as
        // absence.
        _exitTime->KeepUpToDate();
    }

    UpdateStateText();
    _roomShop->UpdatePrices();
}

void RoomBrain::BoosterEndHandler(const std::string& name)
{
    // Once erased, the booster can be shown again after its next purchase.
    _activedBoosters.erase(name);
    UpdateMultipliers();
}

void RoomBrain::ShowAsRunning(const BoosterData& booster)
{
    _activedBoosters.insert(booster.TimerKey());
    _boostersUIContainer->AddBoosterView(booster);
}

void RoomBrain::UpdateMultipliers()
{
    // Recounted from the timers instead of adjusted, so a repeated start or end event cannot make
    // the values drift.
    _multipliers = BoosterMultipliers::Of(*_balancer->BoosterDatas, *_busService);
}

void RoomBrain::SetOfflineMoney(bool isStartRoom)
{
    // A room without a stamp has no absence to pay; `PassiveTick` writes its first one. Callers
    // must make sure that `_exitTime` itself exists.
    if (const auto exitTime = _exitTime->Get()) {
        const Absence absence = Absence::Since(*exitTime, *_balancer, *_busService);
        // The plain rate is used without `_multipliers`, because `secondsOfIncome` already
        // includes the boosters' share.
        const auto reward = static_cast<float>(_coinsPerSecond * absence.secondsOfIncome / RewardReduction);
        Log::Info("value after reduction = {}", reward);

        // These two are stored together or not at all.
        Earn(reward);
        _exitTime->SetToNow();

        // Decides only about the popup. A shorter absence, or a return from a pause, has been paid
        // all the same.
        if (isStartRoom && reward > 0 && absence.span >= ShortestAbsenceWithPopup) {
            ShowOfflinePopup(reward, absence);
        } else {
            Log::Info("No info/reward popup");
        }
    }
    _moneyView->UpdateView();
}

void RoomBrain::ShowOfflinePopup(float reward, const Absence& absence)
{
    Log::Info("Info/reward popup shown and configured");
    _dailyRewardPopupService->TryToShowRewardPopup(reward, _balancer->_moneyKey(), absence.span, absence.isCapped);
    _dailyRewardPopupService->RewardValueObservable().Subscribe([this](float) { UpdateStateText(); }).AddTo(*this);
}

void RoomBrain::Earn(float amount)
{
    _busService->AddCoins(_balancer->_moneyKey(), amount);
}

} // namespace Quorbel::Rerudar
