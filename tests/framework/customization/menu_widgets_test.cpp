/*
 * Drives the widgets of the wardrobe menu with touches and time: a button that scales, a panel of
 * sliding categories, and a cell with its outline, lock and colour button. The scenes name the
 * parts that a widget controls, and the tests read the state of those parts afterwards. The last
 * test needs no scene, since a menu configuration answers from its list of tabs alone.
 */
#include "engine/assets/content.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "framework/customization/menu_widgets.hpp"
#include "framework/customization/skin_menu.hpp"
#include "support/ui_test.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Customization;
using namespace std::chrono_literals;
using Engine::Vec2;

// The rects given no anchor and no position lie around this point, so a touch here hits them.
const Vec2 Middle{540, 960};

class MenuWidgetsTest : public Testing::UiTest {};

TEST_F(MenuWidgetsTest, AButtonShrinksWhilePressedThenSwellsAndSettles)
{
    // The button's own pressed scale is set to 1, so that a change of scale seen here comes from
    // ButtonScaleAnimation.
    LoadScene(R"([{name: Key, rect: {size: 200}, Button: {_pressedScale: [1, 1]}, ButtonScaleAnimation: {}}])");
    auto& key = Object("Key");
    Up(Middle);
    RunFrames();
    EXPECT_EQ(key.Transform().Scale(), Vec2(1)) << "a lift with no press does nothing";

    Down(Middle);
    RunFor(0.1s);
    EXPECT_NEAR(key.Transform().Scale().x, 0.9F, 1e-3);
    EXPECT_NEAR(key.Transform().Scale().y, 0.9F, 1e-3);
    Up(Middle);
    RunFor(0.1s);
    // The swell goes past the resting size, to 1.05 after 0.1 s, and is back at exactly 1 by 0.22
    // s.
    EXPECT_NEAR(key.Transform().Scale().x, 1.05F, 1e-2);
    RunFor(0.12s);
    EXPECT_EQ(key.Transform().Scale(), Vec2(1));
    EXPECT_FALSE(Get<ButtonScaleAnimation>("Key").IsAnimating());
}

TEST_F(MenuWidgetsTest, AButtonThatGoesWhileItSwellsEndsQuietly)
{
    LoadScene(R"([{name: Key, rect: {size: 200}, Button: {_pressedScale: [1, 1]}, ButtonScaleAnimation: {}}])");
    Down(Middle);
    RunFrames();
    Up(Middle);
    RunFrames();
    // The object goes one frame into the swell. The 0.3 s that follow outlast the 0.22 s in which
    // the animation settles, so a step still running on the dead object would raise its error by
    // then.
    Object("Key").Destroy();
    RunFor(0.3s);
    EXPECT_THAT(TakeUnhandled(), testing::IsEmpty());
}

TEST_F(MenuWidgetsTest, APanelKeepsOneCategoryOpen)
{
    // A category button at `x`, with its sliding part, its frame and its arrow named after it.
    const auto category = [](std::string_view name, std::string_view part, int x) {
        // Doubled braces come out of fmt::format as single ones. The duration of 0 lets a slide
        // reach its end without waiting for an animation.
        return fmt::format(R"(
- name: {0}
  rect: {{anchor: top-left, position: [{2}, 0], size: [200, 100]}}
  SlideMenuButtonPortret: {{_slide: {0}/{1}Slide, _button: {0}, _viewStates: {0}, _animationDuration: 0}}
  Button: {{}}
  ButtonViewStates: {{_frame: {0}/{1}Frame, _arrow: {0}/{1}Arrow}}
  children:
    - {{name: {1}Slide, rect: {{anchor: top-left, size: [200, 100]}}}}
    - {{name: {1}Frame, Image: {{}}}}
    - {{name: {1}Arrow}}
)",
                           name, part, x);
    };
    // Hats reaches from 0 to 200 and Tops from 300 to 500, so a tap on one cannot hit the other.
    LoadScene("\n- {name: Panel, SelectCategoryPanel: {_slideMenuButtons: [Hats, Tops]}}" + category("Hats", "Hat", 0) +
              category("Tops", "Top", 300));

    RunFrames();
    const auto open = [](std::string_view name) { return Get<SlideMenuButtonPortret>(name).IsOpen(); };
    const Vec2 hats = BoundsOf("Hats").Center();
    const Vec2 tops = BoundsOf("Tops").Center();
    Tap(hats);
    RunFrames();
    EXPECT_TRUE(open("Hats"));
    EXPECT_EQ(Object("HatSlide").Transform().Size().y, 494.0F);
    EXPECT_TRUE(Get<Engine::Image>("HatFrame").IsEnabled());
    EXPECT_EQ(Object("HatArrow").Transform().Rotation(), 180.0F);
    Tap(tops);
    RunFrames();
    EXPECT_FALSE(open("Hats"));
    EXPECT_TRUE(open("Tops"));
    EXPECT_EQ(Object("HatSlide").Transform().Size().y, 100.0F);
    EXPECT_EQ(Object("HatArrow").Transform().Rotation(), 0.0F);
    Tap(tops);
    RunFrames();
    EXPECT_FALSE(open("Tops"));

    // Opened twice without closing, the arrow turns a full turn.
    Get<ButtonViewStates>("Tops").Open();
    Get<ButtonViewStates>("Tops").Open();
    // Each Open turns the arrow by 180, so from 0 two of them give 360.
    EXPECT_EQ(Object("TopArrow").Transform().Rotation(), 360.0F);
}

TEST_F(MenuWidgetsTest, ACellShowsItsColourButtonOnlyWhenSelectedAndTakesNoPressWhenLocked)
{
    LoadScene(R"(
- name: Cell
  rect: {size: 200}
  SkinMenuItem: {_button: Cell, _image: Cell, _selectedOutline: Outline, _chooseColorButton: Colors, _lockedGroup: Lock,
                 _notification: Dot}
  Button: {}
  Image: {}
  children: [{name: Outline, active: false}, {name: Colors, active: false, Button: {}}, {name: Lock}, {name: Dot}]
)");
    auto& cell = Get<SkinMenuItem>("Cell");
    const auto shown = [](std::string_view name) { return Object(name).IsActiveSelf(); };
    // The cell remembers this while it is unselected, and the button appears once SetSelected is
    // called.
    cell.SetChooseColorState(true);
    EXPECT_FALSE(shown("Colors")) << "not before it is selected";
    cell.SetSelected();
    EXPECT_TRUE(shown("Outline"));
    EXPECT_TRUE(shown("Colors"));
    cell.SetChooseColorState(false);
    EXPECT_FALSE(shown("Colors"));
    cell.SetUnselected();
    EXPECT_FALSE(shown("Outline"));

    int clicks = 0;
    const Subscription listener = cell.OnClick().Subscribe([&] { ++clicks; });
    cell.SetLockedState(true);
    EXPECT_TRUE(shown("Lock"));
    Tap(Middle);
    EXPECT_EQ(clicks, 0);
    cell.SetLockedState(false);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuWidgetsTest, AMenuConfigurationListsItsTabsInOrder)
{
    WriteContent("menu", "{type: SkinMenuConfig_LocalCopy, _tabs: [{SlotId: hat, Group: Head}, {SlotId: top, Group: "
                         "Body}, {SlotId: glasses, Group: Head}]}");
    const auto menu = Engine::Runtime::Get<Engine::Content>().Load<SkinMenuConfig>("menu");
    EXPECT_THAT(menu->GetAllSlots(), testing::ElementsAre("hat", "top", "glasses"));
    // The filter keeps the list's order, though the top stands between these two.
    EXPECT_THAT(menu->GetAllSlotsByGroup(ETabGroup::Head), testing::ElementsAre("hat", "glasses"));
    EXPECT_EQ(menu->GetGroupForSlot("top"), ETabGroup::Body);
    // For an unknown slot the entry is null and the sprite empty, while asking for its group
    // throws.
    EXPECT_EQ(menu->GetEntryForSlot("shoes"), nullptr);
    EXPECT_FALSE(menu->GetSpriteForSlot("shoes"));
    EXPECT_THAT(ErrorOf([&] { menu->GetGroupForSlot("shoes"); }), testing::HasSubstr("no slot shoes"));
}

} // namespace
} // namespace Testing
