/*
 * Turns the row of event buttons by the clock and carries a press through to a running event.
 * Turns computes the order, SetupButtons applies it and Tick repeats it when the slot is over. A
 * press runs ClickCallback, SetupPopup and, once the ticket is paid, PopupSuccess, which saves the
 * start and hands over to StartEvent. The pressed button travels through this chain in
 * EventsState, not as an argument. LogEventCompleted later raises the completed count, from which
 * PopupSuccess derives the next difficulty.
 */
#include "game/events/roadmap/roadmap_event_manager.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/runtime.hpp"
#include "engine/ports/analytics.hpp"
#include "engine/scene/component_type.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/economy/bus_service.hpp"
#include "game/events/rewards/chest_spins.hpp"
#include "game/events/rewards/event_reward_chest_so.hpp"
#include "game/events/roadmap/roadmap_event_button.hpp"
#include "game/navigation/event_screens.hpp"
#include "game/navigation/move_behind_cloud.hpp"
#include "game/navigation/roadmap_screen.hpp"
#include "game/roadmap/bank/bank_brain.hpp"
#include "game/roadmap/roadmap_brain.hpp"
#include "services/save/save_service.hpp"

#include <stdexcept>

namespace Quorbel::Rerudar {
namespace {

constexpr std::string_view SaveKey = "EventsSaveData";
constexpr Engine::Seconds TickPeriod{1.0};

/// What outlives the street: the service that counts completed events from the cooking screen, and the button whose
/// event is being entered.
struct EventsState {
    Ref<ISaveService> cachedSaveService;
    Ref<RoadmapEventButton> currentButton;
};

EventsState& State()
{
    return Engine::Runtime::Get<EventsState>();
}

RoadmapEventManager::EventsSaveData LoadRecord(const ISaveService& saveService)
{
    return saveService.FastLoad<RoadmapEventManager::EventsSaveData>(std::string(SaveKey))
        .value_or(RoadmapEventManager::EventsSaveData{});
}

std::string AssetName(const std::string& address)
{
    // `a/b/Soup` gives `Soup`. Without a slash, find_last_of returns npos, and adding 1 wraps to
    // 0, so the whole address is kept.
    return address.substr(address.find_last_of('/') + 1);
}

std::int64_t FloorDivide(std::int64_t value, std::int64_t by)
{
    const std::int64_t quotient = value / by;
    // Division truncates toward zero, so -7 / 3 gives -2 with a remainder; 1 is taken off to give
    // -3. This keeps the time into a slot at 0 or above for a negative value too.
    return quotient - ((value % by != 0) && ((value < 0) != (by < 0)) ? 1 : 0);
}

void SetupChest(Asset<EventRewardChestSO> chest, const Ref<View::IMainScreenService>& mainScreenService,
                IChestOpenScreen& screen)
{
    screen.SetChestData(std::move(chest));
    screen.Add(
        screen.OnClose().Subscribe([mainScreenService] { mainScreenService->ShowScreen<IRoadmapScreen>().Forget(); }));
}

} // namespace

ENGINE_REGISTER_COMPONENT(RoadmapEventManager);

// Numbers the slots since the year 1 and maps the slot number onto the row. With 3 buttons, 60
// minutes and a clock 130 minutes in, k is 2 and 10 minutes of the slot are gone: button 2 is open
// now, button 0 opens in 50 minutes and button 1 in 110.
std::vector<RoadmapEventManager::Turn> RoadmapEventManager::Turns(Engine::DateTime now, int minutesInterval,
                                                                  std::size_t buttons)
{
    std::vector<Turn> turns;
    if (buttons == 0) {
        return turns;
    }
    // At least one minute, as a slot of 0 would be divided by; this function can be called without
    // Validate.
    const std::int64_t slot = Engine::TimeSpan(std::chrono::minutes(std::max(minutesInterval, 1))).count();
    const std::int64_t sinceYearOne = (now.Reading() - Engine::DateTime::MinReading).count();
    const std::int64_t k = FloorDivide(sinceYearOne, slot);
    const std::int64_t intoSlot = sinceYearOne - k * slot;
    const auto count = static_cast<std::int64_t>(buttons);
    // The remainder of a negative k can be negative: with 3 buttons, k = -1 gives -1, then 2 after
    // adding 3. The second remainder brings sums of 3 or more back into range.
    const std::int64_t first = ((k % count) + count) % count;
    for (std::int64_t i = 0; i < count; ++i) {
        const Engine::TimeSpan wait(i * slot - intoSlot);
        turns.push_back({static_cast<std::size_t>((first + i) % count), i == 0 ? now : now + wait});
    }
    return turns;
}

void RoadmapEventManager::Construct(Ref<View::IMainScreenService> mainScreenService, Ref<IPopupService> popupService,
                                    Ref<ISaveService> saveService, Ref<IBusService> busService,
                                    Ref<Engine::IAnalytics> analytics)
{
    _mainScreenService = std::move(mainScreenService);
    _popupService = std::move(popupService);
    _saveService = std::move(saveService);
    _busService = std::move(busService);
    _analytics = std::move(analytics);
}

void RoadmapEventManager::Validate()
{
    // SetupButtons subtracts the raw interval while Turns raises it to 1, so both agree only from
    // 1 upward.
    if (MinutesInterval < 1) {
        throw std::invalid_argument("MinutesInterval is below 1");
    }
    if (eventButtons.empty()) {
        throw std::invalid_argument("eventButtons is empty");
    }
    if (!ticketsCurrency) {
        throw std::invalid_argument("ticketsCurrency is not set");
    }
}

void RoadmapEventManager::SetupButtons()
{
    const Engine::DateTime now = Engine::Time::Now();
    const auto turns = Turns(now, MinutesInterval, eventButtons.size());
    // The buttons keep this callback, so the manager is tested at each press instead of being
    // assumed present.
    const auto callback = [manager = Ref<RoadmapEventManager>(*this)](RoadmapEventButton& button) {
        if (manager) {
            manager->ClickCallback(button);
        }
    };
    for (std::size_t role = 0; role < turns.size(); ++role) {
        eventButtons[turns[role].button]->SetData(role == 0, turns[role].opensAt, callback);
    }
    // With a single button there is no next turn, and the row is turned again at every tick.
    NextIntervalTarget = turns.size() > 1 ? turns[1].opensAt : Engine::DateTime();
    // If the next button opens at 15:00 and the interval is 60, this slot began at 14:00.
    _slotStart = turns.size() > 1 ? turns[1].opensAt - Engine::TimeSpan(std::chrono::minutes(MinutesInterval)) : now;
}

void RoadmapEventManager::Start()
{
    // Comes first because it sets the slot bounds that Tick compares with the clock.
    SetupButtons();
    State().cachedSaveService = _saveService;
    Tick().Forget();
    if (const auto owed = ChestSpins::Owed(*_saveService)) {
        OpenOwedChest(*owed).Forget();
    }
}

Task<> RoadmapEventManager::Tick()
{
    for (const auto token = Lifetime();;) {
        const Engine::DateTime now = Engine::Time::Now();
        if (now > NextIntervalTarget || now < _slotStart) {
            SetupButtons();
        }
        co_await Engine::Delay(TickPeriod, token);
    }
}

void RoadmapEventManager::ClickCallback(RoadmapEventButton& bttn)
{
    // Kept because neither the popup nor its success signal carries the button; StartEvent reads
    // it back.
    State().currentButton = bttn;
    _popupService->AddForcePopupToQueue<IEventEnterPopup>([manager = Ref<RoadmapEventManager>(*this)](auto& screen) {
        if (manager) {
            manager->SetupPopup(screen);
        }
    });
}

void RoadmapEventManager::SetupPopup(IEventEnterPopup& screen)
{
    screen.SetContext(Roadmap, Bank);
    screen.Add(screen.OnSuccess().Subscribe([manager = Ref<RoadmapEventManager>(*this)] {
        if (manager) {
            manager->PopupSuccess();
        }
    }));
}

void RoadmapEventManager::PopupSuccess()
{
    if (std::exchange(loadingInProgress, true)) {
        return;
    }
    // Counted in the frame that takes the ticket, so that the save never holds a ticket paid for nothing.
    EventsSaveData record = LoadRecord(*_saveService);
    // Only the first completion matters: 0 completed gives 0, while 1 or 7 give 1.
    const int difficulty = record.EventsCompleted > 0 ? 1 : 0;
    record.EventsStarted += 1;
    _saveService->SaveAsync(std::string(SaveKey), record).Forget();
    StartEvent(difficulty).Forget();
}

Task<> RoadmapEventManager::StartEvent(int difficulty)
{
    // Copied before the first await, since another press can replace currentButton while this
    // waits.
    const Ref<RoadmapEventButton> button = State().currentButton;
    const std::string address = button ? button->Settings().Address() : std::string();
    Task<> cover = VisualCloudsBlocker::Cover();
    Asset<EventSettingsSO> definition;
    try {
        if (button) {
            definition = co_await button->Settings().LoadAsync();
        }
    } catch (const Engine::OperationCanceled&) {
        // Cancellation leaves the method here and is not treated as a failed load.
        throw;
    } catch (const std::exception& error) {
        // No exit here: `definition` stays empty, so this joins the case of a missing button
        // below.
        Log::Error("{}", error.what());
    }
    // Awaited after the load, so both outcomes go on with the cover finished.
    co_await std::move(cover);
    if (!definition) {
        // Nothing was entered, so the ticket goes back and the start is not counted.
        loadingInProgress = false;
        Log::Error("Error loading asset ref for cooking settings{}", address);
        // Read again, since the record may have changed during the awaits.
        EventsSaveData record = LoadRecord(*_saveService);
        record.EventsStarted = std::max(record.EventsStarted - 1, 0);
        _saveService->SaveAsync(std::string(SaveKey), record).Forget();
        _busService->AddCoins(ticketsCurrency->MoneyKey, 1.0F);
        VisualCloudsBlocker::Uncover().Forget();
        co_return;
    }
    definition->StartEvent(difficulty, _mainScreenService);
    _analytics->LogEvent({"game_event_started", {{"event_name", AssetName(definition->Address())}}});
}

Task<> RoadmapEventManager::OpenOwedChest(std::string address)
{
    Asset<EventRewardChestSO> chest;
    try {
        chest = co_await Engine::AssetReference<EventRewardChestSO>(address).LoadAsync();
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("The chest {} that is owed a spin cannot be opened: {}", address, error.what());
        // Drops the debt; left in place, it would bring the same failure at each Start.
        ChestSpins::Take(*_saveService, address);
        co_return;
    }
    co_await MoveBehindCloud<IChestOpenScreen>(_mainScreenService,
                                               std::bind_front(SetupChest, chest, _mainScreenService));
}

void RoadmapEventManager::LogEventCompleted()
{
    // Set by the street's Start; if that has not run, nothing is counted.
    const auto& saveService = State().cachedSaveService;
    if (!saveService) {
        Log::Info("Save service was not cached for event manager");
        return;
    }
    EventsSaveData record = LoadRecord(*saveService);
    record.EventsCompleted += 1;
    saveService->SaveAsync(std::string(SaveKey), record).Forget();
}

} // namespace Quorbel::Rerudar
