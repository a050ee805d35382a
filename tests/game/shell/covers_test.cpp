/*
 * Checks the loading screen and the cloud, the two covers that keep presses from the game during a
 * change. PressGetsThrough taps a button that fills the screen behind them and tells whether it
 * heard the tap. The loading service gets its scene from the provider held by the fixture, while
 * the cloud is a scene that its own tests load and then drive through static calls on
 * VisualCloudsBlocker. The last two tests run a whole move that fails behind the cloud and expect
 * the old screen to be usable again.
 */
#include "engine/graphics/sprite.hpp"
#include "engine/ui/controls/button.hpp"
#include "game/game_test.hpp"
#include "game/navigation/move_behind_cloud.hpp"
#include "game/navigation/visual_clouds_blocker.hpp"
#include "game/shell/loading/loading_screen_scene.hpp"
#include "game/shell/loading/loading_screen_service.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar::View;
using Quorbel::Rerudar::VisualCloudsBlocker;

/// Main screens that never arrive.
struct FailingScreens final : IMainScreenService {
    Task<Ref<UiScenes::IUiScreen>> ShowScreenByType(std::type_index, Brindlework::Setup<UiScenes::IUiScreen>) override
    {
        // Waiting a frame first makes the failure arrive through the task, after the call has
        // returned.
        co_await NextFrame();
        throw std::runtime_error("no such screen");
    }
    Task<> HideCurrentScreen() override { return CompletedTask(); }
    bool NarrativeInProgress() const override { return false; }
    void SetNarrative(bool) override {}
};

/// The loading screen and the cloud, over a button that fills the screen.
class CoversTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        LoadScene("[{name: Behind, rect: {anchor: stretch}, Button: {}}]");
        _provider->RegisterScene<ILoadingScreenScene>(Engine::SceneReference("scenes/shell/loading"));
    }

    std::shared_ptr<ILoadingScreenService> LoadingService(bool counts)
    {
        auto service = std::make_shared<LoadingScreenService>(_provider, counts);
        Finish(service->InitializeAsync());
        return service;
    }

    bool PressGetsThrough()
    {
        bool pressed = false;
        // The subscription ends with this function, before the captured local goes, so each call
        // counts just its own tap.
        const Subscription click = Get<Engine::Button>("Behind").OnClick().Subscribe([&pressed] { pressed = true; });
        Tap(BoundsOf("Behind").Center());
        return pressed;
    }

    bool IsBarRunning()
    {
        // Compares two readings five frames apart, so a bar that is there but stands still counts
        // as not running.
        const float before = Get<Engine::Slider>("Bar").Value();
        RunFrames(5);
        return Get<Engine::Slider>("Bar").Value() != before;
    }

private:
    std::shared_ptr<SpecialSceneProvider> _provider = std::make_shared<SpecialSceneProvider>();
};

TEST_F(CoversTest, TheLoadingScreenEndsAsItsRequestsSayHoweverTheyOverlap)
{
    struct Case {
        bool counts;
        std::string requests;
        bool isUp;
    };
    // Without counting, one stop ends any number of starts; with counting, "++-" leaves one start
    // open and the screen up. A stop that comes first is not held against a later start, so "-+"
    // ends with the screen up.
    const Case cases[]{{false, "+-", false}, {false, "++-", false}, {false, "-+", true},
                       {false, "+-+", true}, {true, "++-", true},   {true, "++--", false}};
    for (const auto& [counts, requests, isUp] : cases) {
        SCOPED_TRACE(fmt::format("{}, counted: {}", requests, counts));
        const auto service = LoadingService(counts);
        for (const char request : requests) {
            (request == '+' ? service->StartLoading() : service->StopLoading()).Forget();
            RunFrames(2);
        }
        RunFor(2s);
        EXPECT_EQ(Object("Panel").IsActiveSelf(), isUp);
        EXPECT_EQ(IsBarRunning(), isUp);
        EXPECT_EQ(PressGetsThrough(), !isUp);
        // Brings the screen down before the next case: the counted "++-" still has one start open
        // here.
        Finish(service->StopLoading());
    }
}

TEST_F(CoversTest, TheCloudTakesPressesFromTheStartOfACoverToTheEndOfTheUncover)
{
    EXPECT_TRUE(VisualCloudsBlocker::Cover().IsCompleted()) << "there is no cloud yet";
    Scenes().Load(Engine::SceneReference("scenes/shell/cloud"));
    EXPECT_TRUE(PressGetsThrough());

    const Task<> cover = VisualCloudsBlocker::Cover();
    // The cover is not awaited yet, so this press comes while the cloud is still closing.
    EXPECT_FALSE(PressGetsThrough());
    EXPECT_TRUE(VisualCloudsBlocker::CloudsInProgress());
    Finish(cover);
    EXPECT_FALSE(PressGetsThrough());
    // Being in progress means moving, not blocking: a closed cloud is at rest and still takes
    // presses.
    EXPECT_FALSE(VisualCloudsBlocker::CloudsInProgress());

    const Task<> uncover = VisualCloudsBlocker::Uncover();
    EXPECT_FALSE(PressGetsThrough());
    EXPECT_TRUE(VisualCloudsBlocker::CloudsInProgress());
    Finish(uncover);
    EXPECT_TRUE(PressGetsThrough());
    EXPECT_FALSE(VisualCloudsBlocker::CloudsInProgress());
}

TEST_F(CoversTest, BehindTheCloudArtComesAPageAFrameAndTheCloudLeavesOnceAllOfItIsDrawn)
{
    Scenes().Load(Engine::SceneReference("scenes/shell/cloud"));
    Finish(VisualCloudsBlocker::Cover());
    // Draws the cloud first, so that its own textures are already in the count taken below.
    DrawFrame();
    // Two by two pixels of four bytes each make the 16 bytes.
    const Engine::Bitmap white{2, 2, std::vector<std::uint8_t>(16, 255)};
    // The later pair has names of its own, so that its textures are not yet loaded when the open
    // scene is drawn.
    for (const char* name : {"behind/first", "behind/second", "later/first", "later/second"}) {
        Engine::Sprite::Provide(Engine::Sprite::FromBitmap(name, white));
    }
    LoadScene(R"([{name: Arriving, rect: {anchor: stretch}, Canvas: {}, children: [
        {name: First, rect: {size: 100}, Image: {_sprite: behind/first}},
        {name: Second, rect: {size: 100}, Image: {_sprite: behind/second}}]}])");
    const int before = Display().liveTextures;

    const Task<> uncover = VisualCloudsBlocker::Uncover();
    // The uncover is still waiting here, and each frame drawn behind the cloud adds one texture:
    // one after the first, two after the second.
    DrawFrame();
    EXPECT_EQ(Display().liveTextures, before + 1);
    DrawFrame();
    EXPECT_EQ(Display().liveTextures, before + 2);
    Finish(uncover);

    // In the open, a frame loads all that it shows.
    LoadScene(R"([{name: Later, rect: {anchor: stretch}, Canvas: {}, children: [
        {name: First, rect: {size: 100}, Image: {_sprite: later/first}},
        {name: Second, rect: {size: 100}, Image: {_sprite: later/second}}]}])");
    DrawFrame();
    // Both later textures came in this single frame, on top of the two loaded behind the cloud.
    EXPECT_EQ(Display().liveTextures, before + 4);
}

TEST_F(CoversTest, AMoveWorksBehindTheCloudAndUncoversTheScreenThatStayedWhenTheNextNeverArrives)
{
    Scenes().Load(Engine::SceneReference("scenes/shell/cloud"));
    const auto screens = std::make_shared<FailingScreens>();
    bool coveredMeanwhile = false;
    const Task<> move = Quorbel::Rerudar::MoveBehindCloud<UiScenes::IUiScreen>(screens, {}, [&] {
        // Runs as the work of the move and notes whether the cloud is then closed, at rest and
        // blocking.
        coveredMeanwhile =
            !VisualCloudsBlocker::CloudsInProgress() && Scenes().FindAll<VisualCloudsBlocker>().front()->IsBlocking();
    });
    RunFor(3s);
    EXPECT_TRUE(coveredMeanwhile);
    // The result is read only from a finished move, so a move that hangs ends the test here.
    ASSERT_TRUE(move.IsCompleted());
    // The failure of the screen service reaches the caller of the move, even though the cloud has
    // been lifted.
    EXPECT_THROW(move.Result(), std::runtime_error);
    EXPECT_TRUE(PressGetsThrough());
}

TEST_F(CoversTest, AMoveWhoseWorkBehindTheCloudFailsUncoversTheScreenThatStayed)
{
    Scenes().Load(Engine::SceneReference("scenes/shell/cloud"));
    const Task<> move = Quorbel::Rerudar::MoveBehindCloud<UiScenes::IUiScreen>(
        std::make_shared<FailingScreens>(), {}, [] { throw std::logic_error("unreadable props"); });
    RunFor(3s);
    ASSERT_TRUE(move.IsCompleted());
    // The type tells which failure came out: the work throws a logic_error, whereas the screen
    // service would have thrown a runtime_error.
    EXPECT_THROW(move.Result(), std::logic_error);
    EXPECT_TRUE(PressGetsThrough());
}

} // namespace
} // namespace Testing
