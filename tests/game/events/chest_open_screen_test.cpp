/*
 * Plays the chest opening screen from spin to exit, with small chests written as test content. A
 * test opens a chest, presses buttons by their place on screen and waits for the strip to stop. It
 * then compares balances, unlocked items, visible objects and the tile under the cursor. Rewards
 * are granted when the spin starts, while the result, the advert offer and the exit appear after
 * the stop. Adverts are simulated by emitting an end status.
 */
#include "engine/core/math/random.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/numbers_formater.hpp"
#include "game/events/chest/chest_open_screen.hpp"
#include "game/game_test.hpp"
#include "game/rewards/notification_service.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;

// A chest of ten coins, one of a crown, and one rigged to give a chest first.
class ChestOpenScreenTest : public GameTest {
protected:
    // The reward entries are written ahead of the chests that name them, and the content is
    // complete before boot. The skin factory is initialized to the end here, since the costume
    // tests grant a hat.
    void SetUp() override
    {
        GameTest::SetUp();
        WriteContent("test/coins", "{type: EventRewardCurrencySO, CurrencyReward: config/currencies/coins, "
                                   "rewardCount: 10, rewardIcon: chests/rewards/coins, rewardName: chest_title}");
        WriteContent("test/crown", "{type: EventRewardClothesSO, ItemObject: config/wardrobe/items/hat/crown, "
                                   "CurrencyRewardForDuplicate: 250, rewardIcon: chests/rewards/gems, "
                                   "rewardName: chest_title, rewardRarity: Epic}");
        WriteContent("test/coin_chest", "{type: EventRewardChestSO, rewardName: chest_title, "
                                        "rewardIcon: chests/rewards/chest_wooden, RewardItems: [{Item: test/coins}]}");
        WriteContent("test/crown_chest", "{type: EventRewardChestSO, rewardName: chest_spin, "
                                         "rewardIcon: chests/rewards/chest_golden, RewardItems: [{Item: test/crown}]}");
        WriteContent("test/rigged_chest",
                     "{type: EventRewardChestSO, rewardName: chest_exit, rewardIcon: chests/rewards/chest_golden, "
                     "RewardItems: [{Item: test/coins}]}");
        Boot("config/installers/economy, config/installers/skins, config/installers/rewards");
        Finish(Resolve<ISkinFactory>().Initialize());
    }

    // The chest is handed over in the callback of ShowScreen. The second that follows lets the
    // screen settle before its buttons are located and tapped. The returned reference belongs to
    // the screen shown last.
    ChestOpenScreen& Open(std::string_view chest)
    {
        const auto asset = Engine::Runtime::Get<Engine::Content>().Load<EventRewardChestSO>(chest);
        Finish(Resolve<View::IMainScreenService>().ShowScreen<IChestOpenScreen>(
            [asset](IChestOpenScreen& screen) { screen.SetChestData(asset); }));
        RunFor(1s);
        return *Find<ChestOpenScreen>();
    }

    // Taps the place where the button lies, whether or not it is visible, so a hidden button can
    // be tested as well.
    void Press(std::string_view button)
    {
        Tap(BoundsOf(button).Center());
        RunFrames();
    }

    // Returns once the strip has stopped and the result had frames to appear. The assertion leaves
    // just this helper, so a caller goes on even if the spin did not start.
    void SpinToRest(ChestOpenScreen& screen)
    {
        Press("Spin");
        ASSERT_TRUE(screen.IsSpinning());
        RunUntil([&screen] { return !screen.IsSpinning(); });
        RunFrames();
    }

    static bool Shown(std::string_view name) { return Object(name).IsActiveInHierarchy(); }
    static float Coins(const std::string& key) { return Resolve<IBusService>().GetCurrentCoins(key); }
    FakeAdverts& Adverts() { return Resolve<FakeAdverts>(); }
};

TEST_F(ChestOpenScreenTest, TheStripStopsWithTheCursorInsideTheResultTileFortyToNinetyNineTilesAlong)
{
    // The stop position is random, so several rounds are played, with the screen opened afresh for
    // each.
    for (int round = 0; round < 6; ++round) {
        auto& screen = Open("test/coin_chest");
        SpinToRest(screen);
        EXPECT_GE(screen.TargetSlot(), 40);
        EXPECT_LE(screen.TargetSlot(), 99);
        const Engine::Rect tile = screen.TargetDisplay()->Object().Transform().WorldBounds();
        const float cursor = Object("Cursor").Transform().WorldPosition().x;
        // The cursor must rest in the middle 80 percent of the tile, with half a unit of
        // tolerance. For a tile 200 wide starting at 300, that is from 319.5 to 480.5. It keeps
        // the cursor off the border between two tiles.
        EXPECT_GE(cursor, tile.position.x + tile.size.x * 0.1F - 0.5F) << round;
        EXPECT_LE(cursor, tile.position.x + tile.size.x * 0.9F + 0.5F) << round;
        EXPECT_TRUE(BoundsOf("Window").Overlaps(tile));
        EXPECT_TRUE(Shown("Result"));
        EXPECT_EQ(Get<ChestOpenScreen>("ChestOpen").TargetDisplay()->Reward()->RewardCount(), 10);
    }
}

TEST_F(ChestOpenScreenTest, ASpinGrantsOnceAndIsRefusedWhileTheStripMoves)
{
    auto& screen = Open("test/coin_chest");
    const float before = Coins("Coins");
    Press("Spin");
    // The ten coins arrive with the press, while the strip is still moving; the animation only
    // presents a result already decided.
    EXPECT_EQ(Coins("Coins"), before + 10);
    EXPECT_FALSE(Shown("Spin"));
    EXPECT_FALSE(Shown("Result"));
    RunFor(1s);
    // Tries both ways in, the method itself and a tap where the button was. Neither may start or
    // pay for a second spin.
    screen.Spin();
    Press("Spin");
    EXPECT_EQ(Coins("Coins"), before + 10);
    RunUntil([&screen] { return !screen.IsSpinning(); });
    EXPECT_EQ(Coins("Coins"), before + 10);
    EXPECT_EQ(Get<EventRewardDisplay>("Tile").Reward()->RewardCount(), 10);
}

TEST_F(ChestOpenScreenTest, ACostumeAlreadyWonIsRefundedAndSaidSo)
{
    Resolve<IUnlocksManager>().UnlockItem("hat", "crown", false);
    auto& screen = Open("test/crown_chest");
    const float gems = Coins("DozOduzi");
    SpinToRest(screen);
    // The refund is the CurrencyRewardForDuplicate of the crown and goes to DozOduzi, not Coins.
    EXPECT_EQ(Coins("DozOduzi"), gems + 250);
    EXPECT_TRUE(Shown("Duplicate"));
    EXPECT_EQ(Get<Engine::Label>("Refund").Text(),
              Quorbel::Util::NumbersFormater::FormatNumber(250.0F) + "<sprite index=1>");
    // A refunded costume was owned before, so it gets no mark as new.
    EXPECT_FALSE(Resolve<INotificationService>().IsItemNew("hat", "crown"));
}

TEST_F(ChestOpenScreenTest, ANewCostumeIsWonAndMarkedNew)
{
    ASSERT_FALSE(Resolve<IUnlocksManager>().IsItemUnlocked("hat", "crown"));
    auto& screen = Open("test/crown_chest");
    const float gems = Coins("DozOduzi");
    SpinToRest(screen);
    EXPECT_TRUE(Resolve<IUnlocksManager>().IsItemUnlocked("hat", "crown"));
    EXPECT_TRUE(Resolve<INotificationService>().IsItemNew("hat", "crown"));
    // The item itself is the prize here, so the refund for duplicates must not be paid on top.
    EXPECT_EQ(Coins("DozOduzi"), gems);
    EXPECT_FALSE(Shown("Duplicate"));
}

// Content may not rig a chest to give a chest, but a result of no kind that the screen grants is still shown.
TEST_F(ChestOpenScreenTest, AChestThatComesOutOfAChestIsShownAndGrantsNothing)
{
    auto& content = Engine::Runtime::Get<Engine::Content>();
    const auto rigged = content.Load<EventRewardChestSO>("test/rigged_chest");
    // The rig is set on the loaded asset in memory. Open loads the same address again, so this
    // works because loading returns the shared asset and not a fresh copy.
    rigged->RiggedRewards = {content.Load<EventRewardSO>("test/coin_chest")};
    auto& screen = Open("test/rigged_chest");
    const float coins = Coins("Coins");
    SpinToRest(screen);
    EXPECT_EQ(Coins("Coins"), coins);
    const auto inner = Engine::Runtime::Get<Engine::Content>().Load<EventRewardChestSO>("test/coin_chest");
    // Compares the asset itself, so the inner chest must be the one on the tile the strip stopped
    // at as well as on the result tile.
    EXPECT_EQ(screen.TargetDisplay()->Reward(), inner);
    EXPECT_EQ(Get<EventRewardDisplay>("Tile").Reward(), inner);
}

TEST_F(ChestOpenScreenTest, AWatchedAdvertGivesOneMoreSpinAndIsNotOfferedAgain)
{
    auto& screen = Open("test/coin_chest");
    SpinToRest(screen);
    ASSERT_TRUE(Shown("AdvertSpin"));
    EXPECT_FALSE(Shown("Spin"));
    Press("AdvertSpin");
    EXPECT_THAT(Adverts().rewardedTags, testing::ElementsAre("chest_ad"));
    // The end status is emitted by hand; the extra spin is given for Completed.
    Adverts().rewardedEnd.Emit(AdvertisementStatus::Completed);
    RunFrames();
    EXPECT_TRUE(Shown("Spin"));
    EXPECT_FALSE(Shown("AdvertSpin"));

    const float coins = Coins("Coins");
    SpinToRest(screen);
    EXPECT_EQ(Coins("Coins"), coins + 10);
    // The offer is used up after one advert, which leaves the exit as the one way on.
    EXPECT_FALSE(Shown("AdvertSpin"));
    EXPECT_FALSE(Shown("Spin"));
    EXPECT_TRUE(Shown("Exit"));
}

TEST_F(ChestOpenScreenTest, AnAdvertThatIsNotLoadedShowsTheNoticeForTwoSeconds)
{
    auto& screen = Open("test/coin_chest");
    SpinToRest(screen);
    // A failed or cancelled advert gives neither a spin nor the notice. The offer stays, so the
    // button can be pressed again in the next round.
    for (const AdvertisementStatus status : {AdvertisementStatus::Failed, AdvertisementStatus::Canceled}) {
        Press("AdvertSpin");
        Adverts().rewardedEnd.Emit(status);
        RunFrames(2);
        EXPECT_FALSE(Shown("NoAdverts"));
        EXPECT_FALSE(Shown("Spin"));
    }
    Press("AdvertSpin");
    Adverts().rewardedEnd.Emit(AdvertisementStatus::NotLoaded);
    RunFrames(2);
    EXPECT_TRUE(Shown("NoAdverts"));
    // The two waits, 1.9 s and 0.2 s, bracket the two seconds for which the notice is shown.
    RunFor(1.9s);
    EXPECT_TRUE(Shown("NoAdverts"));
    RunFor(0.2s);
    EXPECT_FALSE(Shown("NoAdverts"));
    EXPECT_TRUE(Shown("AdvertSpin"));
    EXPECT_FALSE(Shown("Spin"));
}

TEST_F(ChestOpenScreenTest, InterstitialsWaitUntilTheExitWhichIsUsableTwoSecondsAfterTheStop)
{
    int closes = 0;
    auto& screen = Open("test/coin_chest");
    // The subscription is tied to the screen and ends with it.
    screen.OnClose().Subscribe([&closes] { ++closes; }).AddTo(screen);
    EXPECT_TRUE(Adverts().isLocked);
    EXPECT_FALSE(Shown("Exit"));
    SpinToRest(screen);
    ASSERT_TRUE(Shown("Exit"));
    // The exit is visible right after the stop but not yet usable, so this press must neither
    // close the screen nor release the lock on interstitials.
    Press("Exit");
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(Adverts().isLocked);
    RunFor(2s);
    Press("Exit");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Adverts().isLocked);
}

} // namespace
} // namespace Testing
