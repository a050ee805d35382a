/*
 * Runs one limited offer from loading its record to paying it out and reopening it. Config loads
 * the uses and hooks up the button, which leads to AddReward directly for a free offer or after a
 * completed advert for the others. AddReward pays, counts and saves, then closes the offer once
 * its uses are spent. Countdown polls the clock each second and opens it again when the window has
 * passed. The count in _rewardData drives the button, the timer and the label alike.
 */
#include "game/rewards/daily_purch.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/countdown_text.hpp"
#include "framework/util/numbers_formater.hpp"

#include <algorithm>
#include <stdexcept>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(DailyPurch);

// An object named "Gems" gets the key "RewGemsSaveKey".
std::string DailyPurch::SaveKeyFor(std::string_view objectName)
{
    return fmt::format("Rew{}SaveKey", objectName);
}

// With a coeff of 100 and a minimum of 10, an income of 2.5 gives 250 and one of 0.05 gives 10
// instead of 5.
float DailyPurch::PriceFor(float incomePerSecond, float coeff, float minValue)
{
    // Written so that a NaN income gives the minimum rather than passing through the clamp.
    const float amount = incomePerSecond * coeff;
    if (!(amount > minValue)) {
        return minValue;
    }
    return std::min(amount, MoneyLimit);
}

void DailyPurch::Validate()
{
    // With 0 uses allowed, IsExhausted would hold from the start and after every reset.
    if (maxInteract < 1) {
        throw std::invalid_argument("maxInteract must be at least 1");
    }
}

void DailyPurch::Config(Ref<IAdvertisementService> advertisementService, Ref<IBusService> busService,
                        Ref<ISaveService> saveService, Ref<INotificationService> notificationService)
{
    // A second run would subscribe to the button again, and one tap would then grant the offer
    // twice.
    if (std::exchange(_isConfigured, true)) {
        return;
    }
    _saveDayKey = SaveKeyFor(Object().Name());
    Log::Info("Setted KEY {}", _saveDayKey);
    _advertisementService = std::move(advertisementService);
    _busService = std::move(busService);
    _saveService = std::move(saveService);
    _notificationService = std::move(notificationService);
    // AddReward pays this stored price, the one WriteLabel shows, so income that changes
    // afterwards does not alter the offer until the price is calculated again.
    CalculatePrice();

    _rewardData = _saveService->FastLoad<DailyRewardData>(_saveDayKey).value_or(DailyRewardData{});
    // Only counted down here: the record keeps the old count until the next use starts a new window.
    if (Time::Now() - _rewardData.FirstInterractInPeriod >= OfferWindow) {
        _rewardData.InteractCount = 0;
        if (MyNotification) {
            MyNotification->SetActive(true);
        }
    } else if (IsExhausted()) {
        _button->SetInteractable(false);
        if (MyNotification) {
            MyNotification->SetActive(false);
        }
    }
    ShowTimer(IsExhausted());
    WriteLabel();
    Add(_button->OnClick().Subscribe([this] { free ? AddReward() : ShowReward(); }));
}

void DailyPurch::CalculatePrice()
{
    _price = PriceFor(_busService->GetCurrentCPS(_money->MoneyKey), _coeff, minValue);
}

void DailyPurch::Start()
{
    // Relies on the count that Config has loaded. An offer that opens already exhausted gets its
    // countdown here, as no use will come to start it.
    ShowTimer(IsExhausted());
    if (IsExhausted()) {
        StartCountdown();
    }
}

void DailyPurch::ShowReward()
{
    ShowRewardAct().Forget();
}

// The offer may have closed by the time the advert ends; the reward is still due, and only the view is gone.
Task<> DailyPurch::ShowRewardAct()
{
    const AdvertisementStatus status = co_await _advertisementService->ShowRewardedAsync("rew");
    // An advert that ends with any other status pays nothing and uses nothing up.
    if (status == AdvertisementStatus::Completed) {
        AddReward();
    }
}

void DailyPurch::AddReward()
{
    const DateTime now = Time::Now();
    _rewardData.LastInteract = now;
    // Only the first use sets the start, so later ones do not extend the window: uses at 08:00 and
    // 11:00 both end at 20:00.
    if (_rewardData.InteractCount == 0) {
        _rewardData.FirstInterractInPeriod = now;
    }
    _busService->AddCoins(_money->MoneyKey, _price);
    ++_rewardData.InteractCount;
    Log::Info("Saved KEY {}", _saveDayKey);
    // Saved before any view is touched, so the use is recorded even when the offer's lifetime has
    // ended and the block below is skipped.
    _saveService->FastSave(_saveDayKey, _rewardData);

    if (!Lifetime().IsCancellationRequested()) {
        if (IsExhausted()) {
            _button->SetInteractable(false);
            if (MyNotification) {
                MyNotification->SetActive(false);
            }
            ShowTimer(true);
            StartCountdown();
        }
        WriteLabel();
    }
    _notificationService->UpdateNotificationsData();
    _busService->OnUpdateMoneyValue();
}

void DailyPurch::ShowTimer(bool shown)
{
    if (timerText) {
        timerText->Object().SetActive(shown);
        if (timerGroup) {
            timerGroup->SetActive(shown);
        }
    }
}

// One countdown at a time: it goes on after the window has reopened, so a later use that exhausts the offer again
// finds it still running.
void DailyPurch::StartCountdown()
{
    if (timerText && !std::exchange(_isCounting, true)) {
        Countdown().Forget();
    }
}

Task<> DailyPurch::Countdown()
{
    const CancellationToken lifetime = Lifetime();
    while (timerText) {
        co_await DelayRealTime(1s, lifetime);
        // For a first use at 08:00, 19:30 leaves 30 minutes.
        const TimeSpan left = _rewardData.FirstInterractInPeriod + OfferWindow - Time::Now();
        if (left > TimeSpan::zero()) {
            timerText->SetText(Util::CountdownText(left));
            continue;
        }
        timerText->SetText(Util::CountdownText(TimeSpan::zero()));
        ShowTimer(false);
        // While no new use moves the start of the window, the loop comes back here about every
        // second and repeats the reset, which changes nothing further.
        _rewardData.InteractCount = 0;
        _button->SetInteractable(true);
        WriteLabel();
        co_await NextFrame(lifetime);
    }
}

void DailyPurch::WriteLabel()
{
    // Held at 0 because a saved count can exceed the limit, as when 5 uses were saved and
    // maxInteract is now 3: the label then reads 0/3.
    std::string label =
        fmt::format("{}{}\n{}/{}", Util::NumbersFormater::CoinsToCharsFormatter(_price), _money->MoneyEmoji,
                    std::max(0, maxInteract - _rewardData.InteractCount), maxInteract);
    if (!free) {
        label += AdvertTag;
    }
    _text->SetText(label);
}

} // namespace Quorbel::Rerudar
