/*
 * Checks the timer overlay by driving the timer screen service and the time service together under
 * a simulated clock, then reading what the labels and images in the scene show. A test boots the
 * app, registers timers under a set, shows the set and the overlay, and lets time run between
 * expectations. Registration, set visibility and running timers are independent, so the tests do
 * these in different orders, also while the overlay is away. Later tests swap in a time service
 * that loses a timer and a save service that answers late, to reach the error and waiting paths.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/async/wait.hpp"
#include "engine/di/container.hpp"
#include "engine/di/container_builder.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "services/save/save_strategy.hpp"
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
using testing::Not;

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

// The three TimerView fields name child objects, and Views() looks up the same names, so renaming
// Icon, Text or Bar means changing both.
constexpr std::string_view View = R"(
name: View
TimerView: {_iconText: Icon, _text: Text, _progressImage: Bar}
children: [{name: Icon, Label: {}}, {name: Text, Label: {}}, {name: Bar, Image: {}}]
)";

// The base fixture for the tests here. It writes the overlay and the view template before the app
// starts; each test calls Boot itself, so it can first change content or stored preferences.
class TimerScreens : public ServiceTest {
protected:
    TimerScreens()
        : ServiceTest(
              "Timers, TimeService, GlobalScreenTimers",
              "{type: TimeServiceInstaller}, {type: TimerScreenServiceInstaller, _timersScreen: scenes/overlay}")
    {
        // This path must match _timersScreen in the installer text above, and the next one must
        // match _timerViewTemplate inside Overlay.
        WriteContent("scenes/overlay", Overlay);
        WriteContent("prefabs/view", View);
    }

    // Resolved on each call and not kept, because a test may call Boot a second time and a stored
    // reference would still point into the earlier app.
    static ITimerScreenService& Service() { return Resolve<ITimerScreenService>(); }
    static ITimeService& Timers() { return Resolve<ITimeService>(); }

    // Shows the overlay and returns it once it is up. Without a resolver the app's own container
    // is used; a test passes another one to give the views different services.
    Ref<ITimerScreen> ShowOverlay(Ref<Engine::Container> resolver = nullptr)
    {
        if (!resolver) {
            resolver = Container().Resolve<Engine::Container>();
        }
        // SetUp runs in the callback, while the screen is being shown, and the lambda holds its
        // own copy of the resolver, which therefore lives as long as the callback does.
        const auto screen =
            Finish(Service().ShowScreen<ITimerScreen>([resolver](ITimerScreen& shown) { shown.SetUp(resolver); }));
        // Gives the fade time to play. It also ages running timers by half a second, which matters
        // when working out an expected fill.
        RunFor(500ms);
        return screen;
    }

    /// Each view on screen as "container: icon text fill".
    static std::vector<std::string> Views()
    {
        std::vector<std::string> shown;
        // FindAll also returns views that are switched off, such as those waiting for reuse, so
        // the activity check below is what limits the list to views on screen.
        for (const auto& view : Scenes().FindAll<TimerView>()) {
            const auto& object = view->Object();
            if (!object.IsActiveInHierarchy()) {
                continue;
            }
            // Outside a cool-down the text is empty, which leaves two spaces in a row: icon x2 at
            // half fill reads "Boosts: x2  0.50". The fill is rounded to two decimals.
            shown.push_back(fmt::format("{}: {} {} {:.2f}", object.Parent()->Name(),
                                        object.FindDescendant("Icon")->GetComponent<Engine::Label>()->Text(),
                                        object.FindDescendant("Text")->GetComponent<Engine::Label>()->Text(),
                                        object.FindDescendant("Bar")->GetComponent<Engine::Image>()->FillAmount()));
        }
        return shown;
    }

    // A key that was not written reads as an empty string, the same as a stored empty text.
    std::string Stored() { return Preferences().Read("GlobalScreenTimers").value_or(""); }
};

TEST_F(TimerScreens, AViewFillsThroughTheSpanCountsDownTheCoolDownAndGoes)
{
    Boot();
    Service().AddTimer("boosts", "boost", "x2");
    Service().ShowTimerSet("boosts", false);
    ShowOverlay();
    EXPECT_THAT(Views(), IsEmpty()) << "the timer has not started";

    // Two steps run one after the other: a 10 s span that fills the bar, then a 5 s cool-down that
    // keeps it full and counts down.
    Timers().StartTimers("boost", {{100ms, 10s}, {100ms, 5s}}, false);
    RunFor(5500ms);
    // The fill moves in whole seconds: 5.5 s into a 10 s span gives 0.50, not 0.55. Waits here end
    // on half seconds, well away from the moment a value changes.
    EXPECT_THAT(Views(), ElementsAre("Boosts: x2  0.50"));
    RunFor(4s);
    EXPECT_THAT(Views(), ElementsAre("Boosts: x2  0.90"));

    // 11.5 s after the start the span is over and 1.5 s of the cool-down have passed, so 3.5 s are
    // left and the text drops the fraction.
    RunFor(2s);
    EXPECT_THAT(Views(), ElementsAre("Boosts: x2 3 1.00")) << "3.5 s left";
    RunFor(3s);
    EXPECT_THAT(Views(), ElementsAre("Boosts: x2 0 1.00"));
    // Now 16.5 s have passed, more than the 15 s of both steps together, so the view must be gone.
    RunFor(2s);
    EXPECT_THAT(Views(), IsEmpty());

    Timers().StartTimers("boost", {{100ms, 10s}, {100ms, 5s}}, false);
    RunFor(1500ms);
    EXPECT_THAT(Views(), ElementsAre("Boosts: x2  0.10")) << "the pooled view is cleared and used again";
    // Hidden views are counted too, so a second view made for the second run would give 2.
    EXPECT_EQ(Scenes().FindAll<TimerView>().size(), 1U);
}

// The fill must come from the timer's real start, not from the moment the view appears. Of the
// three registered timers just one gets a view: one has no duration to fill against and one was
// never started.
TEST_F(TimerScreens, ATimerThatRanBeforeTheOverlayStartsPartlyFilled)
{
    Boot();
    Timers().StartTimer("party", 1s, 60s, false);
    Timers().StartTimer("endless", 1s, std::nullopt, false);
    RunFor(30s);
    // No container is listed for the set "events" in Overlay, so its views go under Default.
    Service().AddTimer("events", "party", "P");
    Service().AddTimer("events", "endless", "E");
    Service().AddTimer("events", "unknown", "U");
    Service().ShowTimerSet("events", false);
    ShowOverlay();
    ASSERT_EQ(Views().size(), 1U);
    // About 30.5 s of 60 s have passed, a fill near 0.51. The tolerance of 0.02 allows 1.2 s
    // either way.
    EXPECT_NEAR(Scenes().FindAll<Engine::Image>().at(0)->FillAmount(), 0.5, 0.02);
    EXPECT_THAT(Logged(), Contains(HasSubstr("The timer endless has no duration! No timer view created!")));
}

TEST_F(TimerScreens, SetsFollowTheServiceWhetherOrNotTheOverlayIsShown)
{
    Boot();
    // With an hour to run, a few seconds do not show: 10 s of 3600 s is 0.003, printed as 0.00.
    // The expectations can then be about which views exist, not about time.
    for (const char* id : {"a", "b", "c"}) {
        Timers().StartTimer(id, 1s, 1h, false);
    }
    Service().AddTimer("boosts", "a", "A");
    Service().AddTimer("misc", "b", "B");
    Service().AddTimer("misc", "c", "C");
    // Adding a timer again to the same set replaces its icon and makes no second view, so K is
    // expected below and C is not.
    Service().AddTimer("misc", "c", "K");
    EXPECT_THAT(Logged(), Contains(HasSubstr("Timer c was already in the timer set misc. It's icon will be updated")));
    Service().ShowTimerSet("boosts", false);
    Service().ShowTimerSet("misc", false);
    const auto screen = ShowOverlay();
    // Views come in the order of the scene, so Default is listed before Boosts although "boosts"
    // was shown first.
    EXPECT_THAT(Views(), ElementsAre("Default: B  0.00", "Default: K  0.00", "Boosts: A  0.00"));

    // The second argument set to true hides the other sets, while false adds this set to those
    // already shown.
    Service().ShowTimerSet("boosts", true);
    RunFrames();
    EXPECT_THAT(Views(), ElementsAre("Boosts: A  0.00")) << "the others are hidden on screen";
    Finish(Service().HideCurrentScreen());
    ShowOverlay();
    EXPECT_THAT(Views(), ElementsAre("Boosts: A  0.00")) << "and in the service";
    // Shows a second set first, so that hiding all has two sets to clear.
    Service().ShowTimerSet("misc", false);
    Service().HideAllTimerSets();
    RunFrames();
    EXPECT_THAT(Views(), IsEmpty());

    Finish(Service().HideCurrentScreen());
    // Only "misc" is shown again, so timer a, which is registered in both sets, must come back
    // under Default and not under Boosts.
    Service().ShowTimerSet("misc", false);
    Service().AddTimer("misc", "a", "A");
    RunFor(1s);
    EXPECT_THAT(Views(), IsEmpty()) << "nothing is shown while the overlay is away";
    ShowOverlay();
    // The expected order follows the timer ids a, b, c, although a joined the set last.
    EXPECT_THAT(Views(), ElementsAre("Default: A  0.00", "Default: B  0.00", "Default: K  0.00"));
}

TEST_F(TimerScreens, AViewNeverShowsAFillOrCountOutsideItsRange)
{
    Boot();
    Service().AddTimer("misc", "probe", "");
    Service().ShowTimerSet("misc", false);
    Timers().StartTimer("probe", 1s, 1h, false);
    ShowOverlay();
    // The view is taken once and then driven directly, without the service, so spans can be tried
    // that a started timer would not give.
    const auto view = Scenes().FindAll<TimerView>().at(0);
    struct Case {
        std::string what;
        TimeSpan start;
        TimeSpan end;
        bool coolDown;
        std::string text;
        std::string fill;
    };
    // Each span follows a cool-down, whose seconds it must not keep.
    const std::vector<Case> cases = {
        {"a cool-down just begun", 0s, 90s, true, "90", "1.00"},
        {"a span that starts later", 10s, 20s, false, "", "0.00"},
        {"a cool-down that is over", -20s, -10s, true, "0", "1.00"},
        {"a span that is over", -20s, -10s, false, "", "1.00"},
        {"a cool-down of no length", 0s, 0s, true, "0", "1.00"},
        {"a span of no length", 0s, 0s, false, "", "1.00"},
    };
    for (const Case& each : cases) {
        // Read afresh for each case, because the frames run by the case before have moved the
        // clock.
        const DateTime now = Timers().Now();
        view->StartTimer(now + each.start, now + each.end, each.coolDown);
        RunFrames();
        EXPECT_THAT(Views(), ElementsAre(fmt::format("Default:  {} {}", each.text, each.fill))) << each.what;
    }
}

TEST_F(TimerScreens, AStoppedTimerTakesItsViewAwayAndARestartShowsNoOldCount)
{
    Boot();
    Service().AddTimer("boosts", "boost", "x2");
    Service().ShowTimerSet("boosts", false);
    ShowOverlay();
    const std::vector<Quorbel::TimeServices::TimerStep> steps = {{100ms, 10s}, {100ms, 5s}};
    Timers().StartTimers("boost", steps, false);
    RunFor(11500ms);
    ASSERT_THAT(Views(), ElementsAre("Boosts: x2 3 1.00"));
    // The timer is stopped in the middle of its cool-down, so the view has to notice the stop in
    // some way other than the time-out.
    Timers().StopTimer("boost");
    RunFor(1500ms);
    EXPECT_THAT(Views(), IsEmpty()) << "a stop sends no time-out";

    Timers().StartTimers("boost", steps, false);
    RunFor(11500ms);
    ASSERT_THAT(Views(), ElementsAre("Boosts: x2 3 1.00"));
    // No frame runs between the stop and the new start, so the view is still on screen with the
    // count 3. That text must be gone once the new span begins.
    Timers().StopTimer("boost");
    Timers().StartTimers("boost", steps, false);
    RunFor(1500ms);
    EXPECT_THAT(Views(), ElementsAre("Boosts: x2  0.10")) << "the view on screen starts the new span afresh";
}

// Each set has a view of its own, in its own container, that comes and goes with the set.
TEST_F(TimerScreens, ATimerInTwoSetsHasAViewInEach)
{
    Boot();
    Service().AddTimer("boosts", "rush", "A");
    Service().AddTimer("misc", "rush", "M");
    Service().ShowTimerSet("boosts", false);
    Service().ShowTimerSet("misc", false);
    ShowOverlay();
    Timers().StartTimer("rush", 1s, 10s, false);
    RunFor(4500ms);
    EXPECT_THAT(Views(), ElementsAre("Default: M  0.40", "Boosts: A  0.40"));
    // Hides one of the two views of a timer that keeps running; the other must not be touched.
    Service().HideTimerSet("misc");
    RunFrames();
    EXPECT_THAT(Views(), ElementsAre("Boosts: A  0.40"));
    Service().ShowTimerSet("misc", false);
    // Brings the total to more than 10.5 s, past the 10 s duration. Both views leave the screen
    // but stay in the scene, hence the count of 2.
    RunFor(6s);
    EXPECT_THAT(Views(), IsEmpty()) << "both go when the timer ends";
    EXPECT_EQ(Scenes().FindAll<TimerView>().size(), 2U);
}

/// The real time service, which has lost the record of one timer.
class LosingTimeService final : public ITimeService {
public:
    // Keeps a reference to the wrapped service, which must therefore outlive this object. Calls
    // are passed straight on, except for the data of the lost timer.
    LosingTimeService(ITimeService& time, std::string lost) : _time(time), _lost(std::move(lost)) {}

    DateTime Now() const override { return _time.Now(); }
    Observable<DateTime> NewDay() const override { return _time.NewDay(); }
    Subscription DoEachTime(Quorbel::TimeServices::PeriodicAction action, TimeSpan period, bool rightNow) override
    {
        return _time.DoEachTime(std::move(action), period, rightNow);
    }
    void StartTimer(std::string id, TimeSpan refresh, std::optional<TimeSpan> duration, bool persistent) override
    {
        _time.StartTimer(std::move(id), refresh, duration, persistent);
    }
    void StartTimer(std::string id, const Quorbel::TimeServices::TimerData& data) override
    {
        _time.StartTimer(std::move(id), data);
    }
    void StartTimers(std::string id, const std::vector<Quorbel::TimeServices::TimerStep>& timers,
                     bool persistent) override
    {
        _time.StartTimers(std::move(id), timers, persistent);
    }
    void StopTimer(std::string id) override { _time.StopTimer(std::move(id)); }
    void RemoveTimer(std::string id) override { _time.RemoveTimer(std::move(id)); }
    std::optional<Quorbel::TimeServices::TimerData> GetTimerData(const std::string& id,
                                                                 std::optional<int> index = {}) const override
    {
        // Just the record is missing: IsActive and the subscriptions still answer for the lost id,
        // so the overlay meets a running timer whose data it cannot get.
        return id == _lost ? std::nullopt : _time.GetTimerData(id, index);
    }
    Subscription SubscribeOnStart(const std::string& id, Quorbel::TimeServices::StartObserver observer) override
    {
        return _time.SubscribeOnStart(id, std::move(observer));
    }
    Subscription SubscribeOnRefresh(const std::string& id, Quorbel::TimeServices::RefreshObserver observer) override
    {
        return _time.SubscribeOnRefresh(id, std::move(observer));
    }
    Subscription SubscribeOnTimeOut(const std::string& id, Quorbel::TimeServices::TimeOutObserver observer) override
    {
        return _time.SubscribeOnTimeOut(id, std::move(observer));
    }
    bool IsActive(const std::string& id) const override { return _time.IsActive(id); }
    int GetActiveTimerIndex(const std::string& id) const override { return _time.GetActiveTimerIndex(id); }
    bool IsPersistent(const std::string& id) const override { return _time.IsPersistent(id); }

private:
    ITimeService& _time;
    std::string _lost;
};

// A timer or a time service that cannot be read gives no view, and says why.
TEST_F(TimerScreens, AViewThatCannotBeShownIsLogged)
{
    Boot();
    Engine::ContainerBuilder builder;
    builder.RegisterInstance(std::make_shared<LosingTimeService>(Timers(), "lost")).As<ITimeService>();
    // The new scope is built on the app's container and replaces only the time service. Timers()
    // does not go through it, so both timers are started on the real service.
    const auto scope = std::move(builder).Build(Container().Resolve<Engine::Container>());
    Timers().StartTimer("lost", 1s, 1h, false);
    Timers().StartTimer("kept", 1s, 1h, false);
    Service().AddTimer("misc", "lost", "L");
    Service().AddTimer("misc", "kept", "K");
    Service().ShowTimerSet("misc", false);
    ShowOverlay(scope->Resolve<Engine::Container>());
    EXPECT_THAT(Views(), ElementsAre("Default: K  0.00"));
    EXPECT_THAT(Logged(), Contains(HasSubstr("Timer lost was not found! No timer view is shown!")));
    Finish(Service().HideCurrentScreen());

    // This view is loaded as part of a plain scene and not made by the overlay, so no time service
    // reaches it. Its label and bar start with values that would visibly change if the view wrote
    // to them.
    LoadScene(R"([{name: Alone, TimerView: {_iconText: Text, _text: Text, _progressImage: Bar},
                   children: [{name: Text, Label: {_text: old}}, {name: Bar, Image: {_fillAmount: 0.5}}]}])");
    const auto alone = Find<TimerView>();
    alone->StartTimer(Timers().Now(), Timers().Now() + 1min, true);
    // Long enough for several whole-second updates, so the checks below also catch a view that
    // writes late.
    RunFor(2s);
    EXPECT_THAT(Logged(),
                Contains(HasSubstr("Time Service is not injected into Alone. Timer can not be shown properly")));
    EXPECT_EQ(alone->Object().FindDescendant("Text")->GetComponent<Engine::Label>()->Text(), "old");
    EXPECT_EQ(alone->Object().FindDescendant("Bar")->GetComponent<Engine::Image>()->FillAmount(), 0.5F);
}

TEST_F(TimerScreens, AnOverlayNeedsItsDefaultContainerAndASetName)
{
    std::string withoutDefault(Overlay);
    // Must equal the line in Overlay exactly, indentation and line end included. If it were not
    // found, find would return npos and erase would throw std::out_of_range.
    const std::string_view line = "      _defaultTimersParent: Default\n";
    withoutDefault.erase(withoutDefault.find(line), line.size());
    WriteContent("scenes/overlay", withoutDefault);
    Boot();
    EXPECT_EQ(ErrorOf([this] { ShowOverlay(); }), "scenes/overlay.yaml:5: TimerScreen._defaultTimersParent is not set")
        << "the content check finds it too";

    WriteContent("scenes/overlay", Overlay);
    Boot();
    const auto screen = ShowOverlay();
    // Called on the screen itself and not through the service, to reach the screen's own check of
    // the name.
    screen->ShowTimerSet("", false);
    EXPECT_THAT(Logged(), Contains(HasSubstr("timerSetId is null! Operation failed. No timer set is shown")));
}

TEST_F(TimerScreens, PersistentRegistrationsAreStoredOnceTheListHasBeenRead)
{
    // Set before Boot so that the app finds it. Both entries name the same set and timer; on
    // loading the first one wins, unlike AddTimer, where the later icon replaces the earlier.
    Preferences().committed["GlobalScreenTimers"] =
        R"([{"TimerSetId":"boosts","TimerId":"kept","IconId":"K"},{"TimerSetId":"boosts","TimerId":"kept","IconId":"Z"}])";
    Boot();
    Timers().StartTimer("kept", 1s, 1h, true);
    // Whether a registration is stored depends on the persistent flag of the timer, as AddTimer
    // takes none. This one is not persistent and must be missing from the saved list.
    Timers().StartTimer("brief", 1s, 1h, false);
    Service().AddTimer("boosts", "brief", "B");
    RunFrames();
    // Losing focus triggers a save. The list is read when the overlay is first shown, so at this
    // point a save would replace stored entries nobody has loaded yet.
    App().SetFocused(false);
    RunFrames();
    EXPECT_THAT(Stored(), HasSubstr(R"("IconId":"Z")")) << "an unread list is never overwritten";

    ShowOverlay();
    EXPECT_THAT(Logged(),
                Contains(HasSubstr("Timer kept has already been added into boosts with icon K. Copy of it with "
                                   "icon Z is skipped (not loaded)")));
    // Focus has to return before it can be lost again, and that second loss is what writes the
    // list.
    App().SetFocused(true);
    App().SetFocused(false);
    RunFrames();
    EXPECT_EQ(Stored(), R"([{"TimerSetId":"boosts","TimerId":"kept","IconId":"K"}])");

    Timers().StartTimer("late", 1s, 1h, true);
    RunFrames();
    Service().AddTimer("misc", "late", "L");
    // Ends the app with no loss of focus in between, so the entry for "late" can only have been
    // saved by the shutdown.
    Stop();
    EXPECT_EQ(Preferences().committed.at("GlobalScreenTimers"),
              R"([{"TimerSetId":"boosts","TimerId":"kept","IconId":"K"},)"
              R"({"TimerSetId":"misc","TimerId":"late","IconId":"L"}])")
        << "quitting saves too";
}

// The list counts as read when it cannot be, and the next save replaces it.
TEST_F(TimerScreens, AnUnreadableListIsReplaced)
{
    Preferences().committed["GlobalScreenTimers"] = "[broken";
    Boot();
    Timers().StartTimer("kept", 1s, 1h, true);
    Service().AddTimer("boosts", "kept", "K");
    RunFrames();
    // Showing the overlay triggers the failing read. The entry added before it must survive, since
    // the save below is expected to hold it.
    ShowOverlay();
    EXPECT_THAT(Logged(), Contains(HasSubstr("Screen timers were not loaded due to Failed to load")));
    App().SetFocused(false);
    RunFrames();
    EXPECT_EQ(Preferences().committed.at("GlobalScreenTimers"),
              R"([{"TimerSetId":"boosts","TimerId":"kept","IconId":"K"}])");
}

/// Gives the stored list of screen timers ten seconds after it is asked for.
class SlowList final : public Quorbel::ISaveService {
public:
    bool IsInited() const override { return true; }
    Task<> ActualizeData() override { co_return; }
    std::optional<std::string> IsOldDataNotParsedAsync() const override { return std::nullopt; }

private:
    // Writes are dropped, so the list this service returns stays the same whatever the app saves.
    Task<> StoreAndUpload(std::string, std::string) override { co_return; }
    void Store(const std::string&, std::string) override {}
    std::optional<std::string> Find(const std::string&) const override { return std::nullopt; }
    Task<std::string> Fetch(std::string) const override
    {
        // The wait runs on the simulated clock, so a test can stop at a chosen moment in the
        // middle of the read.
        co_await Engine::Delay(10s);
        co_return R"([{"TimerSetId":"boosts","TimerId":"kept","IconId":"K"}])";
    }
};

class SlowListStrategy final : public Quorbel::Rerudar::Config::ASaveStrategySO {
public:
    std::shared_ptr<Quorbel::ISaveService> GetPersistenceService(Engine::Container&) const override
    {
        return std::make_shared<SlowList>();
    }

    ENGINE_FIELDS(SlowListStrategy, ())
};
// Registration lets content name this type, as the installer text below does with "type:
// SlowListStrategy".
ENGINE_REGISTER_ASSET(SlowListStrategy);

class TimerScreensWithASlowList : public TimerScreens {
protected:
    TimerScreensWithASlowList()
    {
        // The base constructor has already written the overlay and the view. Here
        // GlobalScreenTimers is left out of FileNames and mapped to the slow service, so the other
        // keys, those of the time service among them, still load without delay.
        WriteContent("installers", R"(
type: CombinedScriptableInstaller
_installers: [
  {type: AppEventsServiceInstaller},
  {type: CloudServiceInstaller},
  {type: SaveServiceScriptableInstaller,
   defaultPersistenceService: {type: SaveServicePreferencesJsonStrategySO,
                               FileNames: [UpdateTime, CreateTime, CloseTime, GameVersion, Timers, TimeService]},
   serviceMapping: [{dataKey: GlobalScreenTimers, service: {type: SlowListStrategy}}]},
  {type: TimeServiceInstaller},
  {type: TimerScreenServiceInstaller, _timersScreen: scenes/overlay}]
)");
    }
};

// An overlay that comes while the first one still reads the stored list waits for the same read.
TEST_F(TimerScreensWithASlowList, AnOverlayShownDuringTheReadGetsTheStoredEntries)
{
    Boot();
    Timers().StartTimer("kept", 1s, 1h, true);
    Service().ShowTimerSet("boosts", false);
    const auto resolver = Container().Resolve<Engine::Container>();
    // The task is kept and not finished at once, unlike in ShowOverlay, so that the test can act
    // while the read is going on.
    const auto first = Service().ShowScreen<ITimerScreen>([resolver](ITimerScreen& shown) { shown.SetUp(resolver); });
    // One second into a read of ten.
    RunFor(1s);
    ASSERT_FALSE(first.IsCompleted()) << "it is reading";
    Finish(Service().HideCurrentScreen());
    ShowOverlay();
    // The first overlay was hidden during the read, yet its task must still end and not stay
    // waiting.
    EXPECT_TRUE(first.IsCompleted());
    // The entry comes from the stored list alone, as this test adds no timer. About ten seconds of
    // an hour have passed, which still prints as 0.00.
    EXPECT_THAT(Views(), ElementsAre("Boosts: K  0.00"));
}

} // namespace
} // namespace Testing
