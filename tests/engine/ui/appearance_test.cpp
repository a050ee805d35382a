/*
 * Loads small scenes, draws a frame and judges the interface by the vertices that reached the
 * display. Drawn collects those vertices in drawing order, and DrawnPixels reduces them to the
 * rectangle they cover. Both draw a new frame when called, so a change made just before is
 * expected to show at once. Opacities are compared as bytes: the product of the alphas times 255.
 */
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "support/ui_test.hpp"

#include <glm/common.hpp>

namespace Testing {
namespace {

using namespace Engine;

class AppearanceTest : public UiTest {
protected:
    // Vertices come in the order of the draw calls, so the front ones lie at the bottom of the
    // picture and the back ones on top.
    std::vector<Vertex> Drawn()
    {
        DrawFrame();
        std::vector<Vertex> all;
        for (const auto& call : Display().calls) {
            all.insert(all.end(), call.vertices.begin(), call.vertices.end());
        }
        return all;
    }

    // Rounding absorbs small floating-point errors. With nothing drawn the start values remain and
    // the result has no meaning, so tests for an empty picture use Drawn.
    Rect DrawnPixels()
    {
        Vec2 min(1e9F);
        Vec2 max(-1e9F);
        for (const Vertex& vertex : Drawn()) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
        return {glm::round(min), glm::round(max - min)};
    }
};

TEST_F(AppearanceTest, NothingIsDrawnOverTheBarsOrOutsideAMask)
{
    Display().size = {1000, 960};
    LoadScene(R"([{name: Mask, rect: {size: [5000, 400]}, RectMask: {}, children: [
        {name: Huge, rect: {size: 5000}, Image: {}}]}])");
    // The canvas is 1080 by 1920 units, shown here at half size: 540 pixels wide, with bars of
    // (1000 - 540) / 2 = 230 at the sides. The mask's 400 units become 200 pixels, starting at
    // (960 - 200) / 2 = 380.
    EXPECT_EQ(DrawnPixels(), (Rect{{230, 380}, {540, 200}}));
}

TEST_F(AppearanceTest, GroupsMultiplyOpacityAndSortingOrdersDecideWhatIsOnTop)
{
    LoadScene(R"([{name: Front, Canvas: {_sortingOrder: 1}, CanvasGroup: {_alpha: 0.5}, children: [
                    {name: Red, rect: {size: 100}, CanvasGroup: {_alpha: 0.4}, Image: {_color: "#FF0000"}}]},
                  {name: Blue, rect: {size: 100}, Image: {_color: "#0000FF"}},
                  {name: Off, rect: {size: 100}, Image: {_enabled: false}}])");
    const auto vertices = Drawn();
    // Two images of 6 vertices; the disabled one adds none. Front comes first in the tree but is
    // drawn last through its sorting order, and its red has the alpha 0.5 * 0.4 * 255 = 51.
    ASSERT_EQ(vertices.size(), 12);
    EXPECT_THAT(vertices.front().color, testing::ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(vertices.back().color, testing::ElementsAre(255, 0, 0, 51));

    Object("Front").Destroy();
    EXPECT_EQ(Drawn().size(), 6);
}

TEST_F(AppearanceTest, ABarFillsFromItsSide)
{
    LoadScene("[{name: Bar, rect: {anchor: top-left, size: [100, 400]}, Image: {_fill: Up, _fillAmount: 0.25}}]");
    // A quarter of 400 is 100, filled from the bottom edge upwards, so it begins at 300.
    EXPECT_EQ(DrawnPixels(), (Rect{{0, 300}, {100, 100}}));

    // An amount that is not a number must draw nothing rather than vertices without a position.
    Get<Image>("Bar").SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_THAT(Drawn(), testing::IsEmpty());
}

TEST_F(AppearanceTest, AButtonSquashesSpringsBackAndLooksDisabled)
{
    LoadScene(R"([{name: Play, rect: {anchor: top-left, size: 200}, Button: {_pressedScale: 0.8},
                   children: [{name: Face, rect: {anchor: stretch}, Image: {}}]}])");
    Down({100, 100});
    // The press has time to settle. A scale of 0.8 turns 200 into 160 around the centre, which
    // leaves 20 on each side.
    RunFor(0.3s);
    EXPECT_EQ(DrawnPixels(), (Rect{{20, 20}, {160, 160}}));
    Up({100, 100});
    RunFor(0.6s);
    EXPECT_EQ(DrawnPixels(), BoundsOf("Play"));

    const auto normal = Drawn().front().color;
    Get<Button>("Play").SetInteractable(false);
    EXPECT_NE(Drawn().front().color, normal);
}

TEST_F(AppearanceTest, WhatIsSwitchedOffOrOnShowsInTheNextFrame)
{
    LoadScene(R"([{name: Panel, Canvas: {}, CanvasGroup: {_alpha: 0.2}, children: [
                    {name: Red, rect: {size: 100}, Image: {_color: "#FF0000"}}]}])");
    const auto alphaDrawn = [this] {
        const auto vertices = Drawn();
        // 0.2 * 255 is 51; -1 stands for a frame without vertices.
        return vertices.empty() ? -1 : vertices.front().color[3];
    };
    ASSERT_EQ(alphaDrawn(), 51);

    // The number is the alpha expected while switched off. A disabled group still shows its
    // children, at full opacity, hence 255. The cases share one scene, so each must leave it as it
    // was found.
    const std::vector<std::tuple<const char*, std::function<void(bool)>, int>> switches{
        {"object", [](bool on) { Object("Red").SetActive(on); }, -1},
        {"graphic", [](bool on) { Get<Image>("Red").SetEnabled(on); }, -1},
        {"canvas", [](bool on) { Get<Canvas>("Panel").SetEnabled(on); }, -1},
        {"canvas while its object is off",
         [](bool on) {
             // The canvas changes while its object is inactive, so the change has to be noticed
             // when the object returns.
             Object("Panel").SetActive(false);
             Get<Canvas>("Panel").SetEnabled(on);
             Object("Panel").SetActive(true);
         },
         -1},
        {"group", [](bool on) { Get<CanvasGroup>("Panel").SetEnabled(on); }, 255},
    };
    for (const auto& [name, turn, alphaWhenOff] : switches) {
        SCOPED_TRACE(name);
        turn(false);
        EXPECT_EQ(alphaDrawn(), alphaWhenOff);
        turn(true);
        EXPECT_EQ(alphaDrawn(), 51);
    }
}

} // namespace
} // namespace Testing
