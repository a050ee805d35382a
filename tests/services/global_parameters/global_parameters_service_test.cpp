#include "services/global_parameters/global_parameters_service.hpp"
#include "services/time/time_service.hpp"
#include "support/service_test.hpp"

#include <limits>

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

class GlobalParameters : public ServiceTest {
protected:
    GlobalParameters() : ServiceTest("GlobalParams, Timers, TimeService", Installers) {}

    static IGlobalParametersService& Service() { return Resolve<IGlobalParametersService>(); }
    static ITimeService& Timers() { return Resolve<ITimeService>(); }
    static float Value(const std::string& name) { return Service().GetValue(name).Value(); }
    std::string Stored() { return Preferences().Read("GlobalParams").value_or(""); }
};

TEST_F(GlobalParameters, ValuesStayWithinTheirLimits)
{
    Boot();
    constexpr float Top = std::numeric_limits<float>::max();
    constexpr float Bottom = std::numeric_limits<float>::lowest();
    EXPECT_EQ(Service().GetMaxLimit("speed"), 100);
    EXPECT_EQ(Service().GetMinLimit("speed"), Bottom);
    EXPECT_EQ(Service().GetMaxLimit("crowd"), Top);

    struct Case {
        std::string name;
        std::function<float()> change;
        float expected;
    };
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
    EXPECT_EQ(Value("fresh"), 0) << "an unknown name starts at zero";
    EXPECT_THAT(Stored(), HasSubstr(R"({"Param":"fresh","Val":0.0})"));
    Service().SetValue("speed", 42.5F);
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
    const std::string saved = Stored();
    Stop();

    Install();
    const auto& early = Service().GetValue("speed");
    EXPECT_EQ(early.Value(), 90) << "the record is not read yet";
    Service().SetValue("crowd", 3);
    EXPECT_EQ(Stored(), saved);

    auto steps = Container().ResolveAll<Quorbel::ICustomBootInitializable>();
    Engine::StableSortBy(steps, [](const auto& step) { return step->Priority(); });
    for (const auto& step : steps) {
        Finish(step->BootInitializeAsync());
    }
    EXPECT_EQ(early.Value(), 12) << "whoever read early watches the loaded value";
    EXPECT_EQ(Value("crowd"), 6);
}

TEST_F(GlobalParameters, AnUnreadableRecordStartsFromTheInitialValues)
{
    Preferences().committed["GlobalParams"] = R"({"Parameters":"broken"})";
    Boot();
    EXPECT_EQ(Value("speed"), 90);
    EXPECT_EQ(Stored(), R"({"Parameters":[{"Param":"speed","Val":90.0},{"Param":"crowd","Val":5.0}],)"
                        R"("ScheduledActions":[]})");
}

TEST_F(GlobalParameters, ATemporaryChangeTakesBackWhatALimitLetItApply)
{
    Boot();
    EXPECT_TRUE(Service().IncreaseFor("speed", 20, 10s, "rush", {}));
    EXPECT_EQ(Value("speed"), 100);
    EXPECT_TRUE(Service().DecreaseFor("crowd", 8, 20s, "calm", {}));
    EXPECT_EQ(Value("crowd"), 0);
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
    EXPECT_FALSE(Service().DecreaseFor("speed", 1, 10s, "party", {}));
    EXPECT_EQ(Value("crowd"), 6);
    EXPECT_EQ(Value("speed"), 90);
    EXPECT_THAT(Logged(), Contains(HasSubstr("Timer for party is already active! The value of speed was not "
                                             "affected and stays 90!")));

    RunFor(11s);
    EXPECT_EQ(Value("crowd"), 5);
    EXPECT_FALSE(Service().IncreaseFor("crowd", 1, 10s, "party", {})) << "during the cool-down";
    RunFor(30s);
    EXPECT_TRUE(Service().IncreaseFor("crowd", 1, 10s, "party", {}));
    EXPECT_EQ(Value("crowd"), 6);
}

TEST_F(GlobalParameters, AChangeAndItsReverseAreStoredTogether)
{
    Boot();
    Service().IncreaseFor("speed", 20, 1h, "rush", 5min);
    EXPECT_THAT(Stored(), HasSubstr(R"({"Param":"speed","Val":100.0})"));
    EXPECT_THAT(Stored(), HasSubstr(R"({"TimerId":"rush",)"));
    EXPECT_THAT(Stored(), HasSubstr(R"("Type":2,"ParamName":"speed","ActionArg":10.0,)"));
}

// The span ends while the game is dead, at each point of the timer's life; the value is back after the next start.
TEST_F(GlobalParameters, ATemporaryChangeIsUndoneAfterAKill)
{
    struct Case {
        std::string what;
        TimeSpan closed;
        TimeSpan runAfterwards;
    };
    const std::vector<Case> cases = {
        {"the span is still running", 20s, 50s},
        {"the span ended while closed", 2min, 0s},
        {"the cool-down was running", 3min, 0s},
        {"the cool-down ended too", 1h, 0s},
    };
    for (const Case& each : cases) {
        Stop();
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
        EXPECT_EQ(Value("speed"), 90) << each.what;
        EXPECT_THAT(Stored(), HasSubstr(R"("ScheduledActions":[])")) << each.what;
        RunFrames();
        App().Kill();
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

} // namespace
} // namespace Testing
