/*
 * Sends taps, drags and single finger events into loaded scenes and checks which control answers.
 * PressTest::Load listens to the buttons of a scene and notes the name of each one clicked; the
 * tests then take that list and compare it. Toggles and sliders are loaded without it and watched
 * through their own change events. The tests cover who gets a press, what can cancel it before the
 * finger is lifted, and how several fingers or event systems share the work.
 */
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/controls/toggle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input/event_system.hpp"
#include "support/ui_test.hpp"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The centre of the 1080 by 1920 canvas, where objects without an anchor are placed.
const Vec2 Middle{540, 960};

class PressTest : public UiTest {
protected:
    // The name is copied into the listener, so noting a click does not need the button. Buttons
    // added after loading are not listened to.
    void Load(std::string_view objects)
    {
        for (const auto& root : LoadScene(objects)->roots) {
            for (const auto& button : root->GetComponentsInChildren<Button>()) {
                const auto note = [this, name = button->Object().Name()] { _clicks.push_back(name); };
                button->OnClick().Subscribe(note).AddTo(*button);
            }
        }
    }

    // Empties the list as well, so that a check sees just the clicks since the previous one.
    std::vector<std::string> TakeClicks() { return std::exchange(_clicks, {}); }

    std::vector<std::string> ClicksOfTap(Vec2 point = Middle)
    {
        Tap(point);
        return TakeClicks();
    }

private:
    std::vector<std::string> _clicks;
};

TEST_F(PressTest, GoesToTheFrontmostBySortingOrderThenTreeOrder)
{
    Load(R"([{name: Popup, Canvas: {_sortingOrder: 5}, children: [
                {name: Inner, Canvas: {}, children: [{name: A, rect: {size: 200}, Button: {}}]}]}])");
    Load(R"([{name: Screen, Canvas: {}, children: [
                {name: B, rect: {size: 200}, Button: {}},
                {name: C, rect: {size: 200}, Button: {}},
                {name: Decoration, rect: {anchor: stretch}, Image: {}}]}])");
    // Inner sets no order of its own, yet A wins over the scene loaded later: Popup's 5 counts for
    // it. Decoration lies on top of B and C but takes no presses.
    EXPECT_THAT(ClicksOfTap(), ElementsAre("A"));

    // An order of its own puts Inner behind Screen's 0. Between B and C the later sibling is in
    // front, until C is moved to the first place.
    Get<Canvas>("Inner").SetSortingOrder(-1);
    EXPECT_THAT(ClicksOfTap(), ElementsAre("C"));

    Object("C").SetSiblingIndex(0);
    EXPECT_THAT(ClicksOfTap(), ElementsAre("B"));

    Get<Canvas>("Screen").SetEnabled(false);
    EXPECT_THAT(ClicksOfTap(), ElementsAre("A"));

    Get<Canvas>("Screen").SetEnabled(true);
    // Now the image catches the press. It has no click to give, and the button beneath must not
    // get it.
    Get<Image>("Decoration").SetTakesPresses(true);
    EXPECT_THAT(ClicksOfTap(), IsEmpty());
    Get<Image>("Decoration").SetTakesPresses(false);
    EXPECT_THAT(ClicksOfTap(), ElementsAre("B"));
}

TEST_F(PressTest, RespectsGroupsMasksAndTransforms)
{
    Load(R"([{name: Back, rect: {anchor: stretch}, Button: {}},
             {name: Group, rect: {size: 400}, CanvasGroup: {}, RectMask: {}, children: [
                {name: Bar, rect: {size: [1000, 100], rotation: 90}, Button: {}}]}])");
    // Turned by 90 degrees, Bar is 100 wide and 1000 tall, and the mask cuts it to 200 above and
    // below the centre. So 150 down hits it, 150 to the side misses it, and 250 down is outside
    // the mask.
    EXPECT_THAT(ClicksOfTap(Middle + Vec2(0, 150)), ElementsAre("Bar"));
    EXPECT_THAT(ClicksOfTap(Middle + Vec2(150, 0)), ElementsAre("Back"));
    EXPECT_THAT(ClicksOfTap(Middle + Vec2(0, 250)), ElementsAre("Back"));

    // A group that is not interactive still stops the press; one that takes no presses lets it
    // through to Back.
    Get<CanvasGroup>("Group").SetInteractable(false);
    EXPECT_THAT(ClicksOfTap(), IsEmpty());
    Get<CanvasGroup>("Group").SetTakesPresses(false);
    EXPECT_THAT(ClicksOfTap(), ElementsAre("Back"));
}

TEST_F(PressTest, DoesNotClickWhenSomethingCameBetweenDownAndUp)
{
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"covered", [] { Object("Dimmer").SetActive(true); }},
        {"disabled", [] { Get<Button>("Play").SetInteractable(false); }},
        {"destroyed", [] { Object("Play").Destroy(); }},
        {"away for a while",
         [this] {
             // The button is back in place when the finger is lifted, but its press ended when it
             // was switched off.
             Object("Play").SetActive(false);
             RunFrames();
             Object("Play").SetActive(true);
         }},
        {"focus lost", [this] { App().SetFocused(false); }},
        {"cancelled", [this] { Input().Push(PointerEvent{PointerPhase::Cancel}); }},
        {"no event system", [] { Object("Events").SetActive(false); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // Starts each case afresh, as an interruption may have destroyed or switched off what the
        // next one needs.
        SetUp();
        Load(R"([{name: Play, rect: {size: 200}, Button: {}},
                 {name: Dimmer, active: false, rect: {anchor: stretch}, Image: {_takesPresses: true}}])");
        const Ref<Button> button = Get<Button>("Play");
        Down(Middle);
        // Without a press that really began, the missing click would prove nothing.
        EXPECT_TRUE(button->IsPressed());
        interrupt();
        RunFrames();
        Up(Middle);
        EXPECT_THAT(TakeClicks(), IsEmpty());
        // The reference is tested first because one of the cases destroys the button.
        EXPECT_FALSE(button && button->IsPressed());
    }
}

TEST_F(PressTest, EachFingerClicksByItselfWhereItIsLifted)
{
    Load("[{name: Tapper, rect: {size: 400}, Button: {}}]");
    // The button reaches 200 from its centre, so 199 is just inside.
    const Vec2 edge = Middle + 199.0F;
    Down(Middle, 0);
    Down(edge, 1);
    Down(Middle, 2);
    RunFrames(20);
    Up(edge, 1);
    EXPECT_EQ(EventSystem::PointerPosition(), edge);
    // Finger 2 is lifted outside and does not click. Finger 0 has moved but is still inside, which
    // makes two clicks with finger 1.
    Up(Middle + 300.0F, 2);
    Up(Middle + 100.0F, 0);
    EXPECT_THAT(TakeClicks(), ElementsAre("Tapper", "Tapper"));
}

TEST_F(PressTest, IsDeliveredOnceForAsLongAsAnyEventSystemRuns)
{
    Load("[{name: Play, rect: {size: 200}, Button: {}}, {name: Spare, EventSystem: {}}]");
    // Two event systems are active, and the tap must still count once.
    EXPECT_THAT(ClicksOfTap(), ElementsAre("Play"));

    Object("Events").Destroy();
    // With the first system gone the spare one takes over; with that inactive as well there is no
    // current system and no click.
    RunFrames();
    EXPECT_EQ(EventSystem::Current()->Object().Name(), "Spare");

    Object("Spare").SetActive(false);
    EXPECT_FALSE(EventSystem::Current());
    EXPECT_THAT(ClicksOfTap(), IsEmpty());
}

TEST_F(PressTest, AGroupKeepsOneToggleOn)
{
    LoadScene(R"([{name: Tabs, ToggleGroup: {}},
                  {name: A, rect: {anchor: top-left, size: 100}, Toggle: {_group: Tabs, _isOn: true}},
                  {name: B, rect: {size: 100}, Toggle: {_group: Tabs, _onObject: Tick}, children: [{name: Tick}]}])");
    std::vector<bool> changes;
    const Subscription listener = Get<Toggle>("B").OnValueChanged().Subscribe([&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(Object("Tick").IsActiveSelf());

    Tap(Middle);
    // The second tap would turn B off, but the group keeps one toggle on, so B stays on and sends
    // no notice. It goes off when A is tapped.
    Tap(Middle);
    EXPECT_FALSE(Get<Toggle>("A").IsOn());
    EXPECT_TRUE(Object("Tick").IsActiveSelf());

    Tap({50, 50});
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(PressTest, ASliderFollowsTheFingerWithinItsRange)
{
    LoadScene(R"([{name: Volume, rect: {size: [500, 100]}, Slider: {_min: 10, _max: 20, _fill: Fill, _handle: Knob},
                   children: [{name: Fill, Image: {}},
                              {name: Track, rect: {anchor: stretch, margins: 50}, children: [{name: Knob}]}]}])");
    std::vector<float> values;
    const Subscription listener =
        Get<Slider>("Volume").OnValueChanged().Subscribe([&](float value) { values.push_back(value); });

    // The handle's track, not the slider, sets the range: it runs from 340 to 740, so 640 is 300 /
    // 400 = 0.75, and 10 + 0.75 * 10 = 17.5.
    Down(Middle + Vec2(100, 0));
    EXPECT_EQ(Get<Image>("Fill").FillAmount(), 0.75F);
    EXPECT_EQ(BoundsOf("Knob").Center().x, 640);
    // The finger is far outside the slider and still leads it. The value stops at 20, and the
    // second move changes nothing, so it sends no notice. Lifting at 0 sets the lower end.
    Move({1000, 100});
    Move({1050, 100});
    Up({0, 100});
    EXPECT_THAT(values, ElementsAre(17.5F, 20, 10));

    Drag(Middle, Middle + Vec2(100, 0), 1);
    // Switched off in the middle of a drag, the slider keeps its value although the finger moves
    // on.
    Get<Slider>("Volume").SetInteractable(false);
    Move({1000, 100});
    EXPECT_EQ(Get<Slider>("Volume").Value(), 17.5F);
}

} // namespace
} // namespace Testing
