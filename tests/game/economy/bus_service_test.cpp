/*
 * Runs the bus service through a booted game: balances, tap levels, wall-clock timers, room build
 * numbers, income per room and the money labels. Most tests put records into the store, boot, act
 * through Bus() and then compare the stored JSON or boot again to see what lasted. Timer tests
 * move the clock by hand and run frames, because ends are told in a frame. Stored text is compared
 * exactly, so the order of keys and the form of numbers matter.
 */
#include "engine/ui/label.hpp"
#include "game/economy/money_view.hpp"
#include "game/economy/props_saves.hpp"
#include "support/economy_test.hpp"

#include <cmath>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BusServiceTest : public EconomyTest {
protected:
    // Puts starts as "+key" and ends as "-key" into one list, so that their order relative to each
    // other can be tested. Called after a boot, it hears nothing of what happened during that
    // boot.
    void Listen()
    {
        _started = Bus().OnTimerStarted().Subscribe([this](const std::string& key) { _heard.push_back("+" + key); });
        _ended = Bus().OnTimerEnded().Subscribe([this](const std::string& key) { _heard.push_back("-" + key); });
    }

    /// Moves the wall clock with no frames, as a pause does, and gives what was heard up to the frame after it.
    std::vector<std::string> HeardAfter(TimeSpan sleep)
    {
        Clock().now += sleep;
        RunFrames();
        // Hands over the list and leaves it empty, so each call reports only what came since the
        // call before.
        return std::exchange(_heard, {});
    }

private:
    std::vector<std::string> _heard;
    // Members are destroyed in reverse order, so both subscriptions go before the list their
    // callbacks write to.
    Subscription _started;
    Subscription _ended;
};

TEST_F(BusServiceTest, BalancesStayBetweenZeroAndTheCapAndAreSavedInOrder)
{
    Boot();
    Bus().AddCoins("Tickets", 499.5F);
    EXPECT_FALSE(Bus().IsCoinsAtMax("Tickets"));
    // 499.5 + 7 would be 506.5; the balance stops at the cap of 500.
    Bus().AddCoins("Tickets", 7);
    EXPECT_TRUE(Bus().IsCoinsAtMax("Tickets"));
    Bus().AddCoins("Gems", -3);
    Bus().AddCoins("Coins", 1.5F);
    // Adding NaN must change nothing: once in the balance, it would turn every later sum into NaN.
    Bus().AddCoins("Coins", NAN);
    EXPECT_EQ(Stored("BUS_Money"), R"({"Tickets":500.0,"Gems":0.0,"Coins":1.5})");

    // An infinite gain ends at 2^64, the largest balance. ForceCoins, unlike AddCoins, may pass
    // the cap, and reading the record back does not cut the 900 down to 500.
    Bus().AddCoins("Coins", INFINITY);
    Bus().ForceCoins("Tickets", 900);
    Boot();
    EXPECT_EQ(Bus().GetCurrentCoins("Coins"), 0x1p64F);
    EXPECT_EQ(Bus().GetCurrentCoins("Tickets"), 900);
}

TEST_F(BusServiceTest, PaysOnlyARealSumThatTheBalanceCovers)
{
    BootWith({{"BUS_Money", R"({"Coins":10.0,"Gems":-4.0,"Tickets":"NaN"})"}});
    EXPECT_EQ(Bus().GetCurrentCoins("Gems"), 0);
    EXPECT_EQ(Bus().GetCurrentCoins("Tickets"), 0);
    // One sum is more than the balance of 10, the others are negative or not finite. NaN is the
    // tricky one, as every ordered comparison with it is false.
    for (const float sum : {10.5F, -1.0F, NAN, INFINITY}) {
        EXPECT_FALSE(Bus().TrySellCoins("Coins", sum)) << sum;
    }
    // The whole balance may be spent. The sale writes the full record, so the zeros that replaced
    // the bad entries are stored too.
    EXPECT_TRUE(Bus().TrySellCoins("Coins", 10));
    EXPECT_EQ(Stored("BUS_Money"), R"({"Coins":0.0,"Gems":0.0,"Tickets":0.0})");

    // A currency not yet known refuses even a sum of zero. Asking for its balance makes it known,
    // after which the same sale succeeds, so the order of these three calls matters.
    EXPECT_FALSE(Bus().TrySellCoins("Unseen", 0));
    Bus().GetCurrentCoins("Unseen");
    EXPECT_TRUE(Bus().TrySellCoins("Unseen", 0));
}

TEST_F(BusServiceTest, TapLevelsStartAtOneAndLast)
{
    // The record is not JSON at all; the boot must get past it and a later level must still be
    // stored.
    BootWith({{"BUS_Click", "damaged"}});
    Bus().SetClick("Coins", 7);
    Boot();
    EXPECT_EQ(Bus().GetClick("Coins"), 7);
    EXPECT_EQ(Bus().GetClick("Gems"), 1);
}

TEST_F(BusServiceTest, TimersEndByTheWallClockInOrderAndOnlyWhileTheyHoldTheirKey)
{
    Boot();
    Listen();
    Bus().SetTimer("late", Time::Now(), 90s);
    Bus().SetTimer("early", Time::Now(), 5s);
    // Setting a running timer again replaces it: two starts are heard, but only one end, counted
    // from the second start.
    Bus().SetTimer("early", Time::Now(), 60s);
    // A timer without length starts and ends within the same frames.
    Bus().SetTimer("over", Time::Now(), 0s);
    const auto late = Bus().GetTimerData("late");
    EXPECT_THAT(HeardAfter(45s), ElementsAre("+late", "+early", "+early", "+over", "-over"));
    EXPECT_FALSE(Bus().TimerIsContinuing("over"));
    // 45 of 90 seconds have passed. The tolerance covers the time taken by the frames.
    EXPECT_NEAR(late->Progress(), 0.5, 0.01);

    // Both timers ran out during the same sleep, yet they end by their end times, 60 s before 90
    // s, and not in the order they were set.
    EXPECT_THAT(HeardAfter(1h), ElementsAre("-early", "-late"));
    // The data fetched before the sleep still follows its timer after the end.
    EXPECT_FALSE(late->IsActive);
    EXPECT_THAT(HeardAfter(1h), IsEmpty());
}

TEST_F(BusServiceTest, AListenerMayRestartTheTimerThatEnded)
{
    Boot();
    Listen();
    // Subscribed after Listen, so the end is noted before the start that this listener causes.
    const Subscription restart =
        Bus().OnTimerEnded().Subscribe([](const std::string& key) { Bus().SetTimer(key, Time::Now(), 20s); });
    Bus().SetTimer("bank", Time::Now(), 20s);
    // An hour holds 180 periods of 20 s, but only one end is heard, because the restart counts
    // from the present time.
    EXPECT_THAT(HeardAfter(1h), ElementsAre("+bank", "-bank", "+bank"));
    EXPECT_TRUE(Bus().TimerIsContinuing("bank"));
    EXPECT_THAT(HeardAfter(20s), ElementsAre("-bank", "+bank"));
}

TEST_F(BusServiceTest, TimersRunOnWhileTheGameIsClosed)
{
    Boot();
    // A whole hour makes the stored times predictable: started 30 s before 10:00:00 with 60 s to
    // run, the timer ends at 10:00:30 and is half done.
    Clock().now = std::chrono::floor<std::chrono::hours>(Clock().now);
    Bus().SetTimer("short", Time::Now() - 30s, 60s);
    EXPECT_EQ(Stored("BUS_Timer"), R"({"short":{"StartTime":"2030-01-07T09:59:30+00:00","Duration":60,"IsActive":true,)"
                                   R"("EndTime":"2030-01-07T10:00:30+00:00","Progress":0.5}})");
    Bus().SetTimer("long", Time::Now(), 10min);
    Bus().SetTimer("no progress", Time::Now(), 0s);

    // The short timer runs out while the game is closed and is inactive after the boot; the long
    // one has five minutes left.
    ReopenAfter(5min);
    Listen();
    EXPECT_FALSE(Bus().GetTimerData("short")->IsActive);
    // Skipping sets the duration to zero but leaves the moment of the end: after 5 minutes closed
    // and 4 more open nothing is heard, and the end comes at the full 10.
    Bus().SkipAllTimers();
    EXPECT_EQ(Bus().GetTimerData("long")->Duration, 0);
    EXPECT_THAT(HeardAfter(4min), IsEmpty());
    EXPECT_THAT(HeardAfter(1min), ElementsAre("-long"));
}

// A clock set back a year puts a running booster behind its start: its saved progress is nothing, never below.
TEST_F(BusServiceTest, ATimerAheadOfTheClockHasMadeNoProgress)
{
    Boot();
    Clock().now = std::chrono::floor<std::chrono::hours>(Clock().now);
    Bus().SetTimer("booster", Time::Now(), 60s);
    Clock().now -= std::chrono::days(365);
    // Setting any timer stores them all, which is how the booster's progress gets written while
    // the clock is behind its start.
    Bus().SetTimer("bank", Time::Now(), 20s);
    EXPECT_EQ(Bus().GetTimerData("booster")->Progress(), 0.0F);
    EXPECT_THAT(Stored("BUS_Timer"), HasSubstr(R"("EndTime":"2030-01-07T10:01:00+00:00","Progress":0.0})"));
}

TEST_F(BusServiceTest, RoomsAreNumberedWithinTheirCurrency)
{
    // This record numbers rooms without naming a currency.
    BootWith({{"BUS_Builds", R"({"Old":3})"}});
    EXPECT_EQ(Stored("PropsSaves"), "{}");
    // Asking for an unknown room gives nothing and must not write a record either.
    EXPECT_EQ(Bus().GetRoomBuildId("Gems", "Mill"), std::nullopt);
    EXPECT_EQ(Stored("BUS_Builds_Dynamic"), "");
    // A room from the record without currencies goes to the currency that asks for it. This lookup
    // does write, and the new record holds the Home room as well.
    EXPECT_EQ(Bus().GetRoomBuildId("DozOduzi", "Old"), 3);
    EXPECT_EQ(Stored("BUS_Builds_Dynamic"), R"({"Coins":{"Home":0},"DozOduzi":{"Old":3}})");

    Bus().SetRoomBuildId("Gems", "Mill");
    Bus().SetRoomBuildId("Gems", "Forge");
    Bus().SetRoomBuildId("DozOduzi", "New");
    Boot();
    // Numbers count from zero within a currency, so Mill took 0 and Forge 1, whatever the other
    // currencies hold.
    EXPECT_EQ(Bus().GetRoomBuildId("Gems", "Forge"), 1);
    // Home, Old, New, Mill and Forge.
    EXPECT_EQ(Bus().GetBuyedIncsCount(), 5);
    EXPECT_THAT(Bus().GetCurrentMoneys(), ElementsAre("Coins", "DozOduzi", "Gems"));
    EXPECT_THAT(ErrorOf([] { Bus().GetRoomBuildId("Mill"); }), testing::HasSubstr("not implemented"));
    EXPECT_THAT(ErrorOf([] { Bus().SetRoomBuildId("Mill"); }), testing::HasSubstr("not implemented"));
}

TEST_F(BusServiceTest, IncomeIsCountedFromTheSavedPropsInEachRoomsBuild)
{
    BootWith({{"BUS_Builds_Dynamic", R"({"Gems":{"Forge":0,"Mill":1,"Removed":2}})"}});
    // Z comes before A and the ids are 0 and 2, so income can only be right if it goes by
    // CurrentID, not by name or position.
    const RoomProps props{{"Z", {.CurrentLevel = 1}}, {"A", {.CurrentLevel = 2, .CurrentID = 2}}};
    for (const char* room : {"Mill", "Forge", "Removed"}) {
        SaveRoomProps(SaveService(), room, props);
    }
    Boot();
    EXPECT_EQ(LoadRoomProps(SaveService(), "Mill"), props);
    // Build 0: id 0 at level 1 earns 0.6 and id 2 at level 2 earns 1.1. The Mill has the same
    // props but reads build 1.
    EXPECT_FLOAT_EQ(Bus().GetCurrentCPS("Gems", "Forge"), 0.6F + 1.1F);
    EXPECT_FLOAT_EQ(Bus().GetCurrentCPS("Gems", "Mill"), 5.5F + 11.0F);
    EXPECT_EQ(Bus().GetCurrentCPS("Coins"), 0);

    Bus().UpdateCPSIncrease("Gems", "Mill", 100);
    // 1.7 from the Forge, 16.5 from the Mill and the increase of 100. The room "Removed" has saved
    // props too but adds nothing.
    EXPECT_FLOAT_EQ(Bus().GetCurrentCPS("Gems"), 118.2F);
}

TEST_F(BusServiceTest, APropBeyondTheTablesEarnsAsTheLastLevelTheyCover)
{
    BootWith({{"BUS_Builds_Dynamic", R"({"Gems":{"Forge":0,"Mill":1}})"}});
    // One prop is just past the last level, 69, and the other right on it; both must earn as level
    // 69.
    SaveRoomProps(SaveService(), "Mill", {{"Z", {.CurrentLevel = 70}}, {"A", {.CurrentLevel = 69, .CurrentID = 1}}});
    SaveRoomProps(SaveService(), "Forge", {{"Z", {.CurrentLevel = INT_MAX}}});
    Boot();
    const auto mill = Load<Balancer>("mill");
    EXPECT_FLOAT_EQ(Bus().GetCurrentCPS("Gems", "Mill"), mill->GetCPS(0, 69, 1) + mill->GetCPS(1, 69, 1));
    EXPECT_FLOAT_EQ(Bus().GetCurrentCPS("Gems", "Forge"), Load<Balancer>("forge")->GetCPS(0, 69, 0));
    // The level has to be limited before the lookup. A missed lookup would log this message and
    // answer with an income of 1.
    EXPECT_THAT(Logged(), testing::Not(testing::Contains(testing::HasSubstr("No data exists"))));
}

TEST_F(BusServiceTest, ADamagedEntryOfAStoreRecordCostsOnlyItself)
{
    // Each record mixes good entries with one of the wrong type, at the top level or, for rooms,
    // also one level down.
    BootWith({
        {"BUS_Money", R"({"Coins":12.5,"Gems":"lots","Tickets":3.0})"},
        {"BUS_Click", R"({"Coins":4,"Gems":[2]})"},
        {"BUS_Timer", R"({"fizz":{"StartTime":"2030-01-07T09:59:00+00:00","Duration":600,"IsActive":true},)"
                      R"("toolbox":{"StartTime":"yesterday","Duration":60}})"},
        {"BUS_Builds_Dynamic", R"({"Gems":{"Mill":0,"Forge":"first"},"Tickets":7,"Coins":{"Home":0}})"},
    });
    EXPECT_EQ(Bus().GetCurrentCoins("Coins"), 12.5F);
    EXPECT_EQ(Bus().GetCurrentCoins("Tickets"), 3);
    EXPECT_EQ(Bus().GetClick("Coins"), 4);
    // A dropped entry reads as if it had never been stored: tap level 1, no timer, no build
    // number.
    EXPECT_EQ(Bus().GetClick("Gems"), 1);
    EXPECT_TRUE(Bus().TimerIsContinuing("fizz"));
    EXPECT_EQ(Bus().GetTimerData("toolbox"), nullptr);
    EXPECT_EQ(Bus().GetRoomBuildId("Gems", "Mill"), 0);
    EXPECT_EQ(Bus().GetRoomBuildId("Gems", "Forge"), std::nullopt);
    // Tickets held a number where rooms were expected, so the currency is left out. The others
    // keep the order of the record.
    EXPECT_THAT(Bus().GetCurrentMoneys(), ElementsAre("Gems", "Coins"));

    for (const char* dropped :
         {"'Gems' of key 'BUS_Money'", "'Gems' of key 'BUS_Click'", "'toolbox' of key 'BUS_Timer'",
          "'Forge' in 'Gems' of key 'BUS_Builds_Dynamic'", "'Tickets' of key 'BUS_Builds_Dynamic'"}) {
        EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr(dropped)));
    }

    // The next write keeps what was read.
    Bus().AddCoins("Coins", 1);
    EXPECT_EQ(Stored("BUS_Money"), R"({"Coins":13.5,"Tickets":3.0})");
}

TEST_F(BusServiceTest, MoneyViewsRedrawWhenTheStoreIsToldTo)
{
    BootWith({{"BUS_Money", R"({"Tickets":12.5})"}});
    LoadScene(
        R"([{name: Fixed, Label: {}, MoneyView: {_value: ., _icon: Icon, _container: tickets, DontShowFractions: true}},
                  {name: Dynamic, Label: {}, MoneyView: {_value: ., _icon: Icon, IsDynamic: true}},
                  {name: Icon, Label: {}}])");
    // The views get their service by hand, before the first frame draws them.
    for (const auto& view : Scenes().FindAll<MoneyView>()) {
        view->Construct(Container().Resolve<IBusService>());
    }
    const auto shown = [](std::size_t label) { return Find<Engine::Label>(label)->Text(); };
    RunFrames();
    Bus().AddCoins("Tickets", 10);
    // Still the old balance, since AddCoins alone redraws nothing. 12.5 is shown without its
    // fraction, followed by the cap and, in the icon label, the sign of the currency.
    EXPECT_EQ(shown(0) + shown(2), "12/500T");
    Bus().OnUpdateMoneyValue();
    EXPECT_EQ(shown(0), "22/500");
    // A dynamic view stays blank until it is given a currency.
    EXPECT_EQ(shown(1), "");

    Bus().AddCoins("Coins", 5.25F);
    // The new currency shows with the next update. Coins are drawn with their fraction and without
    // a cap.
    Find<MoneyView>(1)->OverrideMoney(Load<MoneyContainer>("coins"));
    Bus().OnUpdateMoneyValue();
    EXPECT_EQ(shown(1) + shown(2), "5.25");
}

} // namespace
} // namespace Testing
