/*
 * Loads small scenes written as text, runs frames and compares what single components have made of
 * sizes, positions, offsets and settings. The expected numbers follow from the values in each
 * scene.
 */
#include "engine/ui/image.hpp"
#include "engine/ui/input/event_system.hpp"
#include "framework/util/components/custom_content_size_fitter.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using Engine::Vec2;
using ComponentsTest = EngineTest;

MATCHER_P2(IsNear, x, y, "")
{
    *result_listener << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.01F && std::abs(arg.y - y) < 0.01F;
}

TEST_F(ComponentsTest, OnlyTheFirstSceneSwitchesOnItsEventSystem)
{
    // The event systems start inactive, so one that is active after the frames was switched on by
    // an enabler.
    constexpr std::string_view Objects =
        "[{name: Enabler, EventSystemEnabler: {_evenSystem: Events}}, {name: Events, active: false, EventSystem: {}}]";
    LoadScene(Objects);
    LoadScene(Objects);
    RunFrames();
    EXPECT_TRUE(Find<Engine::EventSystem>(0)->IsActiveAndEnabled());
    EXPECT_FALSE(Find<Engine::EventSystem>(1)->IsActiveAndEnabled());
}

TEST_F(ComponentsTest, AFitterAddsItsMarginOnTheFittedAxes)
{
    LoadScene(R"(
  - name: List
    rect: {size: [500, 500]}
    VerticalLayout: {}
    CustomContentSizeFitter: {m_VerticalFit: MinSize}
    children: [{name: A, rect: {size: [80, 30]}}, {name: B, rect: {size: [60, 40]}}]
  - {name: Shelf, VerticalLayout: {}, ShopContentSizeFitter: {m_HorizontalFit: MinSize, m_VerticalFit: PreferredSize}}
)");
    using Fitter = Quorbel::Rerudar::CustomContentSizeFitter;
    const auto fitter = Find<Fitter>();
    RunFrames();
    // The children's heights give 30 + 40 = 70, and a margin of 200 makes 270, while the width is
    // not fitted and stays 500. The empty Shelf shows its bare margin of 400 on both axes.
    EXPECT_THAT(fitter->Transform().Size(), IsNear(500, 270));
    EXPECT_THAT(Find<Fitter>(1)->Transform().Size(), IsNear(400, 400));

    fitter->SetHorizontalFit(Fitter::EFitMode::PreferredSize);
    RunFrames();
    // The widest child gives 80, and 80 + 200 = 280.
    EXPECT_THAT(fitter->Transform().Size(), IsNear(280, 270));
}

TEST_F(ComponentsTest, ASafeAreaFollowsTheDisplay)
{
    const auto scene = LoadScene("[{name: Safe, rect: {anchor: stretch}, SafeArea: {}}]");
    Display().size = {540, 1200};
    Display().safeArea = Engine::Rect{{0, 40}, {540, 1100}};
    RunFrames();
    // The world is 1080 wide and the display 540, so display units double: 40 becomes 80 and 1100
    // becomes 2200.
    const Engine::Rect bounds = scene->roots[0]->Transform().WorldBounds();
    EXPECT_THAT(bounds.position, IsNear(0, 80));
    EXPECT_THAT(bounds.size, IsNear(1080, 2200));
}

TEST_F(ComponentsTest, AFollowerKeepsItsOffsetsInTheWorld)
{
    const auto scene = LoadScene(R"(
  - {name: Leader, rect: {anchor: top-left, position: [100, 200], rotation: 90}}
  - name: Holder
    rect: {rotation: 30, scale: 2}
    children: [{name: Follower, TransformFollower: {follow: Leader, shiftPos: [10, 0], shiftRot: 5}}]
)");
    RunFrames();
    const Engine::RectTransform& follower = scene->roots[1]->Children()[0]->Transform();
    // The shift is added along the world axes, 100 + 10 = 110, neither turned with the leader nor
    // doubled by the holder. The world rotation is 90 + 5 = 95, and less the holder's 30 that
    // leaves a local 65.
    EXPECT_THAT(follower.WorldPosition(), IsNear(110, 200));
    EXPECT_EQ(follower.Rotation(), 65);
}

TEST_F(ComponentsTest, AnImageScrollsInGameTime)
{
    LoadScene("[{name: Back, Image: {}, ScrollingUiImage: {_imageToScroll: ., _scrollSpeed: [0.3, -0.1]}}]");
    Time::SetScale(2);
    RunFor(2s);
    // Two seconds at scale 2 are 4 seconds of game time. The offsets 0.3 * 4 = 1.2 and -0.1 * 4 =
    // -0.4 wrap into the range from 0 to 1 as 0.2 and 0.6.
    EXPECT_THAT(Find<Engine::Image>()->TileOffset(), IsNear(0.2F, 0.6F));
}

TEST_F(ComponentsTest, OnlyTheOverriddenFrameSettingChanges)
{
    LoadScene("[{name: Pace, ScreenFpsSettingsOverrider: {_overrideTargetFrameRate: true}}]");
    RunFrames();
    EXPECT_EQ(Display().targetFrameRate, 60);
    EXPECT_EQ(Display().vSyncCount, 1);
}

} // namespace
} // namespace Testing
