/*
 * Loads interface trees and compares the rectangles they settle into with sums that can be done by
 * hand. Most tests change one thing, run frames so that the layout catches up, and read the bounds
 * again. Some read without a frame in between, because those values must be right at once. Bounds
 * are in canvas units with y pointing down; the canvas stays 1080 wide while its height follows
 * the display.
 */
#include "engine/localization/localization.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/viewport.hpp"
#include "support/ui_test.hpp"

namespace Testing {
namespace {

using namespace Engine;

using LayoutTest = UiTest;

TEST_F(LayoutTest, ARowFollowsItsMembers)
{
    // Padding is left, top, right, bottom. The members get 600 - 10 - 30 = 560; A, B and two gaps
    // take 340, so Spring grows to 220. Bottom alignment puts A at 100 - 20 - 50 = 30. Badge is
    // ignored by the row and keeps its place in the centre.
    LoadScene(R"([{name: Row, rect: {anchor: top-left, size: [600, 100]},
        HorizontalLayout: {_padding: [10, 0, 30, 20], _spacing: 20, _alignment: BottomRight}, children: [
            {name: A, rect: {size: [100, 50]}},
            {name: Badge, rect: {size: 10}, LayoutElement: {_ignore: true}},
            {name: Spring, rect: {size: 10}, LayoutElement: {_flex: 1}},
            {name: B, rect: {size: [200, 80], pivot: 1}}]}])");
    RunFrames();
    EXPECT_EQ(BoundsOf("A"), (Rect{{10, 30}, {100, 50}}));
    EXPECT_EQ(BoundsOf("Spring"), (Rect{{130, 70}, {220, 10}}));
    EXPECT_EQ(BoundsOf("B"), (Rect{{370, 0}, {200, 80}}));
    EXPECT_EQ(BoundsOf("Badge").Center(), Vec2(300, 50));

    Object("Spring").SetActive(false);
    RunFrames();
    // Nothing stretches any more, so the members gather at the right edge, 570: 570 - 100 - 20 -
    // 200 = 250. With B at 50 wide A moves to 400, and alone it stands at 470.
    EXPECT_EQ(BoundsOf("A").position.x, 250);

    Object("B").Transform().SetSize({50, 80});
    RunFrames();
    EXPECT_EQ(BoundsOf("A").position.x, 400);

    Object("B").Destroy();
    RunFrames();
    EXPECT_EQ(BoundsOf("A").position.x, 470);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth)
{
    LoadScene(R"([{name: Grid, rect: {anchor: top-left, size: [360, 0]}, ContentSizeFitter: {_vertical: true},
        GridLayout: {_cellSize: [100, 50], _spacing: [20, 10]}, children: [{name: A}, {name: B}, {name: C}, {name: D}]}])");
    RunFrames();
    // Three cells and two gaps are 340 wide, and a fourth would need 460. The 20 left over is
    // halved, so rows begin at 10. Two rows make 50 + 10 + 50 = 110.
    EXPECT_EQ(BoundsOf("D"), (Rect{{10, 60}, {100, 50}}));
    EXPECT_EQ(BoundsOf("Grid").size.y, 110);

    // Narrower than a single cell, the grid still keeps one column: 4 * 50 + 3 * 10 = 230.
    Object("Grid").Transform().SetLength(Horizontal, 50);
    RunFrames();
    EXPECT_EQ(BoundsOf("Grid").size.y, 230);
}

TEST_F(LayoutTest, NestedFittersGrowAroundWrappedTextInOneFrame)
{
    WriteContent("locale/test", "Hello: {en: 'hi {0}', ru: 'aaaaaaaa bbbbbbbb {0}', kk: k, uk: u, es: e}");
    LoadScene(R"([{name: Panel, rect: {anchor: top-left, size: [220, 0]}, ContentSizeFitter: {_vertical: true},
        VerticalLayout: {_padding: 10, _fillBreadth: true}, children: [
            {name: Card, VerticalLayout: {_fillBreadth: true}, ContentSizeFitter: {_vertical: true}, children: [
                {name: Text, Label: {_term: Hello, _size: 40, _lineSpacing: 1}, ContentSizeFitter: {_vertical: true}}]},
            {name: Footer, rect: {size: 100}}]}])");
    Get<Label>("Text").SetArguments(1234);
    RunFrames();
    // At size 40 a character is 20 wide, so the inner width of 200 holds ten. "hi 1234" takes one
    // line: 10 + 40 + 100 + 10 = 160.
    EXPECT_EQ(BoundsOf("Panel").size.y, 160);

    Runtime::Get<Localization>().SetLanguage("ru");
    RunFrames();
    EXPECT_EQ(Get<Label>("Text").Text(), "aaaaaaaa bbbbbbbb 1234");
    // The longer text takes three lines, 120 in all, which pushes Footer to 130. The growth has to
    // pass from Text through Card to Panel, and the font must not shrink instead.
    EXPECT_EQ(BoundsOf("Footer"), (Rect{{10, 130}, {200, 100}}));
    EXPECT_EQ(Get<Label>("Text").ShownFontSize(), 40);

    Object("Panel").SetActive(false);
    Get<Label>("Text").SetText("x");
    // Force lays out the inactive panel without a frame; one line of text brings it back to 160.
    Layout::Force(Object("Panel"));
    EXPECT_EQ(BoundsOf("Panel").size.y, 160);
}

TEST_F(LayoutTest, LeavesAloneWhatHasNotChanged)
{
    // Counts how often its object is asked to place its children, as a measure of layout work.
    struct Probe final : Component, LayoutParticipant {
        void PlaceChildren(Axis) override { ++visits; }
        int visits = 0;
    };
    LoadScene(R"([{name: Root, Canvas: {}, children: [
        {name: Panel, children: [{name: Money, rect: {size: 300}, Label: {}}]}, {name: Other}]}])");
    const auto probe = Object("Panel").AddComponent<Probe>();
    RunFrames();
    // The first layout must have reached the probe, or the zero below would prove nothing. The
    // exchange also resets the count.
    ASSERT_GT(std::exchange(probe->visits, 0), 0);

    // A sibling's size, a child's position and the text of a label with a given size leave Panel's
    // layout as it is, so none of them may cause a visit.
    Object("Other").Transform().SetSize({5, 5});
    Object("Money").Transform().SetPosition({5, 5});
    Get<Label>("Money").SetText("12");
    DrawFrame();
    EXPECT_EQ(probe->visits, 0);
}

TEST_F(LayoutTest, ALabelShrinksToItsMinimumAndThenOverflows)
{
    LoadScene("[{name: Text, rect: {size: [200, 60]}, Label: {_size: 60, _wrap: false, _text: '0123456789'}}]");
    Label& label = Get<Label>("Text");
    // Ten digits fill 200 at 20 each, which is size 40. Sixteen would need 25, below the minimum
    // of 32, so the label stops there and overflows.
    EXPECT_NEAR(label.ShownFontSize(), 40, 2);
    EXPECT_FALSE(label.Overflows());

    label.SetText("0123456789012345");
    EXPECT_EQ(label.ShownFontSize(), 32);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(LayoutTest, AnImageTakesTheSizeThatItWasNotGiven)
{
    WriteContentFile("art/ui.atlas", "page 64 64\nsprite \"a\" 0 0 0 8 8 40 20 0 0 0 0\n"
                                     "sprite \"b\" 0 0 0 8 8 30 90 0 0 0 0\n");
    LoadScene("[{name: Native, Image: {_sprite: ui/a}}, {name: Wide, rect: {size: [100, 0]}, Image: {_sprite: ui/a}}]");
    EXPECT_EQ(BoundsOf("Native").size, Vec2(40, 20));

    for (const auto& image : Scenes().FindAll<Image>()) {
        image->SetSprite(Sprite::Load("ui/b"));
    }
    EXPECT_EQ(BoundsOf("Native").size, Vec2(30, 90));
    // Wide got its height from the first sprite, 100 * 20 / 40 = 50, and keeps it; the new
    // sprite's shape would give 300. Native had no size of its own and follows the sprite.
    EXPECT_EQ(BoundsOf("Wide").size, Vec2(100, 50));
}

TEST_F(LayoutTest, TheCanvasFollowsTheShapeOfTheDisplay)
{
    LoadScene(R"([{name: Screen, Canvas: {}, children: [{name: Backdrop, AspectFitter: {_mode: Cover},
        VerticalLayout: {_fillBreadth: true, _shareLength: true}, children: [{name: Sky}, {name: Ground}]}]}])");
    const struct {
        Vec2 display;
        float height;
        Vec2 corner;
    } cases[] = {{{540, 960}, 1920, {0, 0}},
                 {{540, 1200}, 2400, {0, 0}},
                 {{540, 1460}, 2520, {0, 100}},
                 {{1940, 960}, 1920, {700, 0}}};
    for (const auto& [display, height, corner] : cases) {
        Display().size = display;
        RunFrames();
        EXPECT_EQ(BoundsOf("Screen"), (Rect{{0, 0}, {1080, height}}));
        // Backdrop covers the screen with a square whose side is the canvas height, and its two
        // children share that equally.
        EXPECT_EQ(BoundsOf("Ground").size, Vec2(height, height / 2));
        EXPECT_EQ(Runtime::Get<Viewport>().ToPixels({0, 0}), corner);
    }
}

TEST_F(LayoutTest, AnInsetNarrowsTheSafeAreaWhileItIsHeld)
{
    Display().size = {540, 1200};
    Display().safeArea = Rect{{0, 40}, {540, 1100}};
    RunFrames();
    auto& viewport = Runtime::Get<Viewport>();
    Subscription banner = viewport.AddInset({.bottom = 150});
    // Two units make one pixel here, so the safe area is 80 and 2200. The inset is counted in
    // units, not pixels: 2200 - 150 = 2050. Disposing of the subscription gives the space back at
    // once.
    EXPECT_EQ(viewport.SafeArea(), (Rect{{0, 80}, {1080, 2050}}));
    banner.Dispose();
    EXPECT_EQ(viewport.SafeArea(), (Rect{{0, 80}, {1080, 2200}}));
}

} // namespace
} // namespace Testing
