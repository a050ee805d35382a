/*
 * Opens a fair of two kiosks over the booted game services and plays it through taps and passing
 * time: a kiosk's turn comes, its popup is confirmed, a ticket goes and the event starts. Open has
 * to come first in a test, because it restarts the application, boots the installers and only then
 * loads and injects the scene that Enter taps. Results are read back from the bus, the save
 * record, the analytics and the static list of RecordingEvent.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scope.hpp"
#include "engine/ui/label.hpp"
#include "framework/zarnoc/scene_installer.hpp"
#include "game/economy/bus_service.hpp"
#include "game/events/roadmap/event_settings_so.hpp"
#include "game/events/roadmap/roadmap_event_button.hpp"
#include "game/events/roadmap/roadmap_event_manager.hpp"
#include "game/game_test.hpp"
#include "game/navigation/event_screens.hpp"
#include "services/save/save_service.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using Quorbel::ISaveService;

/// An event that notes the difficulties it was started at.
struct RecordingEvent final : EventSettingsSO {
    void StartEvent(int difficulty, Ref<View::IMainScreenService>) override { started.push_back(difficulty); }
    // Static, because the game creates the event from its content and the test never holds the
    // instance. It outlives a restart within a test, so SetUp has to clear it.
    static inline std::vector<int> started;

    ENGINE_FIELDS(RecordingEvent, (EventSettingsSO))
};
ENGINE_REGISTER_ASSET(RecordingEvent);

/// A fair of two kiosks: "Good" starts a recording event, "Broken" one whose definition cannot be read.
class RoadmapEventsTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        RecordingEvent::started.clear();
        WriteContent("good_event", "{type: RecordingEvent}");
        WriteContent("broken_event", "{type: RecordingEvent, noSuchField: 1}");
    }

    void Open(std::string_view saved = {})
    {
        Restart();
        if (!saved.empty()) {
            // Written between the restart and the boot, so that the services find the record when
            // they start.
            Preferences().committed["EventsSaveData"] = std::string(saved);
        }
        Boot("config/installers/economy, config/installers/events");
        _fair = LoadScene(R"([
            {name: Input, EventSystem: {}},
            {name: Fair, rect: {anchor: stretch}, Canvas: {}, RoadmapEventManager: {
                MinutesInterval: 1, eventButtons: [Good, Broken], ticketsCurrency: config/currencies/tickets},
             children: [
                {name: Good, prefab: prefabs/roadmap/event_kiosk, rect: {position: [-200, 0]},
                 RoadmapEventButton: {SettingsForEvent: good_event}},
                {name: Broken, prefab: prefabs/roadmap/event_kiosk, rect: {position: [200, 0]},
                 RoadmapEventButton: {SettingsForEvent: broken_event}}]}])");
        // The kiosks and the manager get their services from the container that Boot set up, so
        // this works only after Boot, and it comes before the first frames run.
        Engine::InjectTree(Find<::Zarnoc::SceneInstaller>()->GetContainer(), Object("Fair"));
        RunFrames(2);
    }

    /// Waits for the kiosk's turn, which is at most a minute away, and enters it with a ticket.
    void Enter(std::string_view kiosk)
    {
        Resolve<IBusService>().AddCoins("Tickets", 1);
        // The kiosks take turns, so the tap has to wait until this one is open.
        RunUntil([&kiosk] { return Get<RoadmapEventButton>(kiosk).IsOpen(); });
        Tap(BoundsOf(kiosk).Center());
        RunFor(1s);
        Tap(Object("Confirm").Transform().WorldBounds().Center());
        RunFor(3s);
    }

    // Gives a default record when nothing has been saved yet, so a test can ask for counts before
    // any event.
    RoadmapEventManager::EventsSaveData Record()
    {
        return Resolve<ISaveService>()
            .FastLoad<RoadmapEventManager::EventsSaveData>("EventsSaveData")
            .value_or(RoadmapEventManager::EventsSaveData{});
    }
    float Tickets() { return Resolve<IBusService>().GetCurrentCoins("Tickets"); }

    Ref<Engine::Scene> _fair;
};

TEST_F(RoadmapEventsTest, OneKioskIsOpenAndTheOtherCountsDownToItsTurn)
{
    Open();
    // Which kiosk is open first is not fixed, so the test asks and calls the other one locked.
    const bool goodOpen = Get<RoadmapEventButton>("Good").IsOpen();
    EXPECT_NE(goodOpen, Get<RoadmapEventButton>("Broken").IsOpen());
    const std::string_view locked = goodOpen ? "Broken" : "Good";
    EXPECT_THAT(Object(locked).FindDescendant("Label")->GetComponent<Engine::Label>()->Text(),
                testing::MatchesRegex("00:0[01]:[0-5][0-9]"));
    // Just over the interval of one minute that the scene sets.
    RunFor(61s);
    EXPECT_EQ(Get<RoadmapEventButton>("Good").IsOpen(), !goodOpen) << "the turn has moved on";
}

TEST_F(RoadmapEventsTest, AnEntryStartsAtTheDifficultyOfThePlayersHistoryAndIsCounted)
{
    Open();
    Enter("Good");
    EXPECT_THAT(RecordingEvent::started, testing::ElementsAre(0));
    EXPECT_EQ(Record().EventsStarted, 1);
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Analytics().events.back(),
              (Engine::AnalyticsEvent{"game_event_started", {{"event_name", std::string("good_event")}}}));

    // With no history the difficulty was 0; four starts and two completions give 1. The list below
    // still holds the 0 of the first entry, since Open does not clear it.
    Open(R"({"EventsStarted": 4, "EventsCompleted": 2})");
    Enter("Good");
    EXPECT_THAT(RecordingEvent::started, testing::ElementsAre(0, 1));
}

TEST_F(RoadmapEventsTest, ASecondTapOnAKioskQueuesNoSecondPopup)
{
    Open();
    // Two tickets, so that a second popup would have one to take. The one left at the end shows
    // that a single entry was paid for.
    Resolve<IBusService>().AddCoins("Tickets", 2);
    RunUntil([] { return Get<RoadmapEventButton>("Good").IsOpen(); });
    Tap(BoundsOf("Good").Center());
    Tap(BoundsOf("Good").Center());
    RunFor(1s);
    Tap(Object("Confirm").Transform().WorldBounds().Center());
    RunFor(3s);
    EXPECT_EQ(Find<IEventEnterPopup>(), nullptr) << "no second popup waits to take a ticket";
    EXPECT_EQ(Tickets(), 1);
    EXPECT_THAT(RecordingEvent::started, testing::ElementsAre(0));
}

TEST_F(RoadmapEventsTest, AnEventThatCannotBeLoadedGivesTheTicketBackAndIsNotCounted)
{
    std::vector<std::string> errors;
    // Added before the fair opens, so no error is missed. It writes to `errors` by reference,
    // which is declared first and therefore outlives the subscription.
    const Subscription log = Engine::Log::AddSink([&errors](Engine::Log::Level level, std::string_view line) {
        if (level == Engine::Log::Level::Error) {
            errors.emplace_back(line);
        }
    });
    Open();
    Enter("Broken");
    EXPECT_THAT(errors, testing::Contains("Error loading asset ref for cooking settingsbroken_event"));
    // Enter added one ticket, so one left means that the price was returned.
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(Record().EventsStarted, 0);
    EXPECT_TRUE(RecordingEvent::started.empty());
}

TEST_F(RoadmapEventsTest, ACompletedEventIsCountedAfterTheStreetHasGone)
{
    Open();
    Finish(Scenes().UnloadAsync(_fair));
    // Static, so it can be called with the manager's scene already unloaded.
    RoadmapEventManager::LogEventCompleted();
    EXPECT_EQ(Record().EventsCompleted, 1);
}

} // namespace
} // namespace Testing
