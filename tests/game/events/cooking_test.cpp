/*
 * Runs the cooking event from the opening of a level to its end, using a tiny set of written
 * content and a wardrobe that the test makes ready. The brain builds the level, queues customers,
 * collects pieces on a dish and scores a serve, and the fixture records its points and end
 * signals. The first group of tests talks to the brain directly. The later group goes through the
 * screen: timer, milestones, exit dialog and reward popup. Most timing is simulated with RunFor,
 * or with waits on a condition.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/events/cooking/button_with_icon_and_name.hpp"
#include "game/events/cooking/cooking_brain.hpp"
#include "game/events/cooking/cooking_dish_display.hpp"
#include "game/events/cooking/cooking_order.hpp"
#include "game/events/rewards/event_reward_display.hpp"
#include "game/game_test.hpp"
#include "game/navigation/event_screens.hpp"
#include "game/navigation/main_screen_service.hpp"
#include "game/skins/player_skin_service.hpp"
#include "game/test_skin_factory.hpp"

#include <glm/geometric.hpp>

#include <map>

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
namespace Customization = Quorbel::Customization;
using testing::ElementsAre;

// Three ingredients, two packagings, and a recipe of a under b under c.
const std::pair<std::string, std::string_view> Pieces[] = {
    {"test/cooking/a", "{type: CookingIngridientSO, UISprite: events/ingredients/bun_bottom_icon, IngridientSprite: "
                       "events/ingredients/bun_bottom, IngridientHeight: 40}"},
    {"test/cooking/b", "{type: CookingIngridientSO, UISprite: events/ingredients/patty_icon, IngridientSprite: "
                       "events/ingredients/patty, IngridientHeight: 30}"},
    {"test/cooking/c", "{type: CookingIngridientSO, UISprite: events/ingredients/bun_top_icon, IngridientSprite: "
                       "events/ingredients/bun_top, IngridientHeight: 50}"},
    {"test/cooking/box", "{type: CookingPackagingSO, UISprite: events/packagings/burger_box_icon, PackagingSpriteBG: "
                         "events/packagings/burger_box_back, PackagingSpriteFG: events/packagings/burger_box_front, "
                         "PackagingSpriteTop: events/packagings/burger_box_lid, NonEmptyBGHeight: -20, "
                         "NonEmptyTopHeight: 10}"},
    {"test/cooking/wrap", "{type: CookingPackagingSO, UISprite: events/packagings/paper_wrap_icon, PackagingSpriteFG: "
                          "events/packagings/paper_wrap_front}"},
    {"test/cooking/abc", "{type: CookingPaternSO, RecepieElements: [{Name: top, PossibleElements: [{Ingridient: "
                         "test/cooking/c}]}, {Name: middle, PossibleElements: [{Ingridient: test/cooking/b}]}, {Name: "
                         "bottom, PossibleElements: [{Ingridient: test/cooking/a}]}]}"},
    {"test/cooking/reward", "{type: EventRewardCurrencySO, CurrencyReward: config/currencies/coins, rewardCount: 5, "
                            "rewardIcon: chests/rewards/coins}"},
};

/// A level of those pieces whose customers wear a hat; `changes` replaces fields.
std::string Level(const std::map<std::string, std::string>& changes = {})
{
    // The last score, 20, both ends the game and is the full length of the progress bar. There is
    // one reward per score. A single recipe with one choice per place makes the order predictable.
    std::map<std::string, std::string> fields = {
        {"cookingIngridients", "[test/cooking/a, test/cooking/b, test/cooking/c]"},
        {"packagings", "[test/cooking/box]"},
        {"possibleRecepiePaterns", "[test/cooking/abc]"},
        {"scoreForReward", "[5, 10, 20]"},
        {"rewards", "[test/cooking/reward, test/cooking/reward, test/cooking/reward]"},
        {"IngridientSpriteTemplate", "prefabs/events/cooking/stacked_piece"},
        {"CustomerSkins", "[{Layers: [{LayerName: hat, SkinItems: [config/wardrobe/items/hat/beanie, "
                          "config/wardrobe/items/hat/crown]}]}]"},
    };
    // Assignment replaces a default or adds a new field, so a test names just what differs.
    // Passing "[]" empties a list.
    for (const auto& [field, value] : changes) {
        fields[field] = value;
    }
    std::string yaml = "type: CookingSettingsSO\n";
    for (const auto& [field, value] : fields) {
        yaml += field + ": " + value + "\n";
    }
    return yaml;
}

/// A wardrobe of a few real items, ready when the test says so.
struct CookingSkinFactory final : TestSkinFactory {
    CookingSkinFactory()
        : TestSkinFactory({"config/wardrobe/items/hat/none", "config/wardrobe/items/hat/beanie",
                           "config/wardrobe/items/hat/crown", "config/wardrobe/items/top/tee_shirt",
                           "config/wardrobe/items/bottom/dungarees"},
                          "prefabs/skins/character_ui")
    {}
};

struct CookingSkinFactoryInstaller final : ::Zarnoc::AScriptableInstaller {
    void Install(Engine::ContainerBuilder& builder) override
    {
        // The concrete type is exposed beside the interface so that Factory() can reach MakeReady
        // and the spawn count on the instance the game uses.
        builder.Register<CookingSkinFactory>().As<CookingSkinFactory, ISkinFactory>();
    }
};
// The boot text below names the installer by its type, and this registration makes that name
// loadable.
ENGINE_REGISTER_ASSET(CookingSkinFactoryInstaller);

class CookingTest : public GameTest {
protected:
    // The pieces and the level are written before boot, so they can be loaded by address from then
    // on.
    void SetUp() override
    {
        GameTest::SetUp();
        for (const auto& [address, yaml] : Pieces) {
            WriteContent(address, yaml);
        }
        WriteContent("test/cooking/level", Level());
        Boot("config/installers/rewards, config/installers/economy, {type: SilentNarrativesInstaller}, "
             "{type: CookingSkinFactoryInstaller}, "
             "{type: DefaultSkinServiceInstaller, _defaultSkinConfig: config/wardrobe/defaults}, "
             "{type: PlayerSkinServiceInstaller}");
    }

    /// Shows the cooking screen with the level, as an event would.
    void Open(std::string address = "test/cooking/level", bool wardrobeReady = true)
    {
        // Ready before the screen is shown, so the level is built while it opens. With false the
        // build stays pending until the test calls MakeReady.
        if (wardrobeReady) {
            Factory().MakeReady();
        }
        const auto level = Engine::Runtime::Get<Engine::Content>().Load<CookingSettingsSO>(address);
        Finish(Resolve<View::IMainScreenService>().ShowScreen<ICookingScreen>(
            [level](ICookingScreen& screen) { screen.SetSettings(level); }));
        RunFrames();
        // Subscribes after the screen is up, because the brain is found in the scene. The
        // subscriptions end with that brain, but serves and ends keep counting if a test opens the
        // screen again.
        Brain().OnPointsAdded().Subscribe([this](int points) { serves.push_back(points); }).AddTo(Brain());
        Brain().OnGameEnded().Subscribe([this] { ++ends; }).AddTo(Brain());
    }

    static CookingSkinFactory& Factory() { return Resolve<CookingSkinFactory>(); }
    static CookingBrain& Brain() { return *Find<CookingBrain>(); }

    // A serve is ignored while no customer is at the counter, so tests wait here before serving.
    void AwaitOrder()
    {
        RunUntil([] { return Brain().IsOrderShowing(); });
    }

    /// Puts the pieces on the dish and serves it; gives the points of the serve, or none when it was ignored.
    std::optional<int> Serve(const std::string& pack, const std::vector<std::string>& ingredients)
    {
        for (const std::string& ingredient : ingredients) {
            Brain().ClickIngridient(ingredient);
        }
        if (!pack.empty()) {
            Brain().ClickPackage(pack);
        }
        // The signal also fires for a serve worth 0 points, so a longer list tells a serve that
        // counted from one that was ignored.
        const std::size_t before = serves.size();
        Brain().ConfirmClick();
        return serves.size() > before ? std::optional(serves.back()) : std::nullopt;
    }

    /// The best serve of the order showing.
    std::optional<int> ServeRight()
    {
        AwaitOrder();
        return Serve(Brain().TargetPackaging(), Brain().TargetIngredients());
    }

    // Points of the serves that counted, in order; ignored ones leave no entry.
    std::vector<int> serves;
    // A counter rather than a flag, so that a game ending twice is noticed.
    int ends = 0;
};

TEST_F(CookingTest, ARecipeIsDrawnFromTheBottomUpAndByWeight)
{
    // The places are listed from top to bottom, while the recipe comes out from the bottom up. The
    // middle place has weights 1, 3 and 0, and the bottom place has a single choice of weight 0.
    WriteContent("test/cooking/burger", R"(
type: CookingPaternSO
RecepieElements:
  - {Name: top bun, PossibleElements: [{Ingridient: test/cooking/c}]}
  - {Name: nothing, PossibleElements: []}
  - {Name: cheese or meat, PossibleElements: [{Ingridient: test/cooking/a, Weight: 1}, {Ingridient: test/cooking/b, Weight: 3}, {Ingridient: test/cooking/wrap_never, Weight: 0}]}
  - {Name: bottom bun, PossibleElements: [{Ingridient: test/cooking/a, Weight: 0}]}
)");
    WriteContent("test/cooking/wrap_never", "{type: CookingIngridientSO, UISprite: events/ingredients/tomato_icon, "
                                            "IngridientSprite: events/ingredients/tomato}");
    const auto pattern = Engine::Runtime::Get<Engine::Content>().Load<CookingPaternSO>("test/cooking/burger");
    std::map<std::string, int> middles;
    // About 3000 draws of b and 1000 of a are expected. The tolerance of 0.35 on their ratio is
    // roughly three standard deviations for this many draws, so fewer draws would need a wider
    // one.
    for (int draw = 0; draw < 4000; ++draw) {
        const std::vector<std::string> recipe = pattern->GetRecepie();
        ASSERT_EQ(recipe.size(), 3U) << "the empty place is left out";
        EXPECT_EQ(recipe.front(), "a") << "a single choice is taken, whatever its weight";
        EXPECT_EQ(recipe.back(), "c");
        ++middles[recipe[1]];
    }
    EXPECT_EQ(middles.count("wrap_never"), 0U) << "a weight of 0 is never drawn among several";
    EXPECT_NEAR(static_cast<double>(middles["b"]) / middles["a"], 3.0, 0.35);
}

TEST_F(CookingTest, APatternWhosePlaceHasOnlyWeightsOfZeroIsRefused)
{
    // With two choices and no positive weight there is nothing to draw by. A single choice of
    // weight 0 is accepted, as the test above shows.
    WriteContent("test/cooking/broken", "{type: CookingPaternSO, RecepieElements: [{Name: middle, PossibleElements: "
                                        "[{Ingridient: test/cooking/a, Weight: 0}, {Ingridient: test/cooking/b, "
                                        "Weight: -1}]}]}");
    // Loading itself must fail with a message, so a bad pattern is found before a game starts.
    EXPECT_NE(ErrorOf([] { Engine::Runtime::Get<Engine::Content>().Load<CookingPaternSO>("test/cooking/broken"); }),
              "");
}

TEST_F(CookingTest, AServeEarnsAPointForThePackagingAndOneForEachIngredientInItsPlace)
{
    // Two packagings are needed so that a wrong one can be chosen; the target may be either.
    WriteContent("test/cooking/two_packs", Level({{"packagings", "[test/cooking/box, test/cooking/wrap]"}}));
    Open("test/cooking/two_packs");
    // Places are compared from the bottom, a, b, c. The stack c, b, a matches just in the middle
    // and earns 1. A lone b lies in the place of a, so its point comes from the packaging. Pieces
    // beyond the third neither earn nor cost anything. The sum is 4 + 3 + 1 + 3 + 1 + 0 = 12,
    // below 20, so the game does not end during the table.
    const struct {
        bool rightPack;
        std::vector<std::string> stack;
        int points;
    } cases[] = {
        {true, {"a", "b", "c"}, 4},
        {true, {"a", "b"}, 3},
        {false, {"c", "b", "a"}, 1},
        {false, {"a", "b", "c", "c", "a"}, 3},
        {true, {"b"}, 1},
        {false, {"c", "a"}, 0},
    };
    int score = 0;
    for (const auto& serve : cases) {
        AwaitOrder();
        ASSERT_THAT(Brain().TargetIngredients(), ElementsAre("a", "b", "c"));
        const std::string right = Brain().TargetPackaging();
        EXPECT_EQ(Serve(serve.rightPack ? right : (right == "box" ? "wrap" : "box"), serve.stack), serve.points)
            << serve.stack.size() << " pieces";
        score += serve.points;
        EXPECT_EQ(Brain().Score(), score);
        EXPECT_TRUE(Brain().DishIngredients().empty() && Brain().DishPackaging().empty()) << "the dish is emptied";
    }
}

TEST_F(CookingTest, ALevelWithNoPackagingsGivesThePackagingPointToEveryServe)
{
    WriteContent("test/cooking/unpacked", Level({{"packagings", "[]"}}));
    Open("test/cooking/unpacked");
    EXPECT_EQ(Brain().PackageButtons().size(), 0U);
    AwaitOrder();
    // One point for the bottom piece and one for the packaging, although none was chosen.
    EXPECT_EQ(Serve("", {"a"}), 2);
}

TEST_F(CookingTest, AServeIsIgnoredWithAnEmptyDishBeforeTheCustomerArrivesWhilePausedAndOnceEnded)
{
    Open();
    EXPECT_FALSE(Brain().IsOrderShowing());
    EXPECT_EQ(Serve("box", {"a"}), std::nullopt) << "before the customer is at the counter";
    // The ignored serve left its pieces on the dish. Without this reset the check for an empty
    // dish below would start with a box and a piece.
    Brain().ResetCurrentOrder();
    AwaitOrder();
    EXPECT_EQ(Serve("box", {}), std::nullopt) << "with nothing on the dish";
    Brain().SetPause(true);
    EXPECT_EQ(Serve("box", {"a"}), std::nullopt) << "while paused";
    EXPECT_TRUE(Brain().DishIngredients().empty()) << "taps are ignored while paused";
    Brain().SetPause(false);
    // Longer than the 120 seconds of the game, so the time runs out without a serve.
    RunFor(121s);
    ASSERT_FALSE(Brain().GameInProgress());
    // The customer is still waiting, so it is the end of the game that makes the next serve count
    // for nothing.
    ASSERT_TRUE(Brain().IsOrderShowing());
    EXPECT_EQ(Serve(Brain().TargetPackaging(), Brain().TargetIngredients()), std::nullopt) << "once ended";
    EXPECT_EQ(Brain().Score(), 0);
    EXPECT_TRUE(serves.empty());
}

TEST_F(CookingTest, TheGameEndsOnceOnTheServeThatReachesTheLastMilestone)
{
    Open();
    // Four perfect serves give 16, and the fifth gives 20, the last milestone.
    for (int serve = 0; serve < 4; ++serve) {
        EXPECT_EQ(ServeRight(), 4);
        EXPECT_EQ(ends, 0) << "at " << Brain().Score();
    }
    EXPECT_EQ(ServeRight(), 4);
    EXPECT_EQ(ends, 1) << "at 20";
    EXPECT_FALSE(Brain().GameInProgress());
    // The remaining time is taken after the end and must stay exactly the same through the long
    // wait, which also shows that running out of time cannot end the game again.
    const float left = Brain().TimeLeft();
    RunFor(200s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Brain().TimeLeft(), left) << "the clock stops with the game";
}

TEST_F(CookingTest, TheGameEndsOnceWhenTheTimeRunsOutAndTheClockStandsWhilePaused)
{
    Open();
    EXPECT_NEAR(Brain().TimeLeft(), 120.0F, 0.5F);
    RunFor(20s);
    Brain().SetPause(true);
    const float paused = Brain().TimeLeft();
    RunFor(30s);
    EXPECT_EQ(Brain().TimeLeft(), paused);
    Brain().SetPause(false);
    // Played time is now about 20 + 99 = 119 s, as the paused 30 s do not count. Two more seconds
    // pass the limit of 120.
    RunFor(99s);
    EXPECT_EQ(ends, 0);
    RunFor(2s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Brain().TimeLeft(), 0.0F);
    RunFor(10s);
    EXPECT_EQ(ends, 1);
}

TEST_F(CookingTest, WithNoMilestonesTheFirstServeThatEarnsAPointEndsTheGame)
{
    WriteContent("test/cooking/open", Level({{"scoreForReward", "[]"}, {"rewards", "[]"}}));
    Open("test/cooking/open");
    // With no last score to divide by, the share is 0.
    EXPECT_EQ(Brain().ScorePercent(), 0.0F);
    AwaitOrder();
    // A piece of c lies in the bottom place, where a belongs, and no packaging was chosen, so the
    // serve counts but earns 0.
    EXPECT_EQ(Serve("", {"c"}), 0);
    EXPECT_TRUE(Brain().GameInProgress()) << "a serve worth nothing";
    AwaitOrder();
    EXPECT_EQ(Serve("", {"a"}), 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(CookingTest, CustomersWalkInFromTheBackAndMoveUpAfterEachServe)
{
    Open();
    const auto& queue = Brain().Queue();
    ASSERT_EQ(queue.size(), 3U);
    // Taken before anyone moves up; the new customer has to appear at exactly this point later.
    const Engine::Vec2 back = Brain().QueuePoint(2)->Transform().WorldPosition();
    for (const auto& customer : queue) {
        EXPECT_NE(customer->Character().GetItemInSlot("hat"), "no_hat") << "dressed from the level's looks";
    }
    AwaitOrder();
    // Each customer must come to rest on the queue point with its own index, the first one at the
    // counter.
    for (std::size_t i = 0; i < 3; ++i) {
        RunUntil([&] { return !queue[i]->IsWalking(); });
        EXPECT_EQ(queue[i]->Object().Transform().WorldPosition(), Brain().QueuePoint(i)->Transform().WorldPosition());
    }
    EXPECT_TRUE(queue[0]->IsShowingOrder());
    EXPECT_FALSE(queue[1]->IsShowingOrder());

    // The handles are kept by value because the queue shifts after the serve, and index 0 then
    // means another customer.
    const Ref<CookingOrder> first = queue[0];
    const Ref<CookingOrder> second = queue[1];
    ServeRight();
    // The queue is refilled at once: the second customer moves to the front, a new one joins, and
    // the served one is held in Leaving.
    ASSERT_EQ(queue.size(), 3U);
    EXPECT_EQ(queue[0], second);
    EXPECT_EQ(queue[2]->Object().Transform().WorldPosition(), back) << "a new customer at the back";
    EXPECT_THAT(Brain().Leaving(), ElementsAre(first));
    EXPECT_FALSE(first->IsShowingOrder());
    AwaitOrder();
    EXPECT_TRUE(second->IsShowingOrder());
    // The handle tests false once its object is destroyed, which happens when the customer has
    // walked out.
    RunUntil([&] { return !first; });
    EXPECT_TRUE(Brain().Leaving().empty()) << "gone at the way out";
}

TEST_F(CookingTest, ALevelBuiltAgainHasOneButtonPerPieceAndServesOnce)
{
    Open();
    const auto level = Brain().Settings();
    // Setting the same level again forces a second build over the first, which must replace the
    // buttons and customers, not add to them.
    Brain().SetSettings(level);
    RunFrames();
    EXPECT_EQ(Brain().IngredientButtons().size(), 3U);
    EXPECT_EQ(Brain().PackageButtons().size(), 1U);
    EXPECT_EQ(Object("Ingredients").Children().size(), 3U) << "the buttons of the first build are gone";
    EXPECT_EQ(Brain().Queue().size(), 3U);
    AwaitOrder();
    // The real buttons are tapped instead of calling the brain, since a listener left from the
    // first build would put two pieces on the dish per tap.
    for (const char* name : {"a", "b", "c"}) {
        const auto button = std::ranges::find(Brain().IngredientButtons(), std::string(name),
                                              [](const auto& each) { return each->Name(); });
        Tap((*button)->Object().Transform().WorldBounds().Center());
    }
    EXPECT_THAT(Brain().DishIngredients(), ElementsAre("a", "b", "c")) << "one tap, one piece";
    Brain().ClickPackage(Brain().TargetPackaging());
    Tap(BoundsOf("Serve").Center());
    // One signal with 4 points; a doubled listener on the serve button would show as a second
    // entry or a higher score.
    EXPECT_THAT(serves, ElementsAre(4));
    EXPECT_EQ(Brain().Score(), 4);
}

TEST_F(CookingTest, NothingIsMadeOrDressedUntilTheWardrobeIsReady)
{
    // Opens the screen with the wardrobe still unready; three seconds then pass without a build.
    Open("test/cooking/level", false);
    RunFor(3s);
    EXPECT_FALSE(Brain().IsBuilt());
    EXPECT_FALSE(Brain().GameInProgress());
    EXPECT_TRUE(Brain().Queue().empty());
    EXPECT_TRUE(Brain().IngredientButtons().empty());
    EXPECT_EQ(Factory().spawned, 0);
    // Waiting must also be quiet: no error may have escaped while the level was pending.
    EXPECT_TRUE(TakeUnhandled().empty());
    Factory().MakeReady();
    RunFrames(2);
    EXPECT_TRUE(Brain().IsBuilt());
    EXPECT_EQ(Brain().Queue().size(), 3U);
    EXPECT_EQ(Factory().spawned, 1) << "Reru behind the counter";
    // The time spent waiting for the wardrobe is not taken from the player.
    EXPECT_NEAR(Brain().TimeLeft(), 120.0F, 0.1F) << "the clock starts with the level";
    const Engine::Vec2 back = Brain().QueuePoint(2)->Transform().WorldPosition();
    for (const auto& customer : Brain().Queue()) {
        // The customers have already walked for a frame or two, so a small distance is allowed in
        // place of an exact match.
        EXPECT_LT(glm::distance(customer->Object().Transform().WorldPosition(), back), 30.0F)
            << "every customer walks in from the back";
    }
}

TEST_F(CookingTest, TheDishStacksEachPieceOnTheOneBelowAndReusesItsPictures)
{
    Open();
    const auto& display = *Find<CookingDishDisplay>();
    // Looks inside the dish alone, so equal names elsewhere on the screen do not matter.
    const auto part = [&display](std::string_view name) -> Engine::SceneObject& {
        return *display.Object().FindDescendant(name);
    };
    Brain().ClickPackage("box");
    EXPECT_EQ(part("Front").Transform().Position().y, 0.0F) << "an empty box stands on the tray";
    // The unknown name and the empty one are mixed in between valid pieces to show that they take
    // up no height.
    for (const char* name : {"a", "b", "missing", "", "c"}) {
        Brain().ClickIngridient(name);
    }
    ASSERT_EQ(display.Pool().size(), 3U) << "names the level lacks are left out";
    // Upward is negative here. The first piece lies at 0, the second above its height of 40 at
    // -40, and the third above 40 + 30 at -70.
    const float heights[] = {0.0F, -40.0F, -70.0F};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(display.Pool()[i]->Object().Transform().Position().y, heights[i]);
    }
    // The configured NonEmptyBGHeight is -20 and is applied with its sign turned, which moves the
    // box down by 20.
    EXPECT_EQ(part("Front").Transform().Position().y, 20.0F) << "a box with something in it sinks";
    // The three heights 40 + 30 + 50 give 120, and the NonEmptyTopHeight of 10 is added.
    EXPECT_EQ(part("Top").Transform().Position().y, -130.0F) << "the lid above the last piece and its gap";
    Brain().ResetCurrentOrder();
    // After the reset one piece needs one picture. The pool keeps its three, and the spare ones
    // are switched off instead of destroyed.
    Brain().ClickIngridient("c");
    EXPECT_EQ(display.Pool().size(), 3U);
    EXPECT_TRUE(display.Pool()[0]->Object().IsActiveSelf());
    EXPECT_FALSE(display.Pool()[1]->Object().IsActiveSelf());
    EXPECT_FALSE(part("Front").IsActiveSelf()) << "no packaging chosen";
}

class CookingScreenTest : public CookingTest {
protected:
    static Engine::Button& Button(std::string_view name) { return Get<Engine::Button>(name); }
    // Searches the roots of the loaded scenes, since popups need not lie in the same one. A
    // missing name counts as not shown, so this can be polled before a dialog exists. Of several
    // equal names under one root, just the match that FindDescendant returns is looked at.
    static bool IsShown(std::string_view name)
    {
        for (const auto& scene : Scenes().Scenes()) {
            for (const auto& root : scene->roots) {
                if (const auto found = root->FindDescendant(name); found && found->IsActiveInHierarchy()) {
                    return true;
                }
            }
        }
        return false;
    }
    // Starts from the Timer object because "Label" is too common a name to look up in the whole
    // scene.
    static std::string TimerText()
    {
        return Object("Timer").FindDescendant("Label")->GetComponent<Engine::Label>()->Text();
    }
};

TEST_F(CookingScreenTest, EachMilestoneSitsAtItsShareOfTheLastScore)
{
    Open();
    const auto& tiles = Object("Milestones").Children();
    ASSERT_EQ(tiles.size(), 3U);
    // The scores 5, 10 and 20 divided by the last one, 20.
    const float shares[] = {0.25F, 0.5F, 1.0F};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& rect = tiles[i]->Transform();
        // The left anchor carries the share and the offset stays zero, so the tile keeps its place
        // on the bar at any width.
        EXPECT_EQ(rect.AnchorMin(), Engine::Vec2(shares[i], 0.0F));
        EXPECT_EQ(rect.AnchorMax(), Engine::Vec2(1.0F, 1.0F));
        EXPECT_EQ(rect.Position(), Engine::Vec2(0.0F));
    }
}

TEST_F(CookingScreenTest, TheRewardsOfTheMilestonesReachedGoToTheRewardPopupInOrder)
{
    // Two further rewards that differ from the standard one, so a wrong reward or a wrong order
    // would show in the comparison.
    WriteContent("test/cooking/small", "{type: EventRewardCurrencySO, CurrencyReward: config/currencies/coins, "
                                       "rewardCount: 1, rewardIcon: chests/rewards/coins}");
    WriteContent("test/cooking/large", "{type: EventRewardCurrencySO, CurrencyReward: config/currencies/gems, "
                                       "rewardCount: 2, rewardIcon: chests/rewards/gems}");
    WriteContent("test/cooking/paid",
                 Level({{"rewards", "[test/cooking/small, test/cooking/large, test/cooking/reward]"}}));
    const auto level = Engine::Runtime::Get<Engine::Content>().Load<CookingSettingsSO>("test/cooking/paid");
    const auto& paid = level->rewards;
    // Perfect serves are worth 4; one that misses the last ingredient, 3.
    const struct {
        // The scores come to 12, 7 and 3 against milestones of 5, 10 and 20, which reach two
        // rewards, one and none.
        std::vector<int> serves;
        std::vector<Asset<EventRewardSO>> rewards;
    } cases[] = {{{4, 4, 4}, {paid[0], paid[1]}}, {{4, 3}, {paid[0]}}, {{3}, {}}};
    // Inside the loop, serves means the list of the case and hides the fixture's member of that
    // name.
    for (const auto& [serves, rewards] : cases) {
        Open("test/cooking/paid");
        for (const int points : serves) {
            AwaitOrder();
            auto stack = Brain().TargetIngredients();
            // The packaging gives one point, so 4 points need three pieces and 3 points need two.
            stack.resize(static_cast<std::size_t>(points - 1));
            Serve(Brain().TargetPackaging(), stack);
        }
        // No case reaches 20, so the game has to end by running out of time before the popup
        // appears.
        RunFor(121s);
        RunUntil([] { return IsShown("Claim"); });
        std::vector<Asset<EventRewardSO>> shown;
        for (const auto& tile : Scenes().FindAll<EventRewardDisplay>()) {
            // The milestone tiles use the same display component and would otherwise be counted as
            // rewards of the popup.
            if (tile->Object().IsActiveInHierarchy() && !tile->Object().IsWithin(Object("Milestones"))) {
                shown.push_back(tile->Reward());
            }
        }
        EXPECT_EQ(shown, rewards) << "at " << Brain().Score();
        EXPECT_EQ(level->RewardsFor(Brain().Score()), rewards);
        // The popup is closed before the next case, or its Claim button would satisfy the wait
        // above too early.
        Finish(Resolve<IPopupService>().HideCurrentScreen());
    }
}

TEST_F(CookingScreenTest, EachServeShowsItsPointsAndMovesTheBarAndThePiecesWaitForTheNextCustomer)
{
    Open();
    auto& pieces = Get<Engine::CanvasGroup>("Pieces");
    EXPECT_FALSE(IsShown("Points"));
    ServeRight();
    EXPECT_TRUE(IsShown("Points"));
    EXPECT_EQ(Get<Engine::Label>("Points").Text(), "+4");
    // 4 points out of the last milestone's 20.
    EXPECT_FLOAT_EQ(Get<Engine::Slider>("Progress").Value(), 0.2F);
    // The pieces are blocked from the serve until the next order shows, so nothing can be put
    // together for a customer who has not arrived.
    EXPECT_FALSE(pieces.IsInteractable());
    AwaitOrder();
    EXPECT_TRUE(pieces.IsInteractable());
    EXPECT_TRUE(IsShown("Points")) << "the points stay a moment after the next customer comes";
    RunFor(800ms);
    EXPECT_FALSE(IsShown("Points"));
}

TEST_F(CookingScreenTest, TheExitDialogLetsThePlayerStayAtOnceAndLeaveAfterTwoSecondsOfRealTime)
{
    Open();
    RunFor(2s);
    Tap(BoundsOf("Exit").Center());
    RunUntil([] { return IsShown("Leave"); });
    RunFrames();
    EXPECT_TRUE(Brain().GamePaused());
    EXPECT_TRUE(Button("Stay").IsInteractable());
    EXPECT_FALSE(Button("Leave").IsInteractable());
    const float left = Brain().TimeLeft();
    // Stops scaled time. A delay that followed the game clock would now not run out at all.
    Engine::Time::SetScale(0.0);
    RunFor(1500ms);
    EXPECT_FALSE(Button("Leave").IsInteractable());
    // 1.5 s and 0.7 s pass the two seconds of real time between them.
    RunFor(700ms);
    EXPECT_TRUE(Button("Leave").IsInteractable()) << "the delay runs in real time";
    // Restored before the clock is checked; at scale 0 the game clock would stand even without the
    // pause.
    Engine::Time::SetScale(1.0);
    RunFor(5s);
    EXPECT_EQ(Brain().TimeLeft(), left) << "the clock stands while the dialog is up";
    EXPECT_TRUE(Get<Engine::Label>("Question").Text().starts_with("Leave the stall?"));

    Tap(BoundsOf("Stay").Center());
    RunUntil([] { return !IsShown("Leave"); });
    EXPECT_FALSE(Brain().GamePaused());
    RunFor(1s);
    // Shows that closing the dialog starts the clock again and does not merely clear the pause
    // flag.
    EXPECT_LT(Brain().TimeLeft(), left);
}

TEST_F(CookingScreenTest, TheExitButtonAsksOnceAndNotAfterTheEnd)
{
    Open();
    RunFor(1s);
    Tap(BoundsOf("Exit").Center());
    // The second tap comes before the first dialog has been waited for, which is when a second
    // request could slip in.
    Tap(BoundsOf("Exit").Center());
    RunUntil([] { return IsShown("Stay"); });
    RunFor(1s);
    Tap(BoundsOf("Stay").Center());
    // Time for a queued second dialog to open after the first has closed.
    RunFor(2s);
    EXPECT_FALSE(IsShown("Stay")) << "the second tap queued no second dialog";
    EXPECT_FALSE(Brain().GamePaused());

    RunFor(120s);
    ASSERT_FALSE(Brain().GameInProgress());
    // Closes the popup shown at the end of the game without waiting for the result; the second of
    // run time lets it go. The next tap is then aimed at the exit button with no popup over it.
    Resolve<IPopupService>().HideCurrentScreen().Forget();
    RunFor(1s);
    Tap(BoundsOf("Exit").Center());
    RunFor(1s);
    EXPECT_FALSE(IsShown("Stay"));
}

TEST_F(CookingScreenTest, TheTimerShowsWholeSecondsAndKeepsTheLastOneAtTheEnd)
{
    Open();
    EXPECT_EQ(TimerText(), "120");
    RunFor(10500ms);
    // About 109.5 s remain. One either way allows for rounding and for the moment of the last
    // update.
    EXPECT_NEAR(std::stoi(TimerText()), 110, 1) << "written once a second";
    Brain().SetPause(true);
    const std::string paused = TimerText();
    RunFor(5s);
    EXPECT_EQ(TimerText(), paused);
    Brain().SetPause(false);
    // More than the time that is left, so the game ends within this run.
    RunFor(120s);
    const std::string last = TimerText();
    // The text may stay at the last second written, so 0 is not required; what matters is that it
    // stops changing after the end.
    EXPECT_LE(std::stoi(last), 1);
    RunFor(5s);
    EXPECT_EQ(TimerText(), last);
}

} // namespace
} // namespace Testing
