/*
 * Builds a small scene with two reward panels and drives them by taps, simulated advert endings
 * and test time. The shared fixture boots the economy, injects the services into the tree and then
 * activates it. The offline panel is given an offer and pays it through the bus, either plainly or
 * multiplied after a finished advert. The daily panel decides from the saved close time whether to
 * show, and its buttons close it without paying. Balances, visibility and fade values are read
 * back after enough frames or seconds have passed.
 */
#include "engine/localization/term.hpp"
#include "engine/scene/scope.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/label.hpp"
#include "game/economy/bus_service.hpp"
#include "game/economy/offline/daily_reward.hpp"
#include "game/economy/offline/new_offline_reward.hpp"
#include "game/game_test.hpp"
#include "services/save/save_map.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using testing::ElementsAre;
using testing::HasSubstr;

class WelcomeBackPanelTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Boot("config/installers/economy");
        LoadScene(R"([
          {name: Panels, active: false, Canvas: {}, children: [
            {name: Offline, active: false, rect: {anchor: stretch}, CanvasGroup: {},
             NewOfflineReward: {_getIncomeBtn: Claim, _getRewardIncomeBtn: Double, _incomeText: Income,
                                _canvasGroup: .)" +
                  std::string(OfflineFields()) + R"(},
             children: [
               {name: Income, Label: {}},
               {name: Claim, rect: {anchor: top-left, position: [100, 1500], size: 200}, Button: {}},
               {name: Double, rect: {anchor: top-left, position: [500, 1500], size: 200}, Button: {}}]},
            {name: Welcome, rect: {anchor: stretch},
             DailyReward: {_calm: Calm, _rewardCalm: Watch, _fakeCoinsAdd: Fake, _rewardText: Amount,
                           _rewardContainer: Box},
             children: [
               {name: Box, active: false, rect: {anchor: stretch}, children: [
                 {name: Amount, Label: {}},
                 {name: Calm, rect: {anchor: top-left, position: [100, 900], size: 200}, Button: {}},
                 {name: Watch, rect: {anchor: top-left, position: [500, 900], size: 200}, Button: {}},
                 {name: Fake, rect: {anchor: top-left, position: [300, 600], size: 100}, Button: {}}]}]}]}])");
        // The root is loaded inactive so that injection comes first; activating it earlier would
        // wake the panels before they have their services.
        Engine::InjectTree(Find<::Zarnoc::SceneInstaller>()->GetContainer(), Object("Panels"));
        Object("Panels").SetActive(true);
        RunFrames();
    }

    /// More editor fields of the offline panel, each after a comma.
    virtual std::string_view OfflineFields() const { return ""; }

    static IBusService& Bus() { return Resolve<IBusService>(); }
    static FakeAdverts& Adverts() { return Resolve<FakeAdverts>(); }
    static std::string Title() { return Engine::Term("DailyReward").Translate(); }

    // The half second after the signal outlasts the panel's quarter-second fade, so a panel closed
    // by the advert is already inactive when this returns.
    void EndAdvert(AdvertisementStatus status)
    {
        Adverts().rewardedEnd.Emit(status);
        RunFor(0.5s);
    }
};

class NewOfflineRewardTest : public WelcomeBackPanelTest {
protected:
    // Waits until the fade-in is over, so a test that follows starts from a fully shown panel.
    void Offer(float income, std::string moneyKey = "Coins")
    {
        Get<NewOfflineReward>("Offline").SetOfflineIncome(income, std::move(moneyKey));
        RunFor(0.5s);
    }
};

TEST_F(NewOfflineRewardTest, FadesInWithTheIncomeAndItsClaimPaysItOnce)
{
    // Calls the panel directly, because Offer would run past the fade that is sampled here at 0.1
    // s and again at 0.4 s.
    Get<NewOfflineReward>("Offline").SetOfflineIncome(1234, "Coins");
    RunFor(0.1s);
    EXPECT_TRUE(Object("Offline").IsActiveInHierarchy());
    EXPECT_LT(Get<Engine::CanvasGroup>("Offline").Alpha(), 1);
    RunFor(0.3s);
    EXPECT_EQ(Get<Engine::CanvasGroup>("Offline").Alpha(), 1);
    EXPECT_EQ(Get<Engine::Label>("Income").Text(), Title() + " \n 1.23 K");

    // The position is taken once, before the panel starts to close. The second tap lands on the
    // same spot during the fade and must not pay another 1234.
    const Vec2 claim = BoundsOf("Claim").Center();
    Tap(claim);
    Tap(claim);
    RunFor(0.5s);
    EXPECT_FLOAT_EQ(Bus().GetCurrentCoins("Coins"), 1234);
    EXPECT_FALSE(Object("Offline").IsActiveInHierarchy());
}

TEST_F(NewOfflineRewardTest, ClosingStopsPressesAtOnceAndFadesOutOverAQuarterSecond)
{
    Offer(50);
    Tap(BoundsOf("Claim").Center());
    // The claim has just started the fade-out, so the panel is still active here; its state, not
    // its absence, has to reject this press.
    Tap(BoundsOf("Double").Center());
    EXPECT_THAT(Adverts().rewardedTags, testing::IsEmpty()) << "a panel on its way out takes no presses";

    RunFor(0.1s);
    EXPECT_TRUE(Object("Offline").IsActiveInHierarchy());
    EXPECT_GT(Get<Engine::CanvasGroup>("Offline").Alpha(), 0);
    EXPECT_LT(Get<Engine::CanvasGroup>("Offline").Alpha(), 1);
    // With the 0.1 s above this makes 0.3 s, just past the quarter second, so the object has been
    // switched off.
    RunFor(0.2s);
    EXPECT_FALSE(Object("Offline").IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(Bus().GetCurrentCoins("Coins"), 50);
}

TEST_F(NewOfflineRewardTest, AFinishedAdvertPaysTwiceTheIncomeInItsCurrency)
{
    Offer(50, "DozOduzi");
    Tap(BoundsOf("Double").Center());
    EXPECT_THAT(Adverts().rewardedTags, ElementsAre("jj"));
    // A cancelled advert must leave the panel usable, since the same button is pressed again
    // below.
    EndAdvert(AdvertisementStatus::Canceled);
    EXPECT_TRUE(Object("Offline").IsActiveInHierarchy()) << "an unfinished advert leaves the offer";
    EXPECT_EQ(Bus().GetCurrentCoins("DozOduzi"), 0);

    Tap(BoundsOf("Double").Center());
    EndAdvert(AdvertisementStatus::Completed);
    // No coefficient is set in this scene, so the default of 2 applies: 50 * 2 = 100. The amount
    // goes to the currency named in the offer, and Coins stays at 0.
    EXPECT_FLOAT_EQ(Bus().GetCurrentCoins("DozOduzi"), 100);
    EXPECT_EQ(Bus().GetCurrentCoins("Coins"), 0);
    EXPECT_FALSE(Object("Offline").IsActiveInHierarchy());
}

TEST_F(NewOfflineRewardTest, AnAdvertThatEndsAfterTheClaimPaysNothingMore)
{
    Offer(50);
    Tap(BoundsOf("Double").Center());
    // The claim overtakes the running advert. Its later completion finds the offer already paid,
    // so the balance stays 50 instead of reaching 150.
    Tap(BoundsOf("Claim").Center());
    EndAdvert(AdvertisementStatus::Completed);
    EXPECT_FLOAT_EQ(Bus().GetCurrentCoins("Coins"), 50);
}

TEST_F(NewOfflineRewardTest, AnAdvertStartedForAnEarlierShowingPaysNothing)
{
    Offer(10);
    Tap(BoundsOf("Double").Center());
    // A new offer arrives while the advert for 10 is still running. When that advert completes, it
    // must pay neither 20 for the old offer nor 60 for the new one.
    Offer(30);
    EndAdvert(AdvertisementStatus::Completed);
    EXPECT_EQ(Bus().GetCurrentCoins("Coins"), 0) << "the advert was watched for the offer of 10, which is gone";
    EXPECT_TRUE(Object("Offline").IsActiveInHierarchy());

    Tap(BoundsOf("Double").Center());
    EndAdvert(AdvertisementStatus::Completed);
    // The advert was started during the current showing, so 30 * 2 is paid.
    EXPECT_FLOAT_EQ(Bus().GetCurrentCoins("Coins"), 60) << "an advert of the showing on screen pays it";
}

TEST_F(NewOfflineRewardTest, ASecondOfferReplacesTheFirst)
{
    // Both offers come without a press in between. If each showing added its own listener, the
    // claim would pay more than once.
    Offer(10);
    Offer(30);
    Tap(BoundsOf("Claim").Center());
    RunFor(0.5s);
    EXPECT_FLOAT_EQ(Bus().GetCurrentCoins("Coins"), 30) << "the buttons listen once, for the latest offer";

    Offer(5);
    Tap(BoundsOf("Claim").Center());
    RunFor(0.5s);
    // The earlier 30 plus the new 5; being claimed once does not block later offers.
    EXPECT_FLOAT_EQ(Bus().GetCurrentCoins("Coins"), 35) << "a panel shown again pays again";
}

class NewOfflineRewardCoefficientTest : public NewOfflineRewardTest {
protected:
    // Added to the scene text by SetUp. The override is reached because SetUp runs after the
    // fixture is fully constructed.
    std::string_view OfflineFields() const override { return ", _rewardCoeff: 1.5"; }
};

TEST_F(NewOfflineRewardCoefficientTest, AFinishedAdvertPaysTheIncomeTimesTheCoefficient)
{
    Offer(50);
    Tap(BoundsOf("Double").Center());
    EndAdvert(AdvertisementStatus::Completed);
    // 50 * 1.5 = 75, so the field replaces the default factor.
    EXPECT_FLOAT_EQ(Bus().GetCurrentCoins("Coins"), 75);
}

class DailyRewardTest : public WelcomeBackPanelTest {
protected:
    static Daily::DailyReward& Panel() { return Get<Daily::DailyReward>("Welcome"); }
    // Saves the time from which the panel works out the absence. A negative span puts the close in
    // the future.
    static void ClosedAgo(TimeSpan span)
    {
        Resolve<Quorbel::ISaveService>().FastSave(Peristence::CloseTime, Time::Now() - span);
    }
    static bool Shown() { return Object("Box").IsActiveInHierarchy(); }
};

TEST_F(DailyRewardTest, ShowsTheLeastAmountAfterFiveMinutesAndNeverPays)
{
    // Three hours are the 180 minutes expected in the log below.
    ClosedAgo(3h);
    Panel().TryShowRewardPopup(nullptr);
    EXPECT_TRUE(Shown());
    // The counted amount is 0 for any absence, and the clamp lifts it to 1.
    EXPECT_EQ(Panel().RewardValue, 1) << "its multiplier is 0, so the lower bound wins";
    EXPECT_EQ(Get<Engine::Label>("Amount").Text(), Title() + " \n 1");
    EXPECT_THAT(Logged(),
                testing::Contains(HasSubstr("Added value = 1; Counted clamp = 0\nCounted time if no boost = 180")));

    Tap(BoundsOf("Calm").Center());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Bus().GetCurrentCoins("Coins"), 0);
}

TEST_F(DailyRewardTest, ItsAdvertOnlyClosesOnceFinished)
{
    ClosedAgo(1h);
    Panel().TryShowRewardPopup(nullptr);
    Tap(BoundsOf("Watch").Center());
    EXPECT_THAT(Adverts().rewardedTags, ElementsAre("jj"));
    EndAdvert(AdvertisementStatus::Failed);
    EXPECT_TRUE(Shown());
    Tap(BoundsOf("Watch").Center());
    EndAdvert(AdvertisementStatus::Completed);
    EXPECT_FALSE(Shown());
    // Checks several balances, so a payment into a currency other than Coins would be noticed too.
    for (const char* moneyKey : {"Coins", "DozOduzi", "ShitBucks", "SmokeCoins"}) {
        EXPECT_EQ(Bus().GetCurrentCoins(moneyKey), 0) << moneyKey;
    }
}

TEST_F(DailyRewardTest, StaysClosedForAShortAbsenceOrAnUnreadableCloseTime)
{
    // The limit is inclusive: 4 min 59 s stays closed and exactly 5 min shows. The last case has a
    // close time two hours ahead, as after a clock change, and must not count as an absence.
    const std::pair<TimeSpan, bool> cases[] = {{0s, false}, {4min + 59s, false}, {5min, true}, {-2h, false}};
    for (const auto& [ago, shown] : cases) {
        ClosedAgo(ago);
        Panel().TryShowRewardPopup(nullptr);
        EXPECT_EQ(Shown(), shown) << std::chrono::duration_cast<std::chrono::seconds>(ago).count() << " s";
        // The 5 min case leaves the box open, and the call does not hide it by itself, so the next
        // case needs it closed by hand.
        Object("Box").SetActive(false);
    }

    // Stores text where a time is expected. Reading it fails, which leaves CloseTime empty and the
    // box closed.
    Resolve<Quorbel::ISaveService>().FastSave<std::string>(Peristence::CloseTime, "yesterday");
    Panel().TryShowRewardPopup(nullptr);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Panel().CloseTime);
}

TEST_F(DailyRewardTest, LeavesAShownPanelAsItIsWithoutAReadableCloseTime)
{
    // Guards the precondition: with a saved time the next check would test a different path.
    ASSERT_FALSE(Resolve<Quorbel::ISaveService>().FastLoad<DateTime>(Peristence::CloseTime));
    Object("Box").SetActive(true);
    Panel().TryShowRewardPopup(Panel());
    EXPECT_TRUE(Shown()) << "no close was ever saved";

    ClosedAgo(1h);
    Panel().TryShowRewardPopup(nullptr);
    ASSERT_TRUE(Shown());
    // The panel is already open from the valid hour-old time. The unreadable value must neither
    // hide it nor break its buttons.
    Resolve<Quorbel::ISaveService>().FastSave<std::string>(Peristence::CloseTime, "yesterday");
    Panel().TryShowRewardPopup(nullptr);
    EXPECT_TRUE(Shown()) << "an unreadable close";
    Tap(BoundsOf("Calm").Center());
    EXPECT_FALSE(Shown()) << "its buttons still close it";
}

TEST_F(DailyRewardTest, ItsStartOnlyWaits)
{
    // The absence is long enough to show the box, so it stays hidden for want of a call rather
    // than for want of time.
    ClosedAgo(1h);
    RunFor(2s);
    EXPECT_FALSE(Shown()) << "nothing shows it but a call";
    EXPECT_TRUE(Object("Welcome").IsActiveInHierarchy());
}

} // namespace
} // namespace Testing
