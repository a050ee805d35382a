/*
 * Drags, flings, turns the wheel and scrolls by code over a list whose whole content is a button,
 * so scrolling and clicking compete for the same finger. The fixture builds the scene, counts the
 * clicks and reads the offset from the content's position. Content is 3000 tall in a view of 1000,
 * which allows offsets from 0 to 2000. Waiting with RunFor matters: a release right after a move
 * flings the list, while a finger held still first lets it stop dead.
 */
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/input/event_system.hpp"
#include "support/ui_test.hpp"

namespace Testing {
namespace {

using namespace Engine;

/// A list 1000 tall over content 3000 tall, all of which is a button.
class ScrollViewTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        LoadScene(R"([{name: List, rect: {anchor: top-left, size: 1000}, ScrollView: {_content: Content}, children: [
            {name: Content, rect: {anchor: stretch-top}, VerticalLayout: {_fillBreadth: true},
             ContentSizeFitter: {_vertical: true}, Button: {}, children: [
                {name: First, rect: {size: 2000}}, {name: Second, rect: {size: 200}}, {name: Last, rect: {size: 800}}]}]}])");
        Get<Button>("Content").OnClick().Subscribe([this] { ++clicks; }).AddTo(List());
    }

    static ScrollView& List() { return Get<ScrollView>("List"); }
    // The list sits at the top of the screen, so content moved up by 500 has y = -500 and counts
    // as 500.
    static float Scrolled() { return -BoundsOf("Content").position.y; }

    int clicks = 0;
};

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsAndAWobbleClicks)
{
    std::vector<bool> notices;
    const Subscription listener = List().OnDraggingChanged().Subscribe([&](bool is) { notices.push_back(is); });
    // About 11 units of movement is still a click: nothing scrolls, and no dragging notice is
    // sent.
    Drag({500, 800}, {505, 790}, 2);
    Up({505, 790});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(), 0);

    Drag({500, 800}, {600, 300}, 10);
    // Once the drag scrolls, the button loses its press and cannot click on release.
    EXPECT_FALSE(Get<Button>("Content").IsPressed());
    // Holding still for half a second uses up the speed, so the content stays at exactly 500. The
    // 100 sideways is ignored.
    RunFor(0.5s);
    Up({600, 300});
    RunFor(1s);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(BoundsOf("Content").position, Vec2(0, -500));
    EXPECT_THAT(notices, testing::ElementsAre(true, false));
}

TEST_F(ScrollViewTest, AButtonTellsOfOnePressForTwoFingersAndOfItsEndInADrag)
{
    std::vector<bool> changes;
    const Subscription listener =
        Get<Button>("Content").OnPressedChanged().Subscribe([&](bool isPressed) { changes.push_back(isPressed); });
    Down({100, 900});
    Down({900, 900}, 1);
    // The first finger still holds the button, so lifting the second sends no notice. The drag
    // that follows ends the press.
    Up({900, 900}, 1);
    EXPECT_THAT(changes, testing::ElementsAre(true));
    Move({100, 700});
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

TEST_F(ScrollViewTest, AFlingCoastsUntilAPressCatchesItWithoutClicking)
{
    Drag({500, 800}, {500, 600}, 10);
    Up({500, 600});
    // 200 units in 10 frames, at 60 frames a second, is 1200 a second. It is negative because the
    // content moves up.
    EXPECT_NEAR(List().Velocity().y, -1200, 100);
    RunFor(0.25s);
    EXPECT_GT(Scrolled(), 400);

    const float caughtAt = Scrolled();
    // The tap lands on the button but is spent on stopping the list.
    Tap({500, 500});
    RunFor(0.25s);
    EXPECT_EQ(Scrolled(), caughtAt);
    EXPECT_EQ(clicks, 0);

    List().SetInertia(false);
    Drag({500, 800}, {500, 600}, 10);
    Up({500, 600});
    RunFor(0.25s);
    // Without inertia the list moves by the finger's 200 and no further.
    EXPECT_NEAR(Scrolled(), caughtAt + 200, 0.01);
}

TEST_F(ScrollViewTest, AlwaysComesToRestWithinItsEdges)
{
    Drag({500, 100}, {500, 900}, 5);
    // Pulled 800 past its top edge, the list gives way by less than half of that.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-400)));
    // Losing the focus ends the drag without the finger being lifted, and the list must still
    // return.
    Input().Push(WindowEvent::FocusLost);
    RunFor(1.5s);
    EXPECT_NEAR(Scrolled(), 0, 0.01);

    Drag({500, 900}, {500, 100}, 5);
    Up({500, 100});
    RunFor(2s);
    EXPECT_NEAR(Scrolled(), 2000, 0.01);

    // Only 800 of content is left, less than the view, so the one place to rest is 0.
    Object("First").SetActive(false);
    Object("Second").SetActive(false);
    RunFor(1.5s);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
    EXPECT_EQ(List().Velocity(), Vec2(0));
}

TEST_F(ScrollViewTest, MovesByTheWheelAndByCodeEvenBeforeItsFirstLayout)
{
    List().ScrollIntoView(Object("Second"));
    // Second ends at 2200, and 2200 - 1000 = 1200 is the least scroll that shows all of it; 1200 /
    // 2000 gives 0.6. No frame has run since loading.
    EXPECT_EQ(Scrolled(), 1200);
    EXPECT_FLOAT_EQ(List().NormalizedPosition().y, 0.6F);
    // Content reaches below the list here, but the part outside the view cannot be hit.
    EXPECT_FALSE(EventSystem::HitTest({500, 1100}).object);
    List().CenterOn(Object("Last"));
    // Centring Last would need 2600 - 500 = 2100, which is held to the end at 2000.
    EXPECT_EQ(Scrolled(), 2000);

    List().SetNormalizedPosition({0, 0.1F});
    // From 200 one step of the wheel goes back by 160 to 40; the next is cut short at 0.
    for (const float expected : {40.0F, 0.0F}) {
        Input().Push(WheelEvent{{500, 500}, {0, 1}});
        RunFor(1s);
        EXPECT_NEAR(Scrolled(), expected, 0.01);
    }
}

TEST_F(ScrollViewTest, KeepsItsPlaceWhileItsPanelIsScaledToNothing)
{
    Object("List").Transform().SetScale(0);
    // At scale 0 the list has no extent on the screen, so the target must come from unscaled
    // sizes: 2100 - 500 = 1600. The position that is not a number is ignored.
    List().CenterOn(Object("Second"));
    List().SetNormalizedPosition(Vec2(std::numeric_limits<float>::quiet_NaN()));
    Object("List").Transform().SetScale(1);
    EXPECT_EQ(Scrolled(), 1600);

    Drag({500, 900}, {500, 800}, 2);
    Object("List").Transform().SetScale(0);
    // A move while the scale is 0 cannot be turned into a distance and must leave the offset
    // alone.
    Move({500, 700});
    Object("List").Transform().SetScale(1);
    EXPECT_EQ(Scrolled(), 1700);
}

TEST_F(ScrollViewTest, ANestedViewTakesOnlyDragsAlongItsOwnAxis)
{
    WriteContent("prefabs/strip", R"({name: Strip, rect: {anchor: top-left, size: 1000},
        ScrollView: {_content: Tiles, _horizontal: true, _vertical: false, _edges: Clamped, _inertia: false},
        children: [{name: Tiles, rect: {anchor: left, size: [1300, 1000]}}]})");
    Instantiate(Prefab("prefabs/strip"), Object("First"));

    Drag({900, 500}, {100, 450}, 8);
    Up({100, 450});
    // Tiles can move by 1300 - 1000 = 300 and are clamped there. The finger also rose by 50, but
    // the outer list stays put.
    EXPECT_EQ(BoundsOf("Tiles").position, Vec2(-300, 0));

    Drag({500, 500}, {550, 100}, 8);
    // This drag is mostly vertical, so the outer list takes it and carries the strip up by 400,
    // while the tiles ignore the 50 sideways.
    EXPECT_EQ(BoundsOf("Tiles").position, Vec2(-300, -400));
}

} // namespace
} // namespace Testing
