/*
 * Checks how the draw list turns shapes into draw calls: which shapes share a call, how clips cut
 * them, when sprite pages are loaded and how sectors are swept. A test begins a frame, adds shapes
 * and submits, and a recording display keeps the calls so that their textures, vertices and number
 * can be examined. No picture is compared; covered area stands in for it.
 */
#include "engine/graphics/sprite_drawing.hpp"
#include "support/recording_display.hpp"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class DrawListTest : public testing::Test {
protected:
    void SetUp() override { list.Begin(); }

    void Add(const std::unique_ptr<ITexture>& texture, Rect area, const Brush& brush = {})
    {
        list.AddQuads(texture.get(), brush, std::array{Quad{area, {{0, 0}, {1, 1}}}});
    }

    std::vector<const ITexture*> SubmittedTextures()
    {
        list.Submit();
        std::vector<const ITexture*> textures;
        for (const auto& call : display.calls) {
            textures.push_back(call.texture);
        }
        return textures;
    }

    /// Submits the frame, and adds up the area of its triangles.
    float Covered()
    {
        display.calls.clear();
        list.Submit();
        float area = 0;
        for (const auto& call : display.calls) {
            // Every three vertices form a triangle, whose area is half the cross product of two of
            // its sides. Overlapping triangles are counted twice.
            for (std::size_t i = 0; i < call.vertices.size(); i += 3) {
                const Vec2 corner = call.vertices[i].position;
                const Vec2 u = call.vertices[i + 1].position - corner;
                const Vec2 v = call.vertices[i + 2].position - corner;
                area += std::abs(u.x * v.y - u.y * v.x) / 2;
            }
        }
        return area;
    }

    // The display comes first because the textures and the list are made from it, and members are
    // destroyed in reverse order.
    RecordingDisplay display;
    std::unique_ptr<ITexture> panels = display.CreateTexture(8, 8, 1);
    std::unique_ptr<ITexture> glyphs = display.CreateTexture(8, 8, 1);
    DrawList list{display};
};

TEST_F(DrawListTest, AListOfRowsTakesOneCallForEachTextureEvenAcrossClips)
{
    // The rows do not overlap, so all panels can be drawn before all glyphs without changing the
    // picture: 20 shapes in two calls.
    for (int row = 0; row < 10; ++row) {
        const Rect area{{0, row * 100}, {500, 100}};
        list.PushClip(area);
        Add(panels, area);
        Add(glyphs, {area.position + 10.0F, {900, 50}});
        list.PopClip();
    }
    EXPECT_THAT(SubmittedTextures(), ElementsAre(panels.get(), glyphs.get()));
}

TEST_F(DrawListTest, AShapeNeverSinksBelowOneItCoversNorJoinsAnotherBlend)
{
    Add(panels, {{0, 0}, {100, 100}});
    Add(glyphs, {{10, 10}, {50, 50}});
    // Overlaps the glyphs between 55 and 60 on both axes, so it cannot join the first panel's call
    // beneath them.
    Add(panels, {{55, 55}, {100, 100}});
    // Touches nothing, but its blend mode differs, so it needs a call of its own.
    Add(panels, {{500, 500}, {10, 10}}, {.blend = BlendMode::Additive});
    EXPECT_THAT(SubmittedTextures(), ElementsAre(panels.get(), glyphs.get(), panels.get(), panels.get()));
}

TEST_F(DrawListTest, NestedClipsCutARotatedShapeAndItsTexture)
{
    const Affine turned = Affine::Compose({200, 200}, 30, {2, 2});
    // Together the clips leave x from 180 to 220 and y from 190 to 230, a square of 40 that lies
    // wholly inside the turned shape. The glyphs end at 100 and fall outside it, so they make no
    // call.
    list.PushClip({{180, 0}, {900, 230}});
    list.PushClip({{0, 190}, {220, 900}});
    Add(panels, {{-50, -50}, {100, 100}}, {.transform = turned});
    Add(glyphs, {{0, 0}, {100, 100}});

    EXPECT_NEAR(Covered(), 40 * 40, 0.1);
    ASSERT_EQ(display.calls.size(), 1U);
    for (const Vertex& vertex : display.calls[0].vertices) {
        // Takes the vertex back to the shape's own space, where -50 to 50 corresponds to 0 to 1 on
        // the texture.
        const Vec2 uv = turned.Inverse().Apply(vertex.position) / 100.0F + 0.5F;
        EXPECT_NEAR(vertex.uv.x, uv.x, 1e-4);
        EXPECT_NEAR(vertex.uv.y, uv.y, 1e-4);
    }
}

TEST_F(DrawListTest, SpreadLoadsTakeAPageAFrameBeneathTheCoverAndLeaveOutWhatWaitsForItsOwn)
{
    constexpr int Cover = 400;
    const Bitmap white{2, 2, std::vector<std::uint8_t>(16, 255)};
    const std::array sprites{Sprite::FromBitmap("spread/first", white), Sprite::FromBitmap("spread/second", white),
                             Sprite::FromBitmap("spread/third", white), Sprite::FromBitmap("spread/front", white)};
    /// The draw calls of a frame that draws these sprites at these canvas orders.
    const auto drawn = [&](std::initializer_list<std::pair<std::size_t, int>> shapes) {
        display.calls.clear();
        list.Begin();
        for (const auto& [sprite, order] : shapes) {
            list.SetSortingOrder(order);
            DrawSprite(list, {.color = {1, 1, 1, 1}}, sprites[sprite], {{0, 0}, {4, 4}});
        }
        list.Submit();
        return display.calls.size();
    };
    const int before = display.liveTextures;

    list.SpreadLoadsBelow(Cover);
    // What lies in front of the cover loads as ever, and takes nothing from the frame's load beneath it.
    EXPECT_EQ(drawn({{0, 0}, {1, 0}, {3, Cover + 1}}), 2U);
    // The first sprite used up the frame's one load beneath the cover, so the second was left out
    // until the next frame. The two new textures belong to the first sprite and the one in front.
    EXPECT_TRUE(list.LeftOut());
    EXPECT_EQ(display.liveTextures, before + 2);
    EXPECT_EQ(drawn({{0, 0}, {1, 0}, {3, Cover + 1}}), 3U);
    EXPECT_FALSE(list.LeftOut());

    // Loaded pages are drawn whatever the frame has loaded, and without spreading a frame loads all that it needs.
    list.SpreadLoadsBelow(std::nullopt);
    EXPECT_EQ(drawn({{0, 0}, {1, 0}, {2, 0}}), 3U);
    EXPECT_FALSE(list.LeftOut());
    EXPECT_EQ(display.liveTextures, before + 4);
}

TEST_F(DrawListTest, ASectorSweepsEitherWayFromItsStart)
{
    const Rect area{{0, 0}, {100, 100}};
    const Rect rightHalf{{50, 0}, {50, 100}};
    // Start and sweep are in turns. A full turn covers the whole area of 10000, so a quarter
    // covers 2500, on the right or on the left depending on the sign. A sweep of 3 counts as one
    // full turn and covers nothing twice.
    const struct {
        float start, sweep, covered, onTheRight;
    } cases[] = {{0, 0.25F, 2500, 2500}, {0, -0.25F, 2500, 0}, {0.5F, 0.375F, 3750, 0}, {0.5F, 3, 10000, 5000}};
    for (const auto& [start, sweep, covered, onTheRight] : cases) {
        for (const auto& [clip, expected] : {std::pair(area, covered), std::pair(rightHalf, onTheRight)}) {
            list.Begin();
            list.PushClip(clip);
            DrawSector(list, {}, Sprite(), area, start, sweep);
            EXPECT_NEAR(Covered(), expected, 1) << sweep;
        }
    }
}

} // namespace
} // namespace Testing
