#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "framework/customization/menu_widgets.hpp"
#include "support/ui_test.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Customization;
using namespace std::chrono_literals;
using Engine::Vec2;

const Vec2 Middle{540, 960};

class MenuWidgetsTest : public UiTest {};

TEST_F(MenuWidgetsTest, AButtonShrinksWhilePressedThenSwellsAndSettles)
{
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
    EXPECT_NEAR(key.Transform().Scale().x, 1.05F, 1e-2);
    RunFor(0.12s);
    EXPECT_EQ(key.Transform().Scale(), Vec2(1));
    EXPECT_FALSE(Get<ButtonScaleAnimation>("Key").IsAnimating());
}

TEST_F(MenuWidgetsTest, APanelKeepsOneCategoryOpen)
{
    LoadScene(R"(
- name: Panel
  SelectCategoryPanel: {_slideMenuButtons: [Hats, Tops]}
- name: Hats
  rect: {anchor: top-left, position: [0, 0], size: [200, 100]}
  SlideMenuButtonPortret: {_slide: Hats/HatSlide, _button: Hats, _viewStates: Hats, _animationDuration: 0}
  Button: {}
  ButtonViewStates: {_frame: Hats/HatFrame, _arrow: Hats/HatArrow}
  children:
    - {name: HatSlide, rect: {anchor: top-left, size: [200, 100]}}
    - {name: HatFrame, Image: {}}
    - {name: HatArrow}
- name: Tops
  rect: {anchor: top-left, position: [300, 0], size: [200, 100]}
  SlideMenuButtonPortret: {_slide: Tops/TopSlide, _button: Tops, _viewStates: Tops, _animationDuration: 0}
  Button: {}
  ButtonViewStates: {_frame: Tops/TopFrame, _arrow: Tops/TopArrow}
  children:
    - {name: TopSlide, rect: {anchor: top-left, size: [200, 100]}}
    - {name: TopFrame, Image: {}}
    - {name: TopArrow}
)");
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
    EXPECT_EQ(Object("TopArrow").Transform().Rotation(), 360.0F);
}

} // namespace
} // namespace Testing
