/*
 * Plays the shop's offers, the seven-day calendar and the notification badges in a booted game,
 * with a clock and advert results that the tests control. A typical test sets the clock, starts
 * the game, opens a popup, taps a part found by its path, and then reads labels, balances or
 * badges. Progress lives in the save, which outlasts a restart, so visits on later days build on
 * earlier claims. Some badge tests write the save directly and then ask the service to read it
 * again.
 */
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/game_test.hpp"
#include "game/navigation/menu_popups.hpp"
#include "game/rewards/calendar_data.hpp"
#include "game/rewards/daily_purch.hpp"
#include "game/rewards/daily_reward_btn.hpp"
#include "game/rewards/notification_service.hpp"

#include <span>
#include <tuple>

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using namespace std::chrono;
using Quorbel::ISaveService;

// Tests reach the popups through object paths and screen positions, as a player would, and reach
// the services through the container.
class RewardsTest : public GameTest {
protected:
    void SetUp() override
    {
        // The base has to be set up before Start, which already restarts and boots through it.
        GameTest::SetUp();
        Start();
    }

    // A fresh start on the day the clock shows, as the game gets after a restart.
    void Start()
    {
        Restart();
        Boot("config/installers/economy, config/installers/rewards");
    }

    // The local date is taken over as a UTC date, so the hour has to stay within the same day in
    // the zone the game runs in.
    void SetClock(local_days day, hours hour) { Clock().now = sys_days(day.time_since_epoch()) + hour; }

    template <class TPopup>
    void Open()
    {
        // Queueing does not show the popup at once, so a second is run before a test taps or reads
        // its parts.
        Resolve<IPopupService>().AddForcePopupToQueue<TPopup>();
        RunFor(1s);
    }

    void Close()
    {
        Resolve<IPopupService>().HideCurrentScreen().Forget();
        RunFor(1s);
    }

    // "Offer1/Amount": an object below another, as the offers and days share the names of their parts.
    static Engine::SceneObject& Part(std::string_view path)
    {
        // Only the first slash splits the path: the name before it is looked up in the scene, and
        // the whole rest below that object. Both have to exist, since a reference is returned.
        const auto slash = path.find('/');
        if (slash == std::string_view::npos) {
            return Object(path);
        }
        return *Object(path.substr(0, slash)).FindDescendant(path.substr(slash + 1));
    }
    static Vec2 CenterOf(std::string_view path) { return Part(path).Transform().WorldBounds().Center(); }
    static std::string LabelOf(std::string_view path) { return Part(path).GetComponent<Engine::Label>()->Text(); }
    // Asks about the hierarchy, so a part that is active itself still counts as hidden under an
    // inactive parent.
    static bool Shown(std::string_view path) { return Part(path).IsActiveInHierarchy(); }
    static bool Enabled(std::string_view path) { return Part(path).GetComponent<Engine::Button>()->IsInteractable(); }

    float Coins(const std::string& key) { return Resolve<IBusService>().GetCurrentCoins(key); }
    INotificationService& Badges() { return Resolve<INotificationService>(); }

    /// A day after Monday, what the calendar shows then, and whether its open day is taken.
    using CalendarVisit = std::tuple<int, const char*, bool>;
    static std::string CalendarDays();
    /// Opens the calendar after a fresh start on each day in turn, and takes the day it offers where asked.
    void PlayCalendar(std::span<const CalendarVisit> visits);
};

constexpr local_days Monday = local_days(year(2030) / 1 / 7);

// Offers -----------------------------------------------------------------------------------------------------------

TEST_F(RewardsTest, AFreshOfferIsOpenWithItsDotAndTheMinimumPrice)
{
    Open<IDonateScreen>();
    // The label holds the amount with its currency's sprite, then the uses left out of the total.
    // Offers 3 and 4 need an advert and carry one more sprite. With no income the amount is the
    // least price, 50.
    EXPECT_EQ(LabelOf("Offer1/Amount"), "50.0<sprite index=0>\n3/3");
    EXPECT_EQ(LabelOf("Offer3/Amount"), "100<sprite index=1>\n2/2<sprite index=16>");
    EXPECT_TRUE(Shown("Offer1/Dot"));
    EXPECT_FALSE(Shown("Offer1/Timer"));
    Tap(CenterOf("Offer1/Take"));
    EXPECT_EQ(Coins("Coins"), 50);
    EXPECT_EQ(LabelOf("Offer1/Amount"), "50.0<sprite index=0>\n2/3");
}

TEST_F(RewardsTest, PriceFollowsTheIncomeWithinItsBounds)
{
    // The price is income times coefficient, held between the least price and MoneyLimit: 40 * 5 =
    // 200, while 1e18 * 1e3 is cut. NaN and negative incomes fall back to the least price of 10.
    const std::tuple<float, float, float, float> cases[] = {
        {0, 5, 10, 10}, {40, 5, 10, 200}, {1e18F, 1e3F, 10, MoneyLimit}, {std::nanf(""), 5, 10, 10}, {-3, 5, 10, 10}};
    for (const auto& [income, coeff, least, price] : cases) {
        EXPECT_EQ(DailyPurch::PriceFor(income, coeff, least), price) << income;
    }
    Resolve<IBusService>().UpdateCPSIncrease("Coins", "Korrik", 40);
    Open<IDonateScreen>();
    // The first offer found has a coefficient of 120, so an income of 40 gives 4800, well above
    // its least price.
    EXPECT_EQ(Find<DailyPurch>()->Price(), 120 * 40);
}

TEST_F(RewardsTest, AnOfferReopensTwelveHoursAfterItsFirstUseAndItsBadgeAfterItsLast)
{
    // The window of twelve hours runs from the first use at 8:00, not from the two uses at 19:00,
    // so it ends at 20:00.
    Clock().now = sys_days(Monday.time_since_epoch()) + 8h;
    Open<IDonateScreen>();
    Tap(CenterOf("Offer1/Take"));
    Close();
    Clock().now += 11h; // 19:00
    Open<IDonateScreen>();
    Tap(CenterOf("Offer1/Take"));
    Tap(CenterOf("Offer1/Take"));
    EXPECT_EQ(LabelOf("Offer1/Amount"), "50.0<sprite index=0>\n0/3");
    EXPECT_FALSE(Enabled("Offer1/Take"));
    EXPECT_TRUE(Shown("Offer1/Timer"));
    RunFor(2s);
    // Running the game moves the clock too. The few seconds run since the first use, beyond the
    // eleven hours, leave a little under an hour, so the last digit is left open.
    EXPECT_THAT(LabelOf("Offer1/Time"), testing::StartsWith("00:59:5"));
    // The offer is used up, so this tap changes nothing and the balance stays at three uses of 50.
    Tap(CenterOf("Offer1/Take"));
    EXPECT_EQ(Coins("Coins"), 150);

    // At 20:00 the window is over, though the last use was an hour ago.
    Clock().now += 1h;
    // The popup has stayed open across the change, so it has to notice the end of the window by
    // itself.
    RunFor(2s);
    EXPECT_TRUE(Enabled("Offer1/Take"));
    EXPECT_FALSE(Shown("Offer1/Timer"));
    EXPECT_EQ(LabelOf("Offer1/Amount"), "50.0<sprite index=0>\n3/3");
    Close();
    // After a restart the offer's state can only come from the save, which has to give the same
    // answer.
    Start();
    Open<IDonateScreen>();
    EXPECT_TRUE(Enabled("Offer1/Take"));
}

TEST_F(RewardsTest, OnlyACompletedAdvertPaysAndCounts)
{
    Open<IDonateScreen>();
    for (const auto status : {AdvertisementStatus::Canceled, AdvertisementStatus::NotLoaded}) {
        Tap(CenterOf("Offer3/Take"));
        Resolve<FakeAdverts>().rewardedEnd.Emit(status);
        RunFor(1s);
    }
    EXPECT_EQ(Coins("DozOduzi"), 0);
    // A failed advert must not even leave a record, since a saved use would start the twelve
    // hours.
    EXPECT_FALSE(Resolve<ISaveService>().FastLoad<DailyRewardData>("RewOffer3SaveKey"));
    Tap(CenterOf("Offer3/Take"));
    Resolve<FakeAdverts>().rewardedEnd.Emit(AdvertisementStatus::Completed);
    RunFor(1s);
    EXPECT_EQ(Coins("DozOduzi"), 100);
    EXPECT_EQ(LabelOf("Offer3/Amount"), "100<sprite index=1>\n1/2<sprite index=16>");
}

TEST_F(RewardsTest, AnAdvertThatEndsAfterThePopupClosedStillPays)
{
    Open<IDonateScreen>();
    Tap(CenterOf("Offer4/Take"));
    // The popup is gone before the result arrives, so the payment and the saved count must not
    // depend on it.
    Close();
    Resolve<FakeAdverts>().rewardedEnd.Emit(AdvertisementStatus::Completed);
    RunFor(1s);
    EXPECT_EQ(Coins("SmokeCoins"), 100);
    // An error thrown while handling the late result would be collected here instead of failing
    // the test by itself.
    EXPECT_TRUE(TakeUnhandled().empty());
    Open<IDonateScreen>();
    EXPECT_EQ(LabelOf("Offer4/Amount"), "100<sprite index=27>\n1/2<sprite index=16>");
}

// The calendar -----------------------------------------------------------------------------------------------------

/// Each day of the calendar: '+' can be taken, 'x' is taken, '.' is still to come.
std::string RewardsTest::CalendarDays()
{
    std::string days;
    for (int i = 0; i < 7; ++i) {
        // Parts are numbered from 1, and Ready is asked first, so a day showing both marks would
        // read as open.
        days += Shown(fmt::format("Day{}/Ready", i + 1)) ? '+' : Shown(fmt::format("Day{}/Tick", i + 1)) ? 'x' : '.';
    }
    return days;
}

void RewardsTest::PlayCalendar(std::span<const CalendarVisit> visits)
{
    for (const auto& [day, seen, claim] : visits) {
        // The clock is set before the start, so that the game boots on the day being visited.
        SetClock(Monday + days(day), 9h);
        Start();
        Open<IDailyRewardScreen>();
        EXPECT_EQ(CalendarDays(), seen) << "day " << day;
        if (claim) {
            // The index of '+' counts from 0 and the cards from 1: in "x+....." it is 1, so Day2
            // is tapped. A visit that claims has to contain a '+'.
            Tap(CenterOf(fmt::format("Day{}/Card", std::string_view(seen).find('+') + 1)));
        }
        Close();
    }
}

TEST_F(RewardsTest, AWeekWithMissedDaysKeepsTheStreakForOneAndRestartsAfterTwo)
{
    // Monday, Tuesday, (Wednesday missed), Thursday, (Friday and Saturday missed), Sunday.
    const CalendarVisit week[] = {
        {0, "+......", true}, {1, "x+.....", true}, {3, "xx+....", true}, {6, "+......", false}};
    // Thursday opens the third day because a single missed day is forgiven, and two missed days
    // lead back to the first. The third day pays no Coins, so they stop at 300.
    PlayCalendar(week);
    EXPECT_EQ(Coins("Coins"), 100 + 200);
    EXPECT_EQ(Coins("ShitBucks"), 50);
}

// After the clock goes back, the last claim is still the one of day 9. Days 4, 5 and 9 therefore
// offer nothing, and day 10, the first after it, opens the second day of the streak.
TEST_F(RewardsTest, AFullWeekWaitsTwoDaysAndAClockSetBackKeepsTheStreakButPaysNothingUntilItHasCaughtUp)
{
    const CalendarVisit visits[] = {
        {0, "+......", true},
        {1, "x+.....", true},
        {2, "xx+....", true},
        {3, "xxx+...", true},
        {4, "xxxx+..", true},
        {5, "xxxxx+.", true},
        {6, "xxxxxx+", true},
        // Taken whole: nothing on the next two days, day 1 again on the third.
        {7, "xxxxxxx", false},
        {8, "xxxxxxx", false},
        {9, "+......", true},
        // Set back by five days: the streak stands, and nothing is due until the clock is past the last claim, or
        // going back and forth would pay a day twice.
        {4, "x......", false},
        {5, "x......", false},
        {9, "x......", false},
        {10, "x+.....", true},
        {11, "xx+....", false},
    };
    PlayCalendar(visits);
}

TEST_F(RewardsTest, AClaimedDayStaysTakenAndASecondTapGrantsNothing)
{
    Open<IDailyRewardScreen>();
    EXPECT_TRUE(Shown("Day1/Ready"));
    Tap(CenterOf("Day1/Card"));
    // The card is still there to be tapped, so the claim itself has to refuse a second payment on
    // the same day.
    Tap(CenterOf("Day1/Card"));
    EXPECT_EQ(Coins("Coins"), 100);
    EXPECT_TRUE(Shown("Day1/Tick"));
    EXPECT_FALSE(Shown("Day1/Ready"));
    Close();
    Open<IDailyRewardScreen>();
    EXPECT_TRUE(Shown("Day1/Tick"));
    EXPECT_FALSE(Shown("Day2/Ready"));
    Tap(CenterOf("Day2/Card"));
    EXPECT_EQ(Coins("Coins"), 100);
    EXPECT_EQ(LabelOf("Day2/Caption"), "Day 2");
}

TEST_F(RewardsTest, ADayFollowsTheIncome)
{
    Resolve<IBusService>().UpdateCPSIncrease("Coins", "Korrik", 40);
    Open<IDailyRewardScreen>();
    // The first day is worth 300 times the income: 40 * 300 = 12000, which the label shortens to
    // "12 K".
    EXPECT_EQ(Find<DailyRewardBtn>()->Reward(), 40 * 300);
    EXPECT_EQ(LabelOf("Day1/Amount"), "12 K");
}

// Badges ----------------------------------------------------------------------------------------------------------

TEST_F(RewardsTest, TheDailyBadgeIsOnUntilToday)
{
    auto& save = Resolve<ISaveService>();
    const auto day = [](local_days date) { return Engine::Time::AtLocal(Engine::ClockReading(date)); };
    // A claim on a later day comes from before the clock was set back: nothing is due until it has caught up.
    const std::tuple<local_days, bool> cases[] = {
        {Monday, false}, {Monday - days(1), true}, {local_days(year(2029) / 12 / 7), true}, {Monday + days(1), false}};
    // The clock is left untouched and stands on Monday. December 7 has the same day number as
    // January 7, so comparing that alone would wrongly turn the badge off.
    for (const auto& [claimed, isOn] : cases) {
        save.FastSave("DailyDataKeyFirst", CalendarData{day(claimed), 1});
        Badges().UpdateNotificationsData();
        EXPECT_EQ(Badges().DailyExist(), isOn) << claimed.time_since_epoch().count();
    }
}

TEST_F(RewardsTest, TheShopBadgeComesBackTwelveHoursAfterTheLastUse)
{
    EXPECT_TRUE(Badges().ShopExist());
    EXPECT_FALSE(Badges().DailyExist());
    auto& save = Resolve<ISaveService>();
    const DateTime now = Engine::Time::Now();
    // The count is of uses made. After one use the badge is off at 11 hours and back at 12, while
    // a count of 0 keeps it on whatever the times say.
    const std::tuple<hours, int, bool> cases[] = {{11h, 1, false}, {12h, 1, true}, {1h, 0, true}};
    for (const auto& [ago, count, isOn] : cases) {
        // The four offers are marked as used an hour ago, which keeps the badge off, and then
        // offer 2 is overwritten, so that it alone decides.
        for (int i = 1; i <= 4; ++i) {
            save.FastSave(fmt::format("RewOffer{}SaveKey", i), DailyRewardData{now - 1h, now - 1h, 1});
        }
        save.FastSave("RewOffer2SaveKey", DailyRewardData{now - ago, now - ago, count});
        Badges().UpdateNotificationsData();
        EXPECT_EQ(Badges().ShopExist(), isOn) << ago.count();
    }
}

TEST_F(RewardsTest, BadgesFollowClaimsAndUses)
{
    int updates = 0;
    // The subscription is kept in a variable so that it lasts for the whole test. The counter is
    // declared before it and so outlives it.
    const Subscription counting = Badges().OnUpdated().Subscribe([&updates] { ++updates; });
    Open<IDailyRewardScreen>();
    Close();
    Badges().UpdateNotificationsData();
    EXPECT_TRUE(Badges().DailyExist());
    Open<IDailyRewardScreen>();
    Tap(CenterOf("Day1/Card"));
    EXPECT_FALSE(Badges().DailyExist());
    Close();

    Open<IDonateScreen>();
    for (const auto* offer : {"Offer1", "Offer2"}) {
        Tap(CenterOf(fmt::format("{}/Take", offer)));
    }
    // Offers 3 and 4 are still unused. One use of each of the four is enough to turn the badge
    // off, though uses remain.
    EXPECT_TRUE(Badges().ShopExist());
    for (const auto* offer : {"Offer3", "Offer4"}) {
        Tap(CenterOf(fmt::format("{}/Take", offer)));
        Resolve<FakeAdverts>().rewardedEnd.Emit(AdvertisementStatus::Completed);
        RunFor(1s);
    }
    EXPECT_FALSE(Badges().ShopExist());
    // One direct update, one claim and four uses make six, so opening and closing popups add none.
    EXPECT_EQ(updates, 6);
}

TEST_F(RewardsTest, NewItemsAreKeptByPairAndBySlot)
{
    // Built by hand from a null and two empty lists, the service has nothing that could turn a
    // badge on, and an update has to cope with that.
    NotificationService service(nullptr, std::vector<std::string>(), std::vector<std::string>());
    service.UpdateNotificationsData();
    EXPECT_FALSE(service.ShopExist());
    EXPECT_FALSE(service.DailyExist());
    EXPECT_FALSE(service.CustomizerHasNewItems());
    service.SetItemAsNew("Hat", "cap");
    // Marks are counted: the same pair marked twice needs two reads before it stops being new.
    service.SetItemAsNew("Hat", "cap");
    service.SetItemAsNew("Hat", "crown");
    service.SetItemAsNew("Shoes", "cap");
    service.SetItemAsRead("Hat", "cap");
    EXPECT_TRUE(service.IsItemNew("Hat", "cap"));
    service.SetItemAsRead("Hat", "cap");
    EXPECT_FALSE(service.IsItemNew("Hat", "cap"));
    // Reading an item that was not marked changes nothing. Reading the slot clears the crown that
    // was left, while the cap under Shoes stays, since items are kept by slot and name together.
    service.SetItemAsRead("Cape", "none");
    service.SetSlotAsRead("Hat");
    EXPECT_FALSE(service.SlotHasNewItems("Hat"));
    EXPECT_TRUE(service.SlotHasNewItems("Shoes"));
    EXPECT_EQ(service.GetNewItems(), (std::vector<UnlockedSkinItem>{{"Shoes", "cap"}}));
}

} // namespace
} // namespace Testing
