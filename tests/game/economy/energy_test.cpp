/*
 * Tests how energy comes back over time, both in a running game and while it is closed. Each case
 * launches the game, moves the clock or runs it, and compares the amount with a share of one unit
 * per five minutes. Stored time must be credited once only, through kills, restarts and clocks set
 * back or forward. The last test covers just the countdown text and needs no game.
 */
#include "game/economy/resources/energy_service.hpp"
#include "game/economy/resources/view/energy_restoration_timer_widget.hpp"
#include "services/time/time_service.hpp"
#include "support/service_test.hpp"

namespace Testing {
namespace {

using Quorbel::ITimeService;
using Quorbel::Rerudar::FormatEnergyCountdown;
using Quorbel::Rerudar::IEnergyService;

constexpr const char* TimerId = "Energy Restoration Timer";
// A launch takes a few seconds of the clock, which restore their share too.
constexpr double Slack = 0.03;

class Energy : public ServiceTest {
protected:
    // Energy starts at 5 of at most 10 and gains one unit in five minutes, so a minute is worth
    // 0.2. The running timer refreshes once a second.
    Energy()
        : ServiceTest("Timers, TimeService, Energy", R"({type: TimeServiceInstaller},
            {type: EnergyServiceScriptableInstaller, _energyInitValue: 5, _energyMaxValue: 10,
             _restorationSingleUnitPeriod: {_minutes: 5}, _timerRefreshPeriod: {_seconds: 1}})")
    {}

    static IEnergyService& Service() { return Resolve<IEnergyService>(); }
    static double Value() { return Service().Value().Value(); }

    /// Boots and lets the restoration timer start, so that it is stored.
    void Launch()
    {
        Boot();
        RunFrames();
    }
};

TEST_F(Energy, TheTimeAwayIsRestoredWithItsFractions)
{
    Launch();
    ReopenAfter(12min);
    // 5 + 12 / 5 = 7.4; the 0.4 of a unit must not be lost.
    EXPECT_NEAR(Value(), 7.4, Slack);

    // The countdown begins with a whole period after a boot, whatever fraction was restored.
    EXPECT_EQ(Service().RestorationTimer().Value(), 5min);
    // The extra second makes sure that a refresh falls after the full five minutes.
    RunFor(5min + 1s);
    EXPECT_NEAR(Value(), 8.4, Slack) << "the first refresh after the boot brings only the time since the boot";

    ReopenAfter(24h);
    EXPECT_EQ(Value(), 10.0) << "clamped to the maximum";
}

TEST_F(Energy, TheTimeAwayIsCreditedOnceAcrossKillsAndQuickRestarts)
{
    Launch();
    App().Kill();
    Clock().now += 12min;
    Launch();
    EXPECT_NEAR(Value(), 7.4, Slack);

    App().Kill();
    // Killed straight after the credit and started again with the clock unmoved: paying the 12
    // minutes twice would give 9.8.
    Launch();
    EXPECT_NEAR(Value(), 7.4, Slack) << "before the timer's next refresh was stored";
    ReopenAfter(0s);
    EXPECT_NEAR(Value(), 7.4, Slack);

    App().Kill();
    Clock().now += 1min;
    Launch();
    EXPECT_NEAR(Value(), 7.6, Slack);
}

TEST_F(Energy, AStoredAmountThatIsNoNumberOrOutOfRangeBecomesOneThatIs)
{
    const struct {
        const char* stored;
        double value;
    } cases[] = {{R"("NaN")", 5.0}, {R"("Infinity")", 10.0}, {R"("-Infinity")", 0.0}, {"-1", 0.0}, {"1e308", 10.0}};
    // NaN has no place in the range and becomes the initial amount; everything else goes to the
    // nearer end.
    for (const auto& [stored, value] : cases) {
        SCOPED_TRACE(stored);
        // The doubled braces are how fmt writes single ones, and the quotes are part of the value,
        // so the first record is {"EnergyAmount":"NaN"}.
        Preferences().committed["Energy"] = fmt::format(R"({{"EnergyAmount":{}}})", stored);
        Launch();
        EXPECT_EQ(Value(), value);
        Service().Increase(1.0);
        // The replaced amount must also work in further sums: 0 becomes 1, while 10 stays 10.
        EXPECT_EQ(Value(), std::min(value + 1.0, 10.0));
        Stop();
    }
}

TEST_F(Energy, AClockSetBackTakesNothing)
{
    Launch();
    Stop();
    Clock().now -= 2h;
    Launch();
    EXPECT_EQ(Value(), 5.0);
    RunFor(5min + 1s);
    EXPECT_EQ(Value(), 5.0) << "nor does the time until the clock is back where it was";
    // With the 5 minutes above, the clock has now run 2 h 5 min since it was set back 2 h. Only
    // the 5 minutes past the old moment count, which is one unit.
    RunFor(2h);
    EXPECT_NEAR(Value(), 6.0, Slack) << "and restoring goes on from there";
}

// Paid for a while, then a year back and a year forward again: only the time that passed beyond the paid moment is
// restored, whether the clock moves while the game is open or while it is closed.
TEST_F(Energy, AClockSetBackAndForwardAgainPaysNoTimeTwice)
{
    const struct {
        const char* name;
        bool backWhileOpen;
        bool forwardWhileOpen;
    } cases[] = {{"closed", false, false},
                 {"open", true, true},
                 {"back open, forward closed", true, false},
                 {"back closed, forward open", false, true}};
    // The same length is taken away and given back, so only the time run in between can remain as
    // a gain.
    const auto year = std::chrono::days(365);
    for (const auto& [name, backWhileOpen, forwardWhileOpen] : cases) {
        SCOPED_TRACE(name);
        Launch();
        ReopenAfter(12min);
        RunFrames();
        EXPECT_NEAR(Value(), 7.4, Slack);

        if (!backWhileOpen) {
            Stop();
        }
        Clock().now -= year;
        if (!backWhileOpen) {
            Launch();
        }
        // Earns nothing yet, but once the year is added again the clock stands these five minutes
        // past the paid moment: 7.4 + 1 = 8.4.
        RunFor(5min + 1s);
        EXPECT_NEAR(Value(), 7.4, Slack) << "nothing while the clock is behind";

        if (!forwardWhileOpen) {
            Stop();
        }
        Clock().now += year;
        if (!forwardWhileOpen) {
            Launch();
        }
        RunFor(1s);
        // A restart at that moment counts whatever the running timer has not refreshed yet.
        ReopenAfter(0s);
        // Twice the tolerance, as a case goes through several launches that each take a little
        // time.
        EXPECT_NEAR(Value(), 8.4, 2 * Slack) << "the five minutes beyond the paid moment, and the launches, once";
        Stop();
        // The next case must start from the initial 5 again. The store is emptied after the stop,
        // so that nothing running can write to it.
        Preferences().committed.clear();
    }
}

TEST_F(Energy, RestoresExactlyWhileBelowTheMaximum)
{
    Launch();
    EXPECT_EQ(Service().RestorationTimer().Value(), 5min);
    RunFor(61s);
    EXPECT_EQ(Service().RestorationTimer().Value(), 3min + 59s);

    EXPECT_EQ(Service().Increase(20), 10.0);
    // At the maximum there is nothing to wait for: the countdown is zero and the timer no longer
    // runs.
    EXPECT_EQ(Service().RestorationTimer().Value(), TimeSpan::zero());
    RunFor(10min);
    EXPECT_FALSE(Resolve<ITimeService>().IsActive(TimerId));
    EXPECT_EQ(Value(), 10.0);

    EXPECT_EQ(Service().Decrease(1), 9.0);
    EXPECT_EQ(Service().RestorationTimer().Value(), 5min) << "the countdown starts from a whole period";
    // The countdown is right at once, but the timer itself is checked only after frames have run.
    RunFrames();
    EXPECT_TRUE(Resolve<ITimeService>().IsActive(TimerId));
    RunFor(5min + 1s);
    EXPECT_NEAR(Value(), 10.0, Slack);
    // Taking 15 from about 10 leaves zero, not a debt.
    EXPECT_EQ(Service().Decrease(15), 0.0);
}

// Halves go to the even second: 58.5 s shows 58, 59.5 s becomes 60 and carries into the minutes.
// 999 ms still shows zero. Minutes run on past 59 without hours, and a negative rest shows as
// zero.
TEST(EnergyCountdown, ShowsWholeMinutesAndSecondsRoundedToEven)
{
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::zero(), "00:00"}, {999ms, "00:00"},          {1s, "00:01"},    {58500ms, "00:58"},
        {59500ms, "01:00"},          {4min + 59600ms, "05:00"}, {90min, "90:00"}, {-5s, "00:00"},
    };
    for (const auto& [left, text] : cases) {
        EXPECT_EQ(FormatEnergyCountdown(left), text) << Seconds(left).count();
    }
}

} // namespace
} // namespace Testing
