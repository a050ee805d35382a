#include "engine/di/container.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "services/time/time_service.hpp"
#include "services/time/timer_screen/timer_screen_service.hpp"
#include "services/time/timer_screen/timer_view.hpp"
#include "support/service_test.hpp"

namespace Testing {
namespace {

using Quorbel::ITimerScreen;
using Quorbel::ITimerScreenService;
using Quorbel::ITimeService;
using Quorbel::Rerudar::TimerScreens::TimerView;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An overlay whose "boosts" have a column of their own; every other set goes into Default.
constexpr std::string_view Overlay = R"(
objects:
  - name: Overlay
    Canvas: {}
    TimerScreen:
      _animatedUiPanel: .
      _timerViewTemplate: prefabs/view
      _defaultTimersParent: Default
      _timerSetContainers: [{TimerSetId: boosts, TimersContainer: Boosts}]
    AnimatedUIPanel:
      _targetCanvas: .
      _panel: Panel
      _parameters: {type: AnimatedUIPanelParameters, _animation: {type: FadeUIAnimation}}
    children:
      - name: Panel
        rect: {anchor: stretch}
        children: [{name: Default}, {name: Boosts}]
)";

constexpr std::string_view View = R"(
name: View
TimerView: {_iconText: Icon, _text: Text, _progressImage: Bar}
children: [{name: Icon, Label: {}}, {name: Text, Label: {}}, {name: Bar, Image: {}}]
)";

class TimerScreens : public ServiceTest {
protected:
    TimerScreens()
        : ServiceTest(
              "Timers, TimeService, GlobalScreenTimers",
              "{type: TimeServiceInstaller}, {type: TimerScreenServiceInstaller, _timersScreen: scenes/overlay}")
    {
        WriteContent("scenes/overlay", Overlay);
        WriteContent("prefabs/view", View);
    }

    static ITimerScreenService& Service() { return Resolve<ITimerScreenService>(); }
    static ITimeService& Timers() { return Resolve<ITimeService>(); }

    Ref<ITimerScreen> ShowOverlay()
    {
        const auto resolver = Container().Resolve<Engine::Container>();
        const auto screen =
            Finish(Service().ShowScreen<ITimerScreen>([resolver](ITimerScreen& shown) { shown.SetUp(resolver); }));
        RunFor(500ms);
        return screen;
    }

    /// Each view on screen as "container: icon text fill".
    static std::vector<std::string> Views()
    {
        std::vector<std::string> shown;
        for (const auto& view : Scenes().FindAll<TimerView>()) {
            const auto& object = view->Object();
            if (!object.IsActiveInHierarchy()) {
                continue;
            }
            shown.push_back(fmt::format("{}: {} {} {:.2f}", object.Parent()->Name(),
                                        object.FindDescendant("Icon")->GetComponent<Engine::Label>()->Text(),
                                        object.FindDescendant("Text")->GetComponent<Engine::Label>()->Text(),
                                        object.FindDescendant("Bar")->GetComponent<Engine::Image>()->FillAmount()));
        }
        return shown;
    }

    std::string Stored() { return Preferences().Read("GlobalScreenTimers").value_or(""); }
};

TEST_F(TimerScreens, AViewFillsThroughTheSpanCountsDownTheCoolDownAndGoes)
{
    Boot();
    Service().AddTimer("boosts", "boost", "x2");
    Service().ShowTimerSet("boosts", false);
    ShowOverlay();
    EXPECT_THAT(Views(), IsEmpty()) << "the timer has not started";

    Timers().StartTimers("boost", {{100ms, 10s}, {100ms, 5s}}, false);
    RunFor(5500ms);
    EXPECT_THAT(Views(), ElementsAre("Boosts: x2  0.50"));
    RunFor(4s);
    EXPECT_THAT(Views(), ElementsAre("Boosts: x2  0.90"));

    RunFor(2s);
    EXPECT_THAT(Views(), ElementsAre("Boosts: x2 3 1.00")) << "3.5 s left";
    RunFor(3s);
    EXPECT_THAT(Views(), ElementsAre("Boosts: x2 0 1.00"));
    RunFor(2s);
    EXPECT_THAT(Views(), IsEmpty());

    Timers().StartTimers("boost", {{100ms, 10s}, {100ms, 5s}}, false);
    RunFor(1500ms);
    EXPECT_THAT(Views(), ElementsAre("Boosts: x2  0.10")) << "the pooled view is cleared and used again";
    EXPECT_EQ(Scenes().FindAll<TimerView>().size(), 1U);
}

TEST_F(TimerScreens, ATimerThatRanBeforeTheOverlayStartsPartlyFilled)
{
    Boot();
    Timers().StartTimer("party", 1s, 60s, false);
    Timers().StartTimer("endless", 1s, std::nullopt, false);
    RunFor(30s);
    Service().AddTimer("events", "party", "P");
    Service().AddTimer("events", "endless", "E");
    Service().AddTimer("events", "unknown", "U");
    Service().ShowTimerSet("events", false);
    ShowOverlay();
    ASSERT_EQ(Views().size(), 1U);
    EXPECT_NEAR(Scenes().FindAll<Engine::Image>().at(0)->FillAmount(), 0.5, 0.02);
    EXPECT_THAT(Logged(), Contains(HasSubstr("The timer endless has no duration! No timer view created!")));
}

TEST_F(TimerScreens, SetsFollowTheServiceWhetherOrNotTheOverlayIsShown)
{
    Boot();
    for (const char* id : {"a", "b", "c"}) {
        Timers().StartTimer(id, 1s, 1h, false);
    }
    Service().AddTimer("boosts", "a", "A");
    Service().AddTimer("misc", "b", "B");
    Service().AddTimer("misc", "c", "C");
    Service().AddTimer("misc", "c", "K");
    EXPECT_THAT(Logged(), Contains(HasSubstr("Timer c was already in the timer set misc. It's icon will be updated")));
    Service().ShowTimerSet("boosts", false);
    Service().ShowTimerSet("misc", false);
    const auto screen = ShowOverlay();
    EXPECT_THAT(Views(), ElementsAre("Default: B  0.00", "Default: K  0.00", "Boosts: A  0.00"));

    Service().ShowTimerSet("boosts", true);
    RunFrames();
    EXPECT_THAT(Views(), ElementsAre("Boosts: A  0.00")) << "the others are hidden on screen too";
    Service().ShowTimerSet("misc", false);
    Service().HideAllTimerSets();
    RunFrames();
    EXPECT_THAT(Views(), IsEmpty());

    Finish(Service().HideCurrentScreen());
    Service().ShowTimerSet("misc", false);
    Service().AddTimer("misc", "a", "A");
    RunFor(1s);
    EXPECT_THAT(Views(), IsEmpty()) << "nothing is shown while the overlay is away";
    ShowOverlay();
    EXPECT_THAT(Views(), ElementsAre("Default: A  0.00", "Default: B  0.00", "Default: K  0.00"));
}

TEST_F(TimerScreens, AViewNeverShowsAFillOrCountOutsideItsRange)
{
    Boot();
    Service().AddTimer("misc", "probe", "");
    Service().ShowTimerSet("misc", false);
    Timers().StartTimer("probe", 1s, 1h, false);
    ShowOverlay();
    const auto view = Scenes().FindAll<TimerView>().at(0);
    struct Case {
        std::string what;
        TimeSpan start;
        TimeSpan end;
        bool coolDown;
        std::string text;
        std::string fill;
    };
    const std::vector<Case> cases = {
        {"a span that starts later", 10s, 20s, false, "", "0.00"},
        {"a span that is over", -20s, -10s, false, "", "1.00"},
        {"a span of no length", 0s, 0s, false, "", "1.00"},
        {"a cool-down that is over", -20s, -10s, true, "0", "1.00"},
        {"a cool-down of no length", 0s, 0s, true, "0", "1.00"},
        {"a cool-down just begun", 0s, 90s, true, "90", "1.00"},
    };
    for (const Case& each : cases) {
        view->SetText("");
        const DateTime now = Timers().Now();
        view->StartTimer(now + each.start, now + each.end, each.coolDown);
        RunFrames();
        EXPECT_THAT(Views(), ElementsAre(fmt::format("Default:  {} {}", each.text, each.fill))) << each.what;
    }
}

TEST_F(TimerScreens, AnOverlayNeedsItsDefaultContainerAndASetName)
{
    std::string withoutDefault(Overlay);
    const std::string_view line = "      _defaultTimersParent: Default\n";
    withoutDefault.erase(withoutDefault.find(line), line.size());
    WriteContent("scenes/overlay", withoutDefault);
    Boot();
    EXPECT_EQ(ErrorOf([this] { ShowOverlay(); }), "scenes/overlay.yaml:5: TimerScreen._defaultTimersParent is not set")
        << "the content check finds it too";

    WriteContent("scenes/overlay", Overlay);
    Boot();
    const auto screen = ShowOverlay();
    screen->ShowTimerSet("", false);
    EXPECT_THAT(Logged(), Contains(HasSubstr("timerSetId is null! Operation failed. No timer set is shown")));
}

TEST_F(TimerScreens, PersistentRegistrationsAreStoredOnceTheListHasBeenRead)
{
    Preferences().committed["GlobalScreenTimers"] =
        R"([{"TimerSetId":"boosts","TimerId":"kept","IconId":"K"},{"TimerSetId":"boosts","TimerId":"kept","IconId":"Z"}])";
    Boot();
    Timers().StartTimer("kept", 1s, 1h, true);
    Timers().StartTimer("brief", 1s, 1h, false);
    Service().AddTimer("boosts", "brief", "B");
    RunFrames();
    App().SetFocused(false);
    RunFrames();
    EXPECT_THAT(Stored(), HasSubstr(R"("IconId":"Z")")) << "an unread list is never overwritten";

    ShowOverlay();
    EXPECT_THAT(Logged(),
                Contains(HasSubstr("Timer kept has already been added into boosts with icon K. Copy of it with "
                                   "icon Z is skipped (not loaded)")));
    App().SetFocused(true);
    App().SetFocused(false);
    RunFrames();
    EXPECT_EQ(Stored(), R"([{"TimerSetId":"boosts","TimerId":"kept","IconId":"K"}])");
}

} // namespace
} // namespace Testing
