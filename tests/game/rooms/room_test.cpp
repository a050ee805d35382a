/*
 * Plays the room screen with taps, purchases and clock changes, and reads back coins, worker
 * states, told story parts and preferences. Each room file is written just before the screen is
 * shown and configured with it, and leaving waits until the screen is gone, so a test can enter,
 * leave and enter again. The narrative service installed here only records, while
 * RoomNarrativeRecordPlayer beside it decides which part to ask for.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/assets/asset_type.hpp"
#include "framework/popups/popup_service.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/economy/balance/balancer.hpp"
#include "game/economy/bus_service.hpp"
#include "game/game_test.hpp"
#include "game/narrative/room_narrative_record_player.hpp"
#include "game/navigation/main_screen_service.hpp"
#include "game/navigation/room_screen.hpp"
#include "game/rooms/boosters/boosters_shop.hpp"
#include "game/rooms/boosters/boosters_ui_container.hpp"
#include "game/rooms/shop/local_room_shop.hpp"
#include "game/rooms/shop/room_shop_btn.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the parts that are asked for, and plays none.
struct NotedNarratives final : INarrativeService {
    void Play(NarrativeType) override {}
    // The end callback is dropped, so nothing that waits for a part to finish is called. Part 0 of
    // Loft is noted as "Loft 0".
    void Play(std::string key, int id, std::function<void()>) override
    {
        parts.push_back(fmt::format("{} {}", key, id));
    }
    void SetBlackEffectRect(Ref<Engine::SceneObject>) override {}

    std::vector<std::string> parts;
};

struct NotedNarrativesInstaller final : ::Zarnoc::AScriptableInstaller {
    void Install(Engine::ContainerBuilder& builder) override
    {
        // Registered under both types, so that a test resolves the same object that the game calls
        // through INarrativeService.
        builder.Register<NotedNarratives>().As<NotedNarratives, INarrativeService>();
        builder.Register<RoomNarrativeRecordPlayer>();
    }
};
ENGINE_REGISTER_ASSET(NotedNarrativesInstaller);

constexpr const char* Props = R"(
name: Props
PropsBrain: {_currentTransform: ., _propsViews: [Four, Five, Eleven], _originAnimator: Worker}
children:
  - {name: Four, PropView: {Key: Item 4, Grades: [{Name: level, Obj: .}]}, Image: {_sprite: korrik_early/stool_1}}
  - {name: Five, PropView: {Key: Item 5, Grades: [{Name: level, Obj: .}]}, Image: {_sprite: korrik_early/stool_1}}
  - {name: Eleven, PropView: {Key: Item 11, Grades: [{Name: level, Obj: .}]}, Image: {_sprite: korrik_early/stool_1}}
  - name: Worker
    AnimatorCharacterHandler: {_animator: .}
    Animator:
      _states: [{name: Idle}, {name: Working}, {name: Tired}]
      _transitions: [{from: Idle, to: Working, trigger: Next Frame}, {to: Tired, parameter: Workload, above: 1}])";

/// The game's room screen with a small room in it: three props, a worker, and a booster that doubles the income for ten
/// seconds.
class RoomTest : public GameTest {
protected:
    void SetUp() override
    {
        WriteContent("catalog", "addresses: {Loft: props, Smoke Room: props}");
        WriteContent("props", Props);
        GameTest::SetUp();
        Boot("config/installers/economy, config/installers/rewards, {type: NotedNarrativesInstaller}");
    }

    void Enter(const std::string& name, const std::string& currency = "coins")
    {
        WriteContent("rooms/" + name, "_roomName: " + name + "\nMoneyContainer: config/currencies/" + currency + R"(
type: Balancer
_bakeBalanceDataHolder: config/economy/tables
BoosterDatas:
  type: BoosterSettings
  LocalBoosters: [{Name: Carrot Fizz, Icon: korrik_work/boosters/carrot_fizz, Coefficient: 1, _duration: 10s, Cooldown: 0s}])");
        const auto room = Engine::Runtime::Get<Engine::Content>().Load<Balancer>("rooms/" + name);
        // Configure() is started without being waited for; the 600 ms that follow give it time to
        // run.
        Finish(Screens().ShowScreen<IRoomScreen>([room](IRoomScreen& screen) { screen.Configure(room).Forget(); }));
        RunFor(600ms);
    }

    void Leave()
    {
        Finish(Screens().HideCurrentScreen());
        RunUntil([] { return !Find<IRoomScreen>(); });
    }

    float IncomeOfATap()
    {
        // The balance is wiped first, so the result holds nothing earned before the tap, and
        // whatever coins were there are lost.
        Bus().ForceCoins("Coins", 0);
        Tap({540, 900});
        return Bus().GetCurrentCoins("Coins");
    }

    static void BuyBooster()
    {
        Bus().AddCoins("Coins", 5);
        // A failed ASSERT ends only this helper, not the test that called it.
        ASSERT_TRUE(Find<BoostersShop>()->BuyBooster("Carrot Fizz", 5));
    }

    static View::IMainScreenService& Screens() { return Resolve<View::IMainScreenService>(); }
    static IBusService& Bus() { return Resolve<IBusService>(); }
};

TEST_F(RoomTest, ReachingForTwoOfItsPropsTellsARoomsLaterScenesOnceEvenWithoutTheMoney)
{
    std::vector<std::string>& told = Resolve<NotedNarratives>().parts;
    // The list is cleared before each press and returned as a copy, and UpgradeProp() fails
    // because no money is given.
    const auto toldOnPressing = [&told](std::size_t row) {
        told.clear();
        EXPECT_FALSE(Find<LocalRoomShop>()->UpgradeProp(*Find<RoomShopBtn>(row)));
        return told;
    };

    Enter("Loft");
    EXPECT_THAT(told, ElementsAre("Loft 0"));
    EXPECT_THAT(toldOnPressing(0), IsEmpty());
    EXPECT_THAT(toldOnPressing(1), ElementsAre("Loft 1"));
    EXPECT_THAT(toldOnPressing(1), IsEmpty());
    EXPECT_THAT(toldOnPressing(2), ElementsAre("Loft 2"));
    Leave();

    Enter("Smoke Room");
    // The prop that sets off a scene differs by room: Loft's rows 1 and 2 tell its parts 1 and 2,
    // while here row 1 tells nothing and row 0 tells part 1.
    EXPECT_THAT(toldOnPressing(1), IsEmpty());
    EXPECT_THAT(toldOnPressing(0), ElementsAre("Smoke Room 1"));
}

TEST_F(RoomTest, TapsKeepTheWorkerAtWorkAndFastOnesTireIt)
{
    Enter("Loft");
    const Engine::Animator& worker = Get<Engine::Animator>("Worker");
    EXPECT_EQ(worker.State(), "Idle");
    Tap({540, 900});
    EXPECT_EQ(worker.State(), "Working");
    // One tap gives Working; Tired needs a Workload above 1, which taps in quick succession build
    // up.
    for (int tap = 0; tap < 40; ++tap) {
        Tap({540, 900});
    }
    EXPECT_EQ(worker.State(), "Tired");
}

TEST_F(RoomTest, TheTapBurstThrowsTheRoomsOwnMoney)
{
    for (const auto& [room, currency, icon] :
         {std::tuple("Loft", "gems", "ui/icons/gem"), {"Smoke Room", "smoke_tokens", "ui/icons/smoke_token"}}) {
        Enter(room, currency);
        Tap({540, 900});
        const auto& money = Get<Engine::ParticleSystem>("Money");
        EXPECT_TRUE(money.IsPlaying()) << currency;
        ASSERT_EQ(money.Sprites().size(), 1U);
        EXPECT_EQ(money.Sprites()[0].Address(), icon);
        EXPECT_EQ(Find<Engine::ParticleSystem>(2)->Sprites()[0].Address(), "ui/particle/ring")
            << "only the money changes";
        Leave();
    }
}

TEST_F(RoomTest, ABoosterBoughtAgainCountsOnceAndKeepsItsSlot)
{
    Enter("Loft");
    BuyBooster();
    BuyBooster();
    // A plain tap earns 0.52, and a coefficient of 1 adds as much again: 0.52 × 2 = 1.04. Counted
    // twice, the booster would add another 0.52.
    EXPECT_FLOAT_EQ(IncomeOfATap(), 1.04F);

    // It ends a moment before the strip's next refresh would have taken its icon away.
    Clock().now += 10s;
    RunFrames();
    EXPECT_FLOAT_EQ(IncomeOfATap(), 0.52F);
    ASSERT_TRUE(Find<BoostrView>(0)->IsActive());
    // The ended booster still fills slot 0, so buying it again must take that slot over and leave
    // slot 1 empty.
    BuyBooster();
    EXPECT_FALSE(Find<BoostrView>(1)->IsActive());
}

TEST_F(RoomTest, SettingTheClockBackDoesNotBringABoosterBackForGood)
{
    Enter("Loft");
    BuyBooster();
    RunFor(11s);
    Leave();

    // The booster has ended after 11 s. A minute back puts the clock before its purchase, and the
    // hour added afterwards lies far beyond its ten seconds, so the tap earns the plain 0.52.
    Clock().now -= 1min;
    Enter("Loft");
    Clock().now += 1h;
    EXPECT_FLOAT_EQ(IncomeOfATap(), 0.52F);
}

// The income of the time away is paid up to the moment of leaving. A year back and a year forward again, away from the
// room and inside it, pays no part of that span again.
TEST_F(RoomTest, AClockSetBackAndForwardAgainPaysNoAbsenceTwice)
{
    const auto year = std::chrono::days(365);
    Enter("Loft");
    Leave();
    // A coin for each second away.
    Bus().UpdateCPSIncrease("Coins", "Loft", 144);
    Clock().now += 5min;
    Bus().ForceCoins("Coins", 0);
    Enter("Loft");
    const float paid = Bus().GetCurrentCoins("Coins");
    EXPECT_GE(paid, 300.0F);
    Leave();

    Clock().now -= year;
    Bus().ForceCoins("Coins", 0);
    Enter("Loft");
    RunFor(3s);
    Leave();
    // The bound is five seconds of the room's own 144 a second, 720 coins; a year paid at one coin
    // a second would add 31,536,000.
    EXPECT_LT(Bus().GetCurrentCoins("Coins"), 144.0F * 5) << "the room's own income only";

    Clock().now += year;
    Bus().ForceCoins("Coins", 0);
    Enter("Loft");
    EXPECT_LT(Bus().GetCurrentCoins("Coins"), 144.0F * 5) << "the few seconds beyond the paid moment";
}

TEST_F(RoomTest, AnAdvertThatOutlastsTheRoomStillPaysOnce)
{
    Enter("Loft");
    Leave();
    Clock().now += 24h;
    Bus().UpdateCPSIncrease("Coins", "Loft", 1);
    Enter("Loft");
    RunFor(1s);
    Tap(BoundsOf("Triple").Center());
    Finish(Resolve<IPopupService>().HideCurrentScreen());
    Leave();

    // The coins are set to 0 after leaving, so that only what the advert pays is counted.
    Bus().ForceCoins("Coins", 0);
    Resolve<FakeAdverts>().rewardedEnd.Emit(AdvertisementStatus::Completed);
    // By the rate of the test above, where 144 pays a coin a second, an income of 1 pays 86400 /
    // 144 = 600 for the day. The expected 1200 is twice that, what tripling adds to the share
    // itself.
    EXPECT_EQ(Bus().GetCurrentCoins("Coins"), 1200);
}

TEST_F(RoomTest, TheRoomStaysRaisedWhileEitherSheetIsOpen)
{
    Enter("Loft");
    const auto stage = [] { return Object("Stage").Transform().Position(); };
    const auto press = [this](std::string_view button) {
        Tap(BoundsOf(button).Center());
        RunFor(1s);
    };
    const Engine::Vec2 rest = stage();

    press("PropsButton");
    const Engine::Vec2 raised = stage();
    EXPECT_NE(raised, rest);
    press("BoostersButton");
    EXPECT_EQ(stage(), raised) << "the prop shop closed as the boosters opened";
    // The second press on the same button closes its sheet, and the stage returns to exactly where
    // it started.
    press("BoostersButton");
    EXPECT_EQ(stage(), rest);
}

TEST_F(RoomTest, ARoomThatCannotBeLeftComesBackAndCanBeLeftAgain)
{
    Enter("Loft");
    RunFor(2s);
    for (const int attempt : {1, 2}) {
        Tap(BoundsOf("Back").Center());
        RunFor(2s);
        // TakeUnhandled() also empties the list, so the second attempt counts only its own error.
        EXPECT_THAT(TakeUnhandled(), testing::SizeIs(1)) << attempt;
        EXPECT_TRUE(Find<UiScenes::ABaseScreen>()->OnScreen().Value()) << attempt;
    }
}

TEST_F(RoomTest, ARoomThatComesBackAnswersTapsAndShowsWhatIsBought)
{
    Enter("Loft");
    RunFor(2s);
    Tap(BoundsOf("Back").Center());
    RunFor(2s);
    // Going back fails with one unhandled error, as in the test above, and the checks below run on
    // the room that has returned.
    ASSERT_THAT(TakeUnhandled(), testing::SizeIs(1));

    Tap({540, 900});
    EXPECT_EQ(Get<Engine::Animator>("Worker").State(), "Working");

    Bus().AddCoins("Coins", 1000);
    Tap(BoundsOf("PropsButton").Center());
    RunFor(1s);
    ASSERT_TRUE(Find<LocalRoomShop>()->UpgradeProp(*Find<RoomShopBtn>(0)));
    Tap(BoundsOf("PropsButton").Center());
    RunFor(1s);
    EXPECT_TRUE(Object("Four").IsActiveSelf());
}

TEST_F(RoomTest, ARoomThatWasNeverConfiguredStoresNoExitTime)
{
    Finish(Screens().ShowScreen<IRoomScreen>());
    // The room is shown without Configure(), and neither pausing, resuming nor leaving may write
    // an exit time for it.
    App().SetPaused(true);
    App().SetPaused(false);
    Leave();
    EXPECT_EQ(Preferences().Read("ExitTime"), std::nullopt);
}

} // namespace
} // namespace Testing
