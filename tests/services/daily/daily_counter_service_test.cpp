/*
 * Counts events per day under string ids and checks when the counts are kept, cleared and saved.
 * Tests move a fake clock, reopen or kill the game and then read a counter or the stored record,
 * which holds a date and the list of counts. The date decides whether the counts still belong to
 * the current day.
 */
#include "services/daily/daily_counter_service.hpp"
#include "support/service_test.hpp"

namespace Testing {
namespace {

using Quorbel::IDailyCounterService;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class DailyCounters : public ServiceTest {
protected:
    DailyCounters() : ServiceTest("DailyCounters", "{type: TimeServiceInstaller}, {type: DailyCounterServiceInstaller}")
    {}

    static IDailyCounterService& Service() { return Resolve<IDailyCounterService>(); }
    static std::uint32_t Count(const std::string& id) { return Service().GetCounter(id).Value(); }
    std::string Stored() { return Preferences().Read("DailyCounters").value_or(""); }
};

TEST_F(DailyCounters, ComeBackOnTheSameLocalDayAndAreZeroOnTheNext)
{
    // The expected results place the clock's start at about 10:00 UTC, which the offset turns into
    // 15:00 local time. Eight hours later it is 23:00 on the same day. One more hour passes local
    // midnight, while the UTC date has not changed.
    Clock().offset = 5h;
    Boot();
    EXPECT_EQ(Service().Increase("gift"), 1U);
    EXPECT_EQ(Service().Increase("gift"), 2U);
    Service().Increase("advert");
    Service().Reset("advert");
    RunFrames();
    App().Kill();
    // A counter that was reset stays in the record with 0.
    EXPECT_THAT(Stored(), EndsWith(R"("Counters":[{"Item1":"gift","Item2":2},{"Item1":"advert","Item2":0}]})"));

    ReopenAfter(8h);
    EXPECT_EQ(Count("gift"), 2U);
    ReopenAfter(1h);
    EXPECT_EQ(Count("gift"), 0U);
}

TEST_F(DailyCounters, ObserversSeeZeroWithinAMinuteOfMidnight)
{
    Boot();
    Service().Increase("gift");
    std::vector<std::uint32_t> seen;
    const auto watch = Service().GetCounter("gift").Subscribe([&](std::uint32_t count) { seen.push_back(count); });
    Clock().now += 14h;
    // Just over a minute, enough for the periodic check to notice the new day without any call to
    // the service. The observer hears 1 on subscribing and 0 from the check.
    RunFor(61s);
    EXPECT_THAT(seen, ElementsAre(1, 0));
    EXPECT_THAT(Stored(), StartsWith(R"({"Date":"2030-01-08T)"));
}

TEST_F(DailyCounters, YesterdaysCountsNeverReachToday)
{
    Boot();
    Service().Increase("gift");
    Clock().now += 24h;
    // No frame has run since the clock moved, so the increase itself must notice the new day
    // before it counts.
    EXPECT_EQ(Service().Increase("gift"), 1U);

    Clock().now += 24h;
    Boot();
    EXPECT_EQ(Count("gift"), 0U) << "the save on quitting came before the periodic check";

    Service().Increase("gift");
    Service().Increase("advert");
    // Adds to one counter while another is being cleared. If the clearing of "advert" came after
    // this observer had run, its increase would be lost and the count would be 0.
    const auto watch = Service().GetCounter("gift").Changes().Subscribe([](auto) { Service().Increase("advert"); });
    Clock().now += 24h;
    EXPECT_EQ(Count("advert"), 1U) << "counted by an observer in the middle of the reset";
}

TEST_F(DailyCounters, ABootWritesTodaysKeptCountsAgainAndLeavesAnOldRecordAlone)
{
    const std::string counts = R"("Counters":[{"Item1":"gift","Item2":3}]})";
    const std::pair<std::string, bool> cases[] = {
        {R"({"Date":"2030-01-07T00:00:01Z",)" + counts, true},
        {R"({"Date":"2030-01-06T09:00:00Z",)" + counts, false},
    };
    for (const auto& [stored, kept] : cases) {
        SCOPED_TRACE(stored);
        Stop();
        Preferences().Write("DailyCounters", stored);
        Boot();
        RunFrames();
        if (kept) {
            // The counts are the same, so the difference lies in the date, which now carries the
            // time of this boot.
            EXPECT_NE(Stored(), stored);
            EXPECT_THAT(Stored(), AllOf(StartsWith(R"({"Date":"2030-01-07T)"), EndsWith(counts)));
        } else {
            EXPECT_EQ(Stored(), stored) << "nothing is counted yet";
        }
    }
}

// A limit reached today is not lifted by setting the clock back a year, while open or while closed, nor by setting it
// forward to today again; the next day starts again.
TEST_F(DailyCounters, StandWhenTheClockIsSetBackUntilItHasCaughtUp)
{
    constexpr auto Year = std::chrono::days(365);
    Boot();
    Service().Increase("gift");
    Service().Increase("gift");
    Clock().now -= Year;
    // The clock now shows the year before, but the periodic check must not take that for a new
    // day.
    RunFor(61s);
    EXPECT_EQ(Count("gift"), 2U);
    EXPECT_EQ(Service().Increase("gift"), 3U);

    ReopenAfter(1h);
    EXPECT_EQ(Count("gift"), 3U);
    EXPECT_THAT(Stored(), StartsWith(R"({"Date":"2030-01-07T)"));

    // Brings the clock back to the day on which the counts were made, so they still stand. The 24
    // hours after it lead to a day later than the stored one, and that clears them.
    ReopenAfter(Year);
    EXPECT_EQ(Count("gift"), 3U);
    ReopenAfter(24h);
    EXPECT_EQ(Count("gift"), 0U);
}

TEST_F(DailyCounters, AreUntouchedBeforeBootAndDoNotWrapAround)
{
    const std::string full = R"({"Date":"2030-01-07T09:00:00Z","Counters":[{"Item1":"gift","Item2":4294967295}]})";
    Preferences().committed["DailyCounters"] = full;
    // The boot stops before the counters are read. Increasing must fail, and losing the focus must
    // not replace the full record by an empty one.
    Boot(30);
    EXPECT_EQ(ErrorOf([] { Service().Increase("gift"); }), "The service is not initialized yet!");
    App().SetFocused(false);

    Boot();
    // The stored count is the largest a 32-bit unsigned number can hold. One more would wrap to 0,
    // so it stays where it is.
    EXPECT_EQ(Service().Increase("gift"), 4294967295U);
    EXPECT_THAT(Stored(), EndsWith(R"("Counters":[{"Item1":"gift","Item2":4294967295}]})"));
}

} // namespace
} // namespace Testing
