/*
 * Runs timer sequences on simulated time and checks what their observers hear, what is stored, and
 * what a later boot makes of the stored text. Start, stop and remove requests go into a queue that
 * a pass of the refresher works off, so many tests let frames or time run between a request and
 * its check. Stored sequences are resumed by the clock, which is why most expected times are
 * worked out from a start time and not from the moment a pass ran. The last test checks by itself
 * how the refresher works out its sleep.
 */
#include "services/time/timekeeping.hpp"
#include "support/service_test.hpp"

namespace Testing {
namespace {

using namespace Quorbel::TimeServices;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Timers : public ServiceTest {
protected:
    Timers() : ServiceTest("Timers, TimeService", "{type: TimeServiceInstaller}") {}

    // Looked up at each call, so no test has to carry a reference from one boot over to the next.
    static ITimeService& Service() { return Resolve<ITimeService>(); }

    /// Notes what the observers of an id hear, in whole seconds; a start is counted from this call.
    void Listen(const std::string& id)
    {
        // Rounding to whole seconds hides the small delay between the due time and the frame that
        // notices it.
        const auto note = [this](std::string_view kind, int index, Seconds span) {
            _heard.push_back(fmt::format("{} {} {:.0f}", kind, index, span.count()));
        };
        _listeners.push_back(Service().SubscribeOnStart(
            id, [note, origin = Time::Now()](int index, DateTime time) { note("start", index, time - origin); }));
        _listeners.push_back(Service().SubscribeOnRefresh(
            id, [note](int index, TimeSpan elapsed, TimeSpan) { note("refresh", index, elapsed); }));
        _listeners.push_back(Service().SubscribeOnTimeOut(
            id, [note](int index, TimeSpan elapsed, int) { note("time-out", index, elapsed); }));
    }

    // Empties the list as well, so each check sees only what was heard since the one before.
    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

private:
    std::vector<std::string> _heard;
    // Declared after the notes and so destroyed before them: the subscriptions end while the list
    // they write to still exists.
    std::vector<Subscription> _listeners;
};

TEST_F(Timers, ASequenceRunsItsTimersInTurnAndStopsAtItsExactEnd)
{
    Boot();
    Listen("boost");
    const DateTime start = Time::Now();
    // Each pair is a refresh period and a duration: 2 s with a refresh every second, then 5 s with
    // one every 2 seconds.
    Service().StartTimers("boost", {{1s, 2s}, {2s, 5s}}, false);
    EXPECT_EQ(Service().GetActiveTimerIndex("boost"), 0) << "the first request runs the first pass";
    // Index 5 lies beyond the two timers, and the answer is that of the last one.
    EXPECT_EQ(Service().GetTimerData("boost", 5)->EndTime(), start + 5s) << "the last duration from the current start";

    // The first timer ends at 2 s, where its last refresh comes before its time-out. The second
    // starts at that instant and counts its elapsed time from zero.
    RunFor(2500ms);
    EXPECT_THAT(TakeHeard(),
                ElementsAre("start 0 0", "refresh 0 1", "refresh 0 2", "time-out 0 2", "start 1 2", "refresh 1 0"));
    EXPECT_EQ(Service().GetActiveTimerIndex("boost"), 1);

    RunFor(10s);
    // The end at 5 s is no multiple of the 2 s period, so the time-out must come on its own and
    // not wait for a refresh at 6 s. The whole sequence stops at 2 + 5 = 7 s.
    EXPECT_THAT(TakeHeard(), ElementsAre("refresh 1 2", "refresh 1 4", "time-out 1 5"));
    EXPECT_FALSE(Service().IsActive("boost"));
    EXPECT_EQ(Service().GetTimerData("boost")->StoppedAt, start + 7s);
    EXPECT_EQ(Service().GetTimerData("boost")->TimeLeft(), 0s);
}

TEST_F(Timers, RequestsWaitForAPassAndOnlyAStartBringsItForward)
{
    Boot();
    // The first request runs a pass at once. Using it up on another id makes the requests for "a"
    // wait in the queue.
    Service().StartTimer("other", 10s, std::nullopt, false);
    Listen("a");
    Service().StartTimer("a", 10s, std::nullopt, false);
    // Differs from the first request in period, duration and persistence, so the later checks show
    // which of the two was kept.
    Service().StartTimer("a", 1s, 1s, true);
    EXPECT_FALSE(Service().IsActive("a"));
    RunFrames();
    EXPECT_TRUE(Service().IsActive("a"));
    EXPECT_FALSE(Service().IsPersistent("a"));
    EXPECT_THAT(Logged(), Contains("Timer with the same ID: a was found running. New timer was not added."));

    RunFor(11s);
    // Requested at about 11 s, while the next refresh is due at 20 s. The timer is therefore still
    // active at 16 s and stopped by 21 s, but the recorded stop is the moment of the request.
    const DateTime stop = Time::Now();
    Service().StopTimer("a");
    Service().RemoveTimer("other");
    // Queued behind the removal, so by its turn the timer is gone and the request only leaves a
    // log line.
    Service().StopTimer("other");
    RunFor(5s);
    EXPECT_TRUE(Service().IsActive("a"));
    RunFor(5s);
    EXPECT_EQ(Service().GetActiveTimerIndex("a"), -1);
    EXPECT_EQ(Service().GetTimerData("a")->StoppedAt, stop);
    EXPECT_FALSE(Service().GetTimerData("other"));
    EXPECT_THAT(Logged(), Contains("Timer other was not found. Nothing to stop."));
    EXPECT_THAT(TakeHeard(), ElementsAre("start 0 0", "refresh 0 10"));

    // Begins a minute in the past, so the first refresh, one period later, reports 61 seconds.
    Service().StartTimer("a", TimerData(Time::Now() - 1min, 1s, 2min, false));
    RunFrames();
    EXPECT_FALSE(Service().GetTimerData("a")->LastTimeRefreshed) << "nothing is inherited from the stopped sequence";
    RunFor(1100ms);
    EXPECT_THAT(TakeHeard(), ElementsAre("refresh 0 61")) << "a start in the past is not announced";
}

TEST_F(Timers, BadRequestsAreRefused)
{
    Install();
    EXPECT_EQ(ErrorOf([] { Service().StopTimer("a"); }), "The service is not initialized properly!");
    Boot();
    EXPECT_THROW(Service().StartTimers("a", {}, false), std::invalid_argument);
    EXPECT_THROW(Service().StartTimer("a", -1s, 1s, false), std::invalid_argument);
    // The index in the message counts from 0 and names the timer with the zero period. The valid
    // timer before it is not started either: a sequence is refused as a whole.
    EXPECT_THAT(ErrorOf([] { Service().StartTimers("a", {{1s, 1s}, {0s, 1s}}, false); }), StartsWith("Timer 1 in a "));
    RunFrames();
    EXPECT_FALSE(Service().GetTimerData("a"));
}

TEST_F(Timers, AnObserverMayThrowOrRestartItsTimer)
{
    Boot();
    // Subscribed first, so its exception would keep the restart from happening if it ended the
    // round of observers. Time-outs at 2 s and 4 s give two exceptions.
    const auto faulty = Service().SubscribeOnTimeOut("a", [](auto...) { throw std::runtime_error("oops"); });
    const auto again = Service().SubscribeOnTimeOut("a", [](auto...) { Service().StartTimer("a", 1s, 2s, false); });
    Service().StartTimer("a", 1s, 2s, false);
    RunFor(4500ms);
    EXPECT_THAT(TakeUnhandled(), ElementsAre("oops", "oops"));
}

TEST_F(Timers, AfterAnHourAwayEachPersistentSequenceIsWhereTheClockPutsIt)
{
    Boot();
    const DateTime start = Time::Now();
    // The two durations add up to ten minutes, so this sequence ends while the application is
    // away. The next one is then in its second timer, which began at ten minutes and lasts two
    // hours.
    Service().StartTimers("over", {{1s, 4min}, {1s, 6min}}, true);
    Service().StartTimers("cooling", {{1s, 10min}, {1s, 2h}}, true);
    Service().StartTimer("fleeting", 1s, 2h, false);
    RunFor(3s);

    ReopenAfter(1h);
    EXPECT_FALSE(Service().IsActive("over"));
    EXPECT_FALSE(Service().GetTimerData("over")->StoppedAt) << "the stop waits for the next pass";
    EXPECT_EQ(Service().GetActiveTimerIndex("cooling"), 1);
    EXPECT_EQ(Service().GetTimerData("cooling")->StartTime, start + 10min);
    EXPECT_FALSE(Service().GetTimerData("fleeting"));
    RunFor(1100ms);
    // The recorded stop is the calculated end, not the time nearly an hour later when the pass
    // noticed it.
    EXPECT_EQ(Service().GetTimerData("over")->StoppedAt, start + 10min);

    Service().RemoveTimer("over");
    Service().RemoveTimer("cooling");
    // The removals need a pass before the loss of focus, otherwise this would not test what a pass
    // leaves behind.
    RunFor(1100ms);
    App().SetFocused(false);
    EXPECT_EQ(Preferences().committed["Timers"], "[]");
}

TEST_F(Timers, RequestsStillInTheQueueOutlastAQuitAndAKill)
{
    for (const auto end : {&Engine::Application::Quit, &Engine::Application::Kill}) {
        // Both ways of ending must start from empty preferences, or the second round would find
        // the sequences of the first.
        Stop();
        Preferences().committed.clear();
        Boot();
        // With periods of a minute no refresh is due within the next second, so the requests below
        // are still queued when the application ends.
        Service().StartTimers("stopped", {{1min, 1h}, {1min, 1h}}, true);
        Service().StartTimer("removed", 1min, 1h, true);
        Service().StartTimer("replaced", 1min, 1h, true);
        RunFor(1s);

        const DateTime asked = Time::Now();
        Service().StopTimer("stopped");
        Service().RemoveTimer("removed");
        Service().StopTimer("replaced");
        // The stop queued before it clears the way for this request. The one after it finds the
        // timer running and is refused, so the end is two hours away and not three.
        Service().StartTimer("replaced", 1min, 2h, true);
        Service().StartTimer("replaced", 1min, 3h, true);
        App().HandleEvents();
        (App().*end)();

        Boot();
        EXPECT_FALSE(Service().IsActive("stopped"));
        EXPECT_EQ(Service().GetTimerData("stopped").value().StoppedAt, asked);
        EXPECT_FALSE(Service().GetTimerData("removed"));
        EXPECT_EQ(Service().GetTimerData("replaced").value().EndTime(), asked + 2h);
    }
}

TEST_F(Timers, AKillNeverBringsBackARefreshOrATimeOutThatWasHeard)
{
    Boot();
    Service().StartTimer("energy", 2s, std::nullopt, true);
    // Refreshes fall at 2 s and 4 s, so the kill comes a second after the last one, which must
    // already be stored.
    RunFor(5s);
    const DateTime lastRefresh = Service().GetTimerData("energy")->LastTimeRefreshed.value();
    App().Kill();
    Boot();
    EXPECT_EQ(Service().GetTimerData("energy").value().LastTimeRefreshed, lastRefresh);

    Service().StartTimers("boost", {{1s, 1s}, {1s, 1h}}, true);
    // Ends the wait as soon as the second timer is active, so the kill leaves hardly any time for
    // a later write.
    RunUntil([] { return Service().GetActiveTimerIndex("boost") == 1; });
    App().Kill();
    EXPECT_THAT(Preferences().committed["Timers"], testing::HasSubstr(R"("CurrentTimer":1)"));
}

TEST_F(Timers, AServiceMadeByHandFollowsItsProviderAndMayGoWhileItRuns)
{
    struct StillClock final : INowProvider {
        // Moves only when the test changes it, while frames go on running. That separates the time
        // the timers measure from the time the refresher sleeps.
        DateTime now = DateTime::Utc(std::chrono::sys_days(std::chrono::year(2040) / 1 / 1));
        DateTime Now() const override { return now; }
    };
    const auto clock = std::make_shared<StillClock>();
    // This and the handle below are declared outside the block, so they outlive the service and
    // the action would still have somewhere to write.
    TimeSpan elapsed{};
    Subscription periodic;
    {
        TimeService service({}, {}, "TimeService", "Timers", clock);
        EXPECT_EQ(service.Priority(), 0);
        Finish(service.BootInitializeAsync());
        EXPECT_THAT(Logged(), Contains(StartsWith("Save service is undefined!")));
        periodic = service.DoEachTime([&](int, TimeSpan span) { elapsed = span; }, 1s, false);
        service.StartTimer("brief", 1s, 1s, false);
        service.StartTimer("kept", 1s, std::nullopt, true);
        RunFor(3s);
        // Three seconds of frames do not end a timer of one second, because the provider's clock
        // has not moved.
        EXPECT_TRUE(service.IsActive("brief"));

        clock->now = clock->now + 1min;
        RunFor(2s);
        EXPECT_FALSE(service.IsActive("brief"));

        std::vector<TimerSequence> sequences;
        service.GetTimerSequences(sequences, false);
        // Passing false returns the ended sequence too; passing true to the call below returns the
        // running timer alone.
        EXPECT_EQ(sequences.size(), 2U);
        std::vector<TimerData> timers;
        service.GetTimerData(timers, true);
        ASSERT_EQ(timers.size(), 1U);
        EXPECT_EQ(timers[0].ToString(), "(*): 2040-01-01T00:00:00Z / 00:00:01 / Eternal. Elapsed 00:01:00. Active. "
                                        "Last time refreshed 2040-01-01T00:00:01Z.  ");
    }
    // With the service gone, this second minute must not reach the action, which would otherwise
    // report two minutes.
    clock->now = clock->now + 1min;
    RunFor(2s);
    EXPECT_EQ(elapsed, 1min);
    EXPECT_THAT(Logged(), Contains("Stopping timers refresher.."));
}

TEST_F(Timers, AResumedTimerKeepsThePhaseOfItsRefreshes)
{
    Boot();
    Service().StartTimer("energy", 5s, std::nullopt, true);
    RunFor(12s);
    const auto lastRefresh = Service().GetTimerData("energy")->LastTimeRefreshed;

    ReopenAfter(1h);
    Listen("energy");
    EXPECT_EQ(Service().GetTimerData("energy")->LastTimeRefreshed, lastRefresh.value());
    // Twelve seconds and an hour make 3612 s, and the next multiple of the 5 s period is 3615. The
    // refresh is thus due 3 s after the return: silent at 2.9, heard by 3.1.
    RunFor(2900ms);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    RunFor(200ms);
    EXPECT_THAT(TakeHeard(), ElementsAre(StartsWith("refresh")));
}

TEST_F(Timers, OddStoredSequencesAreMendedOrDroppedAndTheRestRun)
{
    const auto stored = [](std::string_view id, int current, std::string_view timer) {
        return fmt::format(R"({{"Id":"{}","StartTime":"2030-01-07T09:00:00+00:00","Timers":[{}],"CurrentTimer":{},)"
                           R"("Persistent":true}})",
                           id, timer, current);
    };
    // A tenth of a millisecond short of its period. The braces need no doubling, since this text
    // is an argument and not a format string.
    const char* justDue = R"({"TimeElapsed":"00:00:00.9999","RefreshPeriod":"00:00:01"})";
    // A sequence without timers and one whose timer has no period are dropped. A negative index is
    // mended to 0. Index 1 with a single timer means that the sequence has run to its end.
    Preferences().committed["Timers"] =
        fmt::format("[{},{},{},{},{}]", stored("empty", 0, ""), stored("no period", 0, "{}"), stored("due", 0, justDue),
                    stored("negative", -3, justDue),
                    stored("finished", 1, R"({"Duration":"00:10:00","RefreshPeriod":"00:00:01"})"));
    Boot();
    EXPECT_FALSE(Service().GetTimerData("empty"));
    EXPECT_FALSE(Service().GetTimerData("no period"));
    EXPECT_EQ(Service().GetActiveTimerIndex("negative"), 0);

    // Clears away the running sequences, so that the stored text holds the finished one alone.
    Service().RemoveTimer("due");
    Service().RemoveTimer("negative");
    RunFor(2s);
    App().SetFocused(false);
    // The missing fields are filled in from the start and the duration: 09:00 plus ten minutes
    // gives the stop at 09:10, with all the time elapsed and none left.
    EXPECT_EQ(Preferences().committed["Timers"],
              "[" +
                  stored("finished", 1,
                         R"({"Duration":"00:10:00","TimeElapsed":"00:10:00","RefreshPeriod":"00:00:01",)"
                         R"("LastTimeRefreshed":null,"StoppedAt":"2030-01-07T09:10:00+00:00",)"
                         R"("PreviouslyActivatedAt":null,"LastTimeDeactivated":null,"TimeLeft":"00:00:00"})") +
                  "]");
}

TEST_F(Timers, StoredTimersResumeWhateverTheServiceRecordHolds)
{
    // No record, an unreadable one, and one whose times lie before the start of the stored
    // sequence.
    const std::optional<std::string> serviceRecords[] = {
        std::nullopt,
        "not json",
        R"({"LastTimeOnline":"2030-01-07T08:00:00+00:00","PreviouslyStartedAt":"2030-01-07T07:00:00+00:00"})",
    };
    for (const auto& record : serviceRecords) {
        SCOPED_TRACE(record.value_or("none"));
        if (record) {
            Preferences().Write("TimeService", *record);
        } else {
            Preferences().Erase("TimeService");
        }
        // Written anew in each round, so a run never starts from what the one before it stored.
        Preferences().Write(
            "Timers",
            R"([{"Id":"kept","StartTime":"2030-01-07T09:00:00+00:00","Timers":[{"RefreshPeriod":"00:00:01"}],)"
            R"("Persistent":true}])");
        Boot();
        EXPECT_TRUE(Service().IsActive("kept"));
    }
}

TEST_F(Timers, ASequenceThatWouldEndOutsideTheCalendarIsDroppedAndTheRestOutlastRestarts)
{
    const auto stored = [](std::string_view id, std::string_view timers) {
        return fmt::format(R"({{"Id":"{}","StartTime":"2030-01-07T09:00:00+00:00","Timers":[{}],"Persistent":true}})",
                           id, timers);
    };
    // Over ten million days, or some 29000 years. As a duration it is too long, but as the period
    // of an endless timer it is accepted, since no end has to be worked out.
    const std::string longest = "10675199.02:48:05.4775807";
    const auto timer = [](std::string_view duration, std::string_view period) {
        // The duration is pasted without quotes, so that null can be passed; a caller adds the
        // quotes for a real one.
        return fmt::format(R"({{"Duration":{},"RefreshPeriod":"{}"}})", duration, period);
    };
    // 2000000 days are about 5476 years. Two such timers in a row would end around the year 12980,
    // so it is the sum that has to be checked.
    const std::string inTurn = timer(R"("2000000.00:00:00")", "00:00:01");
    Preferences().committed["Timers"] = "[" + stored("kept", timer("null", "00:00:01")) + "," +
                                        stored("slow", timer("null", longest)) + "," +
                                        stored("longest", timer('"' + longest + '"', "00:00:01")) + "," +
                                        stored("earliest", timer("\"-" + longest + '"', "00:00:01")) + "," +
                                        stored("in turn", inTurn + "," + inTurn) + "]";
    // Later rounds load what the earlier ones stored, which shows that dropping a sequence does
    // not harm the others in the stored text.
    for (int run = 0; run < 3; ++run) {
        Boot();
        RunFor(2s);
        EXPECT_TRUE(Service().IsActive("kept")) << run;
        EXPECT_TRUE(Service().IsActive("slow")) << run;
        for (const char* dropped : {"longest", "earliest", "in turn"}) {
            EXPECT_FALSE(Service().GetTimerData(dropped)) << dropped;
        }
    }
    for (const char* dropped : {"longest", "earliest", "in turn"}) {
        EXPECT_THAT(Logged(), Contains(AllOf(HasSubstr(fmt::format("Timer {} from", dropped)),
                                             HasSubstr("ends outside the calendar"))));
    }
}

TEST_F(Timers, LeavingBeforeTheTimersAreLoadedKeepsThem)
{
    Boot();
    Service().StartTimer("a", 1s, 1h, true);
    // Leaves boot before the timers are loaded. Losing focus now must not write the still empty
    // list over the stored one.
    Boot(5);
    ASSERT_FALSE(Service().IsActive("a"));
    App().SetFocused(false);
    Boot();
    EXPECT_TRUE(Service().IsActive("a"));
}

TEST_F(Timers, APeriodicActionSurvivesItsFaultsAndEndsWithItsHandle)
{
    Install();
    std::vector<std::string> calls;
    Subscription handle;
    // With true as the last argument the first call comes at once, before the handle has been
    // assigned. The action therefore disposes of it only at counter 2, when it holds the
    // subscription.
    handle = Service().DoEachTime(
        [&](int counter, Seconds elapsed) {
            calls.push_back(fmt::format("{} at {:.1f}", counter, elapsed.count()));
            if (counter == 2) {
                handle.Dispose();
            } else {
                throw std::runtime_error("oops");
            }
        },
        1s, true);
    EXPECT_THAT(calls, ElementsAre("0 at 0.0"));
    RunFor(5s);
    EXPECT_THAT(calls, ElementsAre("0 at 0.0", "1 at 1.0", "2 at 2.0"));
    // From counters 0 and 1: an exception does not end the action, not even one in the immediate
    // call.
    EXPECT_THAT(TakeUnhandled(), ElementsAre("oops", "oops"));
}

TEST_F(Timers, NewDayComesAMinuteAfterBootAndAfterLocalMidnight)
{
    Clock().offset = 3h;
    Boot();
    std::vector<std::string> days;
    const auto watch =
        Service().NewDay().Subscribe([&](DateTime day) { days.push_back(Engine::Json::FormatDateTime(day)); });
    RunFor(121s);
    // Moves the clock without running frames, so the new day is noticed only during the minute
    // that follows.
    Clock().now += 11h;
    RunFor(60s);
    EXPECT_THAT(days, ElementsAre("2030-01-07T00:00:00+03:00", "2030-01-08T00:00:00+03:00"));
}

TEST(RefresherSleep, DividesEveryPeriodAndNapsOnce)
{
    // Periods count in whole milliseconds: 400 us rounds to 0 and leaves the other period as it
    // is, while 300 us and 700 us round to 0 and 1.
    EXPECT_EQ(MinRefreshPeriod(400us, 1s), 1s);
    EXPECT_EQ(MinRefreshPeriod(300us, 700us), 1ms);

    RefresherSleep sleep;
    sleep.AddTimer(5min, true);
    EXPECT_EQ(sleep.Length(), 5min);
    sleep.AddTimer(1500ms, false);
    // The sleep is now the common divisor of 5 min, 1500 ms and 1000 ms, which is 500 ms.
    sleep.AddTimer(1s, false);
    sleep.UpdateNapTime(700ms);
    sleep.UpdateNapTime(300ms);
    sleep.UpdateNapTime(200ms);
    // 100 ms is the common divisor of the three nap times; taking the shortest would give 200 ms.
    EXPECT_EQ(sleep.Length(), 100ms);
    // The nap counts for one sleep only. Passing true returns to the 500 ms of the timers, and
    // passing false forgets them too, leaving 30 seconds.
    sleep.EndSleep(true);
    EXPECT_EQ(sleep.Length(), 500ms);
    sleep.EndSleep(false);
    EXPECT_EQ(sleep.Length(), 30s);
}

} // namespace
} // namespace Testing
