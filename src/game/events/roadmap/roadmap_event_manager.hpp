#pragma once

#include "engine/core/time/date_time.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"
#include "game/economy/money_container.hpp"

#include <vector>

namespace Engine {
class IAnalytics;
}

namespace Quorbel::Rerudar {

class IBusService;
class IEventEnterPopup;
class IPopupService;
class RoadmapBrain;
class RoadmapEventButton;

namespace Peristence {
class ISaveService;
}

namespace View {
class BankBrain;
class IMainScreenService;
} // namespace View

/// The row of event buttons on the street. One button is open at a time, and the turn moves along the row by the
/// local clock; a paid entry starts the open button's event behind the cloud. The counts of events started and
/// completed are saved.
class RoadmapEventManager final : public Engine::Component {
public:
    struct EventsSaveData {
        int EventsStarted = 0;
        int EventsCompleted = 0;

        ENGINE_FIELDS(EventsSaveData, (), EventsStarted, EventsCompleted)
    };

    /// The button of each place in the row, and when it opens: the first is open now, the next when the slot ends, and
    /// so on along the row. A clock before the year 1 or after 9999 reads as its nearest end.
    struct Turn {
        std::size_t button = 0;
        Engine::DateTime opensAt;
    };
    static std::vector<Turn> Turns(Engine::DateTime now, int minutesInterval, std::size_t buttons);

    void Construct(Ref<View::IMainScreenService> mainScreenService, Ref<IPopupService> popupService,
                   Ref<Peristence::ISaveService> saveService, Ref<IBusService> busService,
                   Ref<Engine::IAnalytics> analytics);

    void SetupButtons();
    void ClickCallback(RoadmapEventButton& bttn);
    void SetupPopup(IEventEnterPopup& screen);
    void PopupSuccess();

    /// Counts one event that ended with more than one reward. The street is gone by then; the save service it had is
    /// kept for this.
    static void LogEventCompleted();

private:
    void Validate() override;
    void Start() override;
    Task<> Tick();
    Task<> StartEvent(int difficulty);
    Task<> OpenOwedChest(std::string address);

    int MinutesInterval = 60;
    std::vector<Ref<RoadmapEventButton>> eventButtons;
    OptionalRef<RoadmapBrain> Roadmap;
    /// Where a player without a ticket is sent.
    OptionalRef<View::BankBrain> Bank;
    /// Given back when an event cannot be started.
    Asset<MoneyContainer> ticketsCurrency;

    Engine::DateTime NextIntervalTarget;
    /// When the open button opened; a clock set back before it turns the row again.
    Engine::DateTime _slotStart;
    bool loadingInProgress = false;
    bool _entryQueued = false;

    Ref<View::IMainScreenService> _mainScreenService;
    Ref<IPopupService> _popupService;
    Ref<Peristence::ISaveService> _saveService;
    Ref<IBusService> _busService;
    Ref<Engine::IAnalytics> _analytics;

    ENGINE_FIELDS(RoadmapEventManager, (), MinutesInterval, eventButtons, Roadmap, Bank, ticketsCurrency)
};

} // namespace Quorbel::Rerudar
