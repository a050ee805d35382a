/*
 * Checks named float parameters that are kept within limits, saved at each change and, on request,
 * changed for a span and then changed back. A temporary change involves two services: the
 * parameter service stores the reverse action, and the time service runs a timer under the same
 * id, followed by a cool-down in which the id stays taken. Many tests stop or kill the game at a
 * chosen moment, move the clock, boot again and compare the value, the stored record and the
 * timers. Boot order matters, since the clock has to be up before a timer can start and the record
 * has to be read before a change may count.
 */
#include "services/global_parameters/global_parameters_service.hpp"
#include "services/time/time_service.hpp"
#include "support/service_test.hpp"

#include <limits>
#include <map>

namespace Testing {
namespace {

using Quorbel::IGlobalParametersService;
using Quorbel::ITimeService;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// "speed" sits near its upper limit (its later row wins), "crowd" near its lower one, and "odd" has a lower limit above
// its upper one.
constexpr std::string_view Installers = R"(
  {type: TimeServiceInstaller},
  {type: GlobalParametersServiceInstaller, _bootPriority: 6,
   _globalParamInitialValues: [{ParamName: speed, Value: 50}, {ParamName: crowd, Value: 5},
                               {ParamName: speed, Value: 90}],
   _paramMaxLimits: [{ParamName: speed, Value: 100}, {ParamName: odd, Value: 5}],
   _paramMinLimits: [{ParamName: crowd, Value: 0}, {ParamName: odd, Value: 10}]})";

/// Counts the writes of each key on their way to the store.
struct CountingPreferences final : Engine::IPreferences {
    std::shared_ptr<Engine::IPreferences> store;
    std::map<std::string, int, std::less<>> writes;

    std::optional<std::string> Read(std::string_view key) const override { return store->Read(key); }
    void Write(std::string_view key, std::string text) override
    {
        // Counted before the text is passed on; reads, commits and the other calls go through
        // uncounted.
        ++writes[std::string(key)];
        store->Write(key, std::move(text));
    }
    void Erase(std::string_view key) override { store->Erase(key); }
    void Commit() override { store->Commit(); }
    void Discard() override { store->Discard(); }
};

class GlobalParameters : public ServiceTest {
protected:
    explicit GlobalParameters(int bootPriority = 6)
        : ServiceTest("GlobalParams, Timers, TimeService", AtPriority(std::string(Installers), bootPriority))
    {}

    void Configure(Engine::Ports& ports, Engine::ApplicationSettings&) override
    {
        _counting->store = ports.preferences;
        // Put in the place of the original preferences, which it wraps, so the services' writes
        // pass through the counter.
        ports.preferences = _counting;
    }

    static IGlobalParametersService& Service() { return Resolve<IGlobalParametersService>(); }
    static ITimeService& Timers() { return Resolve<ITimeService>(); }
    static float Value(const std::string& name) { return Service().GetValue(name).Value(); }
    std::string Stored() { return Preferences().Read("GlobalParams").value_or(""); }
    // The count runs on over all boots of a test, so tests compare it before and after a change.
    int Writes() { return _counting->writes["GlobalParams"]; }

    /// Boots what `Boot(priority)` left unbooted.
    void BootFrom(int priority = std::numeric_limits<int>::min())
    {
        // Takes the steps in order of priority and finishes each before the next begins. A
        // priority equal to the given one is included, as Boot stops just below it. Without an
        // argument it boots everything that was installed.
        auto steps = Container().ResolveAll<Quorbel::ICustomBootInitializable>();
        Engine::StableSortBy(steps, [](const auto& step) { return step->Priority(); });
        for (const auto& step : steps) {
            if (step->Priority() >= priority) {
                Finish(step->BootInitializeAsync());
            }
        }
    }

private:
    // Static, because it prepares an argument for the base class before this object's own members
    // exist.
    static std::string AtPriority(std::string installers, int priority)
    {
        const std::string_view setting = "_bootPriority: 6";
        // The setting must stand in the installer text exactly like this; if it were not found,
        // replace would throw.
        return installers.replace(installers.find(setting), setting.size(), fmt::format("_bootPriority: {}", priority));
    }

    std::shared_ptr<CountingPreferences> _counting = std::make_shared<CountingPreferences>();
};

TEST_F(GlobalParameters, ValuesStayWithinTheirLimits)
{
    Boot();
    constexpr float Top = std::numeric_limits<float>::max();
    constexpr float Bottom = std::numeric_limits<float>::lowest();
    EXPECT_EQ(Service().GetMaxLimit("speed"), 100);
    // A name without a configured limit gets the range of float itself.
    EXPECT_EQ(Service().GetMinLimit("speed"), Bottom);
    EXPECT_EQ(Service().GetMaxLimit("crowd"), Top);

    struct Case {
        std::string name;
        std::function<float()> change;
        float expected;
    };
    // The cases share one run and build on each other: "speed" goes from 90 to 100, stays there
    // and then drops by 30 to 70. For "odd" the lower limit of 10 wins over the upper one of 5.
    // The second step of "free" would add up to infinity and is held at the largest float.
    const std::vector<Case> cases = {
        {"speed", [] { return Service().SetValue("speed", 250); }, 100},
        {"speed", [] { return Service().Increase("speed", 1); }, 100},
        {"speed", [] { return Service().Decrease("speed", 30); }, 70},
        {"crowd", [] { return Service().Decrease("crowd", 8); }, 0},
        {"crowd", [] { return Service().Increase("crowd", 2.5F); }, 2.5F},
        {"odd", [] { return Service().SetValue("odd", 7); }, 10},
        {"odd", [] { return Service().Decrease("odd", 100); }, 10},
        {"free", [] { return Service().Increase("free", Top); }, Top},
        {"free", [] { return Service().Increase("free", Top); }, Top},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.change(), each.expected) << each.name;
        EXPECT_EQ(Value(each.name), each.expected) << each.name;
    }
}

TEST_F(GlobalParameters, EveryChangeIsSavedAndComesBack)
{
    Boot();
    EXPECT_EQ(Stored(), R"({"Parameters":[{"Param":"speed","Val":90.0},{"Param":"crowd","Val":5.0}],)"
                        R"("ScheduledActions":[]})");
    // Asking for an unknown name also creates the parameter, which is then saved like the others.
    EXPECT_EQ(Value("fresh"), 0) << "an unknown name starts at zero";
    EXPECT_THAT(Stored(), HasSubstr(R"({"Param":"fresh","Val":0.0})"));
    Service().SetValue("speed", 42.5F);
    // A frame has to pass before the kill, since the writes are committed with the frame.
    RunFrames();
    App().Kill();

    Boot();
    EXPECT_EQ(Value("speed"), 42.5F);
    EXPECT_EQ(Value("fresh"), 0);
    EXPECT_EQ(Value("crowd"), 5);
}

TEST_F(GlobalParameters, AReadBeforeBootNeverOverwritesTheLastRun)
{
    Boot();
    Service().SetValue("speed", 12);
    Service().IncreaseFor("crowd", 1, 1h, "party", {});
    RunFrames();
    // Holds 12 for "speed", 6 for "crowd" and the reverse action. None of it may be touched until
    // the next boot has read it.
    const std::string saved = Stored();
    Stop();

    Install();
    const auto& early = Service().GetValue("speed");
    EXPECT_EQ(early.Value(), 90) << "the record is not read yet";
    // Changes the value in memory without saving it. The boot then discards it: "crowd" comes back
    // as 6, the stored 5 + 1, and not as 3.
    Service().SetValue("crowd", 3);
    EXPECT_EQ(Stored(), saved);

    BootFrom();
    EXPECT_EQ(early.Value(), 12) << "whoever read early watches the loaded value";
    EXPECT_EQ(Value("crowd"), 6);
}

// Boot would reset a value changed for a span before it, and the reverse action would then move it for good.
TEST_F(GlobalParameters, AChangeForASpanWaitsForTheSavedRecord)
{
    Boot();
    Service().SetValue("speed", 40);
    RunFrames();
    Stop();

    // Boots the steps below 6, which include the clock but not the parameter service. A timer
    // could therefore start already, and the refusal must come from the parameters not being
    // loaded.
    Boot(6);
    EXPECT_FALSE(Service().IncreaseFor("speed", 5, 1h, "early", {})) << "the clock is up, the record is not read";
    EXPECT_FALSE(Service().DecreaseFor("crowd", 1, 1h, "later", {}));
    EXPECT_THAT(Logged(), Contains(HasSubstr("Timer for early was not started, since the global parameters are not "
                                             "loaded yet! The value of speed was not affected and stays 90!")));
    BootFrom(6);
    RunFor(2s);
    // The stored value, neither raised by the refused change nor lowered by a reverse action.
    EXPECT_EQ(Value("speed"), 40);
    EXPECT_EQ(Value("crowd"), 5);
    EXPECT_FALSE(Timers().IsActive("early"));
    EXPECT_THAT(Stored(), HasSubstr(R"("ScheduledActions":[])"));

    EXPECT_TRUE(Service().IncreaseFor("speed", 5, 1h, "early", {}));
    EXPECT_EQ(Value("speed"), 45);
}

// Every comparison with NaN is false, so limits alone would let it through. Once stored it would
// spoil each later sum, so all five ways to change a value must refuse it.
TEST_F(GlobalParameters, NaNNeverBecomesAValue)
{
    Boot();
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::string what;
        std::function<float()> change;
    };
    const std::vector<Case> cases = {
        {"SetValue", [] { return Service().SetValue("speed", NaN); }},
        {"Increase", [] { return Service().Increase("speed", NaN); }},
        {"Decrease", [] { return Service().Decrease("speed", NaN); }},
        {"IncreaseFor", [] { return Service().IncreaseFor("speed", NaN, 1h, "odd", {}) ? 0.0F : Value("speed"); }},
        {"DecreaseFor", [] { return Service().DecreaseFor("speed", NaN, 1h, "odd", {}) ? 0.0F : Value("speed"); }},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.change(), 90) << each.what << " refuses it and gives the value kept";
        EXPECT_EQ(Value("speed"), 90) << each.what;
    }
    EXPECT_THAT(Logged(), Contains(HasSubstr("The value of speed cannot be NaN! It was not affected and stays 90!")));
    EXPECT_THAT(Logged(), Contains(HasSubstr("The value of speed cannot be changed by NaN! It was not affected and "
                                             "stays 90!")));
    // Time enough for a timer to show up if the refused calls had asked for one.
    RunFor(2s);
    EXPECT_FALSE(Timers().IsActive("odd"));
    EXPECT_THAT(Stored(), Not(HasSubstr("NaN")));
    EXPECT_EQ(Service().Increase("speed", 1), 91) << "the value goes on as before";
}

// Each change is written once: a parameter that a loaded action creates during boot is watched like the others.
TEST_F(GlobalParameters, EveryParameterIsWatchedOnce)
{
    // The action was due long ago, so it runs during boot. It raises "ghost" by 2, and as neither
    // the record nor the initial values know that name, the parameter is created at that moment.
    Preferences().committed["GlobalParams"] =
        R"({"Parameters":[],"ScheduledActions":[{"TimerId":"lost","ActionTime":"2000-01-01T00:00:00",)"
        R"("Type":1,"ParamName":"ghost","ActionArg":2.0,"CoolDownTime":"00:00:00"}]})";
    Boot();
    EXPECT_EQ(Value("ghost"), 2);
    for (const char* name : {"ghost", "speed"}) {
        const int before = Writes();
        Service().SetValue(name, 7);
        // A parameter watched twice would be written twice for one change, and one that was missed
        // would not be written at all.
        EXPECT_EQ(Writes() - before, 1) << name;
    }
}

TEST_F(GlobalParameters, AnUnreadableRecordStartsFromTheInitialValues)
{
    Preferences().committed["GlobalParams"] = R"({"Parameters":"broken"})";
    Boot();
    EXPECT_EQ(Value("speed"), 90);
    // The broken record is replaced at once by a valid one.
    EXPECT_EQ(Stored(), R"({"Parameters":[{"Param":"speed","Val":90.0},{"Param":"crowd","Val":5.0}],)"
                        R"("ScheduledActions":[]})");
}

TEST_F(GlobalParameters, ATemporaryChangeTakesBackWhatALimitLetItApply)
{
    Boot();
    // The limit lets only 10 of the 20 through, and 10 is what goes back: 90, 100, 90. Taking back
    // the full 20 would leave 80. In the same way "crowd" loses 5 instead of 8 and returns from 0
    // to 5.
    EXPECT_TRUE(Service().IncreaseFor("speed", 20, 10s, "rush", {}));
    EXPECT_EQ(Value("speed"), 100);
    EXPECT_TRUE(Service().DecreaseFor("crowd", 8, 20s, "calm", {}));
    EXPECT_EQ(Value("crowd"), 0);
    // Past the 10 seconds of "rush" but not the 20 of "calm", so just one of the two has ended.
    RunFor(11s);
    EXPECT_EQ(Value("speed"), 90);
    EXPECT_EQ(Value("crowd"), 0);
    RunFor(10s);
    EXPECT_EQ(Value("crowd"), 5);
    EXPECT_THAT(Stored(), HasSubstr(R"("ScheduledActions":[])"));

    EXPECT_TRUE(Service().IncreaseFor("crowd", 1, 0s, "blink", {}));
    RunFor(1s);
    EXPECT_EQ(Value("crowd"), 5) << "a change of no length is taken back at once";
}

TEST_F(GlobalParameters, AnOperationIdIsTakenFromTheCallUntilItsCoolDownEnds)
{
    Boot();
    EXPECT_TRUE(Service().IncreaseFor("crowd", 1, 10s, "party", 30s));
    EXPECT_FALSE(Service().IncreaseFor("crowd", 1, 10s, "party", 30s)) << "before the timer has started";
    // The id is shared by increases and decreases and by all parameters, so "party" is refused for
    // "speed" too.
    EXPECT_FALSE(Service().DecreaseFor("speed", 1, 10s, "party", {}));
    EXPECT_EQ(Value("crowd"), 6);
    EXPECT_EQ(Value("speed"), 90);
    EXPECT_THAT(Logged(), Contains(HasSubstr("Timer for party is already active! The value of speed was not "
                                             "affected and stays 90!")));

    RunFor(11s);
    EXPECT_EQ(Value("crowd"), 5);
    EXPECT_FALSE(Service().IncreaseFor("crowd", 1, 10s, "party", {})) << "during the cool-down";
    // The span of 10 and the cool-down of 30 end 40 seconds after the call; together with the 11
    // before, 41 have passed.
    RunFor(30s);
    EXPECT_TRUE(Service().IncreaseFor("crowd", 1, 10s, "party", {}));
    EXPECT_EQ(Value("crowd"), 6);
}

// A kill keeps both or neither: the value never comes back raised without the action that takes it back.
TEST_F(GlobalParameters, AChangeAndItsReverseAreStoredTogether)
{
    Boot();
    RunFrames();
    ASSERT_TRUE(Service().IncreaseFor("speed", 20, 1h, "rush", 5min));
    // No frame has run since the change, so nothing of it was committed, and the next boot finds
    // neither the raised value nor the action.
    App().Kill();
    Boot();
    EXPECT_EQ(Value("speed"), 90) << "killed in the frame of the change";
    EXPECT_THAT(Preferences().committed.at("GlobalParams"), HasSubstr(R"("ScheduledActions":[])"));

    ASSERT_TRUE(Service().IncreaseFor("speed", 20, 1h, "rush", 5min)) << "the id is free again";
    RunFrames();
    const std::string committed = Preferences().committed.at("GlobalParams");
    EXPECT_THAT(committed, HasSubstr(R"({"Param":"speed","Val":100.0})"));
    EXPECT_THAT(committed, HasSubstr(R"({"TimerId":"rush",)"));
    // The argument is the 10 that was really added under the limit of 100, not the 20 that was
    // asked for.
    EXPECT_THAT(committed, HasSubstr(R"("Type":2,"ParamName":"speed","ActionArg":10.0,)"));
    App().Kill();
    Boot();
    EXPECT_EQ(Value("speed"), 100) << "killed after the frame of the change";
    // Past the hour of the change and its cool-down of 5 minutes, so the reverse action is due at
    // boot and gives 100 - 10 = 90.
    ReopenAfter(2h);
    EXPECT_EQ(Value("speed"), 90);
}

// The cool-down goes on while the game is closed, and keeps the id taken through a restart.
TEST_F(GlobalParameters, ARestartDuringTheCoolDownKeepsTheIdTaken)
{
    for (const bool killed : {false, true}) {
        Stop();
        Preferences().committed.clear();
        Boot();
        ASSERT_TRUE(Service().IncreaseFor("crowd", 1, 10s, "party", 30s));
        RunFor(11s);
        ASSERT_EQ(Value("crowd"), 5);
        if (killed) {
            App().Kill();
        } else {
            Stop();
        }
        // The id is taken for 40 seconds from the call. 11 have passed in the game and 5 more
        // while it was closed, so the cool-down is still running. The 30 seconds further down take
        // it past its end.
        Clock().now += 5s;
        Boot();
        RunFrames();
        EXPECT_FALSE(Service().IncreaseFor("crowd", 1, 10s, "party", {})) << "killed: " << killed;
        EXPECT_EQ(Value("crowd"), 5) << "killed: " << killed;
        RunFor(30s);
        EXPECT_TRUE(Service().IncreaseFor("crowd", 1, 10s, "party", {})) << "killed: " << killed;
    }
}

// The span ends while the game is dead, at each point of the timer's life; the value is back after the next start.
TEST_F(GlobalParameters, ATemporaryChangeIsUndoneAfterAKill)
{
    struct Case {
        std::string what;
        TimeSpan closed;
        TimeSpan runAfterwards;
    };
    // The span lasts 1 minute and the cool-down until minute 6, counted from the call. Closed for
    // 20 seconds, the game comes back at 21 and needs the extra 50 to pass 60. The other cases
    // return after the span has ended: two within the cool-down, the last one beyond it.
    const std::vector<Case> cases = {
        {"the span is still running", 20s, 50s},
        {"the span ended while closed", 2min, 0s},
        {"the cool-down was running", 3min, 0s},
        {"the cool-down ended too", 1h, 0s},
    };
    for (const Case& each : cases) {
        Stop();
        // Cleared after Stop, as the ending run may still save; each case thus starts from the
        // initial values.
        Preferences().committed.clear();
        Boot();
        ASSERT_TRUE(Service().IncreaseFor("speed", 20, 1min, "rush", 5min)) << each.what;
        RunFor(1s);
        App().Kill();

        Clock().now += each.closed;
        Boot();
        if (each.runAfterwards > 0s) {
            EXPECT_EQ(Value("speed"), 100) << each.what;
            RunFor(each.runAfterwards);
        }
        // In the last three cases no frame has run since the boot, so the boot itself must have
        // undone the change.
        EXPECT_EQ(Value("speed"), 90) << each.what;
        EXPECT_THAT(Stored(), HasSubstr(R"("ScheduledActions":[])")) << each.what;
        RunFrames();
        App().Kill();
        // The finished action must be gone from the committed record. If it ran again it would
        // take off another 10 and leave 80.
        Boot();
        EXPECT_EQ(Value("speed"), 90) << each.what << ": never taken back twice";
    }
}

TEST_F(GlobalParameters, AnActionWhoseTimerWasLostGetsANewOne)
{
    Boot();
    Service().DecreaseFor("crowd", 2, 1min, "calm", {});
    RunFrames();
    Stop();
    // Removes the timers and leaves the scheduled action, so the two records no longer match. The
    // boot must start a timer for the action instead of dropping it or running it at once.
    Preferences().committed.erase("Timers");

    Boot();
    EXPECT_THAT(Logged(), Contains(HasSubstr("Loaded scheduled action [crowd] - Increase(2):")));
    EXPECT_EQ(Value("crowd"), 3);
    RunFor(2s);
    EXPECT_TRUE(Timers().IsActive("calm"));
    RunFor(1min);
    EXPECT_EQ(Value("crowd"), 5);
    EXPECT_THAT(Logged(), Not(Contains(HasSubstr("dropped"))));
}

// A service booted before the clock cannot ask for a timer. The change fails whole, and saving goes on.
class GlobalParametersBeforeTheClock : public GlobalParameters {
protected:
    // Puts the service ahead of the clock, so that a boot can end between the two.
    GlobalParametersBeforeTheClock() : GlobalParameters(4) {}
};

TEST_F(GlobalParametersBeforeTheClock, AChangeWhoseTimerCannotStartChangesNothing)
{
    Boot(5);
    // The timer is refused by an exception, which reaches the caller. By then nothing may be left
    // behind: not the raised value, nor a scheduled action, nor the id.
    EXPECT_THAT(ErrorOf([] { Service().IncreaseFor("speed", 5, 1h, "rush", 1min); }), HasSubstr("not initialized"));
    EXPECT_EQ(Value("speed"), 90);
    // Shows that saving still works after the exception; the record written here must also be free
    // of the failed change.
    Service().SetValue("crowd", 7);
    EXPECT_THAT(Stored(), HasSubstr(R"({"Param":"crowd","Val":7.0})"));
    EXPECT_THAT(Stored(), HasSubstr(R"({"Param":"speed","Val":90.0})"));
    EXPECT_THAT(Stored(), HasSubstr(R"("ScheduledActions":[])"));

    BootFrom(5);
    EXPECT_TRUE(Service().IncreaseFor("speed", 5, 1h, "rush", 1min)) << "the id was never taken";
    EXPECT_EQ(Value("speed"), 95);
}

} // namespace
} // namespace Testing
