/*
 * Lays out text with the Typesetter and draws it through Graphics, against a font of blocks whose
 * measures can be worked out by hand. The fixture hands its own glyph source to the engine and
 * keeps a pointer to it, so a test can count afterwards how many glyphs were rasterised. Layout
 * tests read the TextLayout and draw nothing. Drawing tests go through Draw, which runs one frame,
 * and then inspect the display's calls and live textures; those calls are the last frame's alone,
 * so they must be read before the next Draw.
 */
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/text/glyph_cache.hpp"
#include "engine/graphics/text/typesetter.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using namespace Engine;

/// At size 20 a character of the test font is 10 wide and a line 20 tall.
class TextTest : public EngineTest {
protected:
    static constexpr TextFormat Plain{.size = 20, .align = TextAlign::Left, .lineSpacing = 1};

    void Configure(Ports& ports, ApplicationSettings&) override { ports.glyphs = glyphs; }

    static TextLayout LayOut(std::string_view text, Vec2 box, const TextFormat& format = Plain)
    {
        return Runtime::Get<Typesetter>().LayOut(text, format, box);
    }

    /// The glyphs, with a bar where a new line begins.
    static std::u32string Lines(const TextLayout& layout)
    {
        std::u32string lines;
        for (const auto& glyph : layout.Glyphs()) {
            // A glyph is compared with its neighbour in memory, so Glyphs() must be contiguous,
            // and the test for an empty string keeps the first glyph from looking before the
            // start. Several line breaks in a row give a single bar, as an empty line has no
            // glyph.
            lines += !lines.empty() && glyph.pen.y > (&glyph - 1)->pen.y ? U"|" : U"";
            lines += glyph.character;
        }
        return lines;
    }

    // The text is painted from inside the frame, so the subscription has to be held until
    // DrawFrame returns. The callback refers to this call's arguments and must not run after it.
    void Draw(const TextLayout& text, float scale, const TextPaint& paint = {})
    {
        auto& graphics = Runtime::Get<Graphics>();
        const Subscription painter = graphics.OnDraw([&](DrawList&) {
            graphics.DrawText({Affine::Compose({50, 50}, 0, Vec2(scale))}, text, {{0, 0}, text.Size()}, paint);
        });
        DrawFrame();
    }

    std::shared_ptr<BlockGlyphs> glyphs = std::make_shared<BlockGlyphs>();
};

TEST_F(TextTest, BreaksLinesWhereAReaderWould)
{
    // The box is 50 wide, five characters. Spaces at a break take no width, so "abcde   f" still
    // measures 50. A hyphen ends a line in "ab-cdef" but stays with the digits in "-123". "AVAVA"
    // is 46 rather than 50, as its four pairs are each drawn 1 closer. A word split by force
    // reports that it does not fit. An invalid byte becomes a question mark, and empty text keeps
    // the height of one line.
    const struct {
        std::string text;
        std::u32string lines;
        Vec2 size;
        bool fits;
    } cases[] = {
        {"ab cd efg", U"abcd|efg", {50, 40}, true}, {"abcde   f", U"abcde|f", {50, 40}, true},
        {"a\n\nb", U"a|b", {10, 60}, true},         {"ab-cdef", U"ab-|cdef", {40, 40}, true},
        {"ab -123", U"ab|-123", {40, 40}, true},    {"a b\u00A0cde", U"a|b\u00A0cde", {50, 40}, true},
        {"abcdefg", U"abcde|fg", {50, 40}, false},  {"AVAVA", U"AVAVA", {46, 20}, true},
        {"Сәлем", U"Сәлем", {50, 20}, true},        {"字\xFF\xD0", U"???", {30, 20}, true},
        {"a<b>", U"a<b>", {40, 20}, true},          {"", U"", {0, 20}, true},
    };
    for (const auto& [text, lines, size, fits] : cases) {
        const TextLayout layout = LayOut(text, {50, 1000});
        EXPECT_EQ(Lines(layout), lines) << text;
        EXPECT_NEAR(layout.Size().x, size.x, 0.01) << text;
        EXPECT_NEAR(layout.Size().y, size.y, 0.01) << text;
        EXPECT_EQ(layout.Fits(), fits) << text;
    }
    // Even a box without width gets one character per line, so the layout comes to an end.
    EXPECT_EQ(Lines(LayOut("ab", {0, 0})), U"a|b");
}

TEST_F(TextTest, ShrinksNoMoreThanItMustAndRatherThanSplitAWord)
{
    TextFormat format = Plain;
    format.minSize = 8;
    EXPECT_EQ(LayOut("abc", {100, 100}, format).FontSize(), 20);
    // Ten letters are 100 wide at size 20, so a width of 75 needs 20 * 0.75 = 15. Splitting the
    // word at size 20 would fit the height, but shrinking comes first.
    EXPECT_NEAR(LayOut("abcdefghij", {75, 100}, format).FontSize(), 15, 0.1);
    // Here the height decides: two lines are 40 tall at size 20 and 30 tall at 15. A single line
    // of nine characters would need a smaller size still.
    EXPECT_NEAR(LayOut("abcd efgh", {50, 30}, format).FontSize(), 15, 0.1);

    // Without wrapping, nine characters at the minimum size of 8 are 36 wide, more than the 20
    // given, so the text stays on one line and reports the overflow.
    format.wrap = false;
    const TextLayout tooLong = LayOut("abcd efgh", {20, 100}, format);
    EXPECT_EQ(tooLong.FontSize(), 8);
    EXPECT_EQ(tooLong.LineCount(), 1);
    EXPECT_FALSE(tooLong.Fits());
}

TEST_F(TextTest, AlignsEachLineAndTheBlock)
{
    const TextFormat format{
        .size = 20, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Middle, .lineSpacing = 1};
    const TextLayout layout = LayOut("a\nbcd", {100, 100}, format);
    // The block is 30 by 40. Right alignment puts it at 5 + 100 - 30 = 75, and the middle at 5 +
    // (100 - 40) / 2 = 35. Pens are relative to the block, so "a" starts at 30 - 10 = 20 whatever
    // the box.
    EXPECT_EQ(layout.OriginIn({{5, 5}, {100, 100}}), Vec2(75, 35));
    EXPECT_FLOAT_EQ(layout.Glyphs()[0].pen.x, 20);
    EXPECT_FLOAT_EQ(layout.Glyphs()[1].pen.x, 0);
}

TEST_F(TextTest, ASpriteTagTakesItsPlaceInTheLine)
{
    WriteContentFile("art/ui.atlas", "page 64 64\nsprite \"coin\" 0 4 4 32 32 32 32 0 0 0 0\n");
    // Index 16 is mapped to a sprite and 7 is not, so the second tag falls back to a question
    // mark. The picture is no glyph: Glyphs()[1] is the "x" after it.
    WriteContent("config/text_sprites", "{type: TextSprites, _sprites: {16: ui/coin}}");
    const TextLayout layout = LayOut("5<sprite index=16>x<sprite index=7>", {1000, 1000});

    EXPECT_EQ(Lines(layout), U"5x?");
    ASSERT_EQ(layout.Pictures().size(), 1U);
    const auto& [sprite, area] = layout.Pictures()[0];
    EXPECT_EQ(sprite.Address(), "ui/coin");
    EXPECT_GE(area.position.x, 10);
    EXPECT_LE(area.End().x, layout.Glyphs()[1].pen.x);
    EXPECT_NEAR(area.Center().y, layout.Size().y / 2, 0.01);
}

TEST_F(TextTest, AGrowingLabelNeedsFewSizesAndOneDrawCall)
{
    const TextLayout text = LayOut("a", {1000, 1000});
    // The scale runs from 0.05 to 3 in 60 steps. At most five rasterisations means that
    // neighbouring scales share a glyph instead of getting one each.
    for (int frame = 1; frame <= 60; ++frame) {
        Draw(text, static_cast<float>(frame) / 20);
    }
    EXPECT_LE(glyphs->rasterised, 5);

    Draw(text, 1, {.outlineWidth = 2, .shadowOffset = {0, 2}});
    ASSERT_EQ(Display().calls.size(), 1U);
    // Shadow, outline and glyph are a quad of 6 vertices each, and all three must fit into a
    // single call.
    EXPECT_EQ(Display().calls[0].vertices.size(), 3U * 6);
}

TEST_F(TextTest, TheGlyphCacheStaysWithinItsBudget)
{
    const TextLayout text = LayOut("abcdefghijklmnopqrstuvwxyz", {100, 1000});
    // Twenty outline widths, 0.1 to 2, keep asking for new glyphs. The bound is checked after each
    // frame, together with a check that something was drawn, so dropping the text would not pass.
    for (int outline = 1; outline <= 20; ++outline) {
        Draw(text, 12, {.outlineWidth = 0.1F * static_cast<float>(outline)});
        EXPECT_FALSE(Display().calls.empty());
        EXPECT_LE(Display().liveTextures, GlyphCache::PageBudget + 2);
    }
}

/// A display's height, and the side of the glyph pages that it gets.
class GlyphPageTest : public TextTest, public ::testing::WithParamInterface<std::pair<float, float>> {};

// Glyphs are rasterised at the size they are shown, so a display of half the height gets pages of half the side.
TEST_P(GlyphPageTest, APageFollowsTheDisplayAndTheGlyphsFindThemselvesOnIt)
{
    const auto [height, side] = GetParam();
    Display().size = {height * 9 / 16, height};
    // Enough sizes to fill a small page's rows and start another; each write is checked against its page.
    const TextLayout text = LayOut("abcdefghijklmnopqrstuvwxyz", {1000, 1000});
    for (int step = 1; step <= 8; ++step) {
        Draw(text, 0.5F * static_cast<float>(step));
    }
    Draw(text, 1);
    ASSERT_FALSE(Display().calls.empty());
    // Texture coordinates are shares of the page's side, so the smallest one tells how large the
    // page is: one pixel is 1/512 on a small page and 1/1024 on a large one.
    float left = 1;
    for (const auto& call : Display().calls) {
        for (const Vertex& vertex : call.vertices) {
            left = std::min(left, vertex.uv.x);
            EXPECT_LE(vertex.uv.x, 1);
            EXPECT_LE(vertex.uv.y, 1);
        }
    }
    // The first glyph of a row sits one pixel in from the page's edge.
    EXPECT_FLOAT_EQ(left, 1 / side);
}

INSTANTIATE_TEST_SUITE_P(Displays, GlyphPageTest,
                         ::testing::Values(std::pair(960.0F, 512.0F), std::pair(1920.0F, 1024.0F)));

// The small pages' side bounds a glyph only in a display that takes small pages.
TEST_F(TextTest, ATallDisplayKeepsAGlyphLargerThanASmallPage)
{
    Display().size = {1080, 1920};
    const TextLayout text = LayOut("a", {1000, 1000});
    // At scale 30 the font size of 20 shows as 600, and the outline adds as much again on each
    // side.
    Draw(text, 30, {.outlineWidth = text.FontSize()});
    std::size_t vertices = 0;
    for (const auto& call : Display().calls) {
        vertices += call.vertices.size();
    }
    // The glyph is one quad, 6 vertices; its outline, clipped to the text's box, comes on top.
    EXPECT_GT(vertices, 6U) << "the outline is left out";
}

TEST_F(TextTest, AFrameThatAloneExceedsTheBudgetIsNotRasterisedAgain)
{
    const TextLayout text = LayOut("abcdefghijklmnopqrstuvwxyz", {100, 1000});
    const auto draw = [&] { Draw(text, 30, {.outlineWidth = text.FontSize() / 2}); };
    draw();
    // The first frame has to go over the budget, or the equal count below would prove nothing. The
    // second frame is identical and must find all its glyphs still cached.
    ASSERT_GT(Display().liveTextures, GlyphCache::PageBudget);
    const int once = glyphs->rasterised;
    draw();
    EXPECT_EQ(glyphs->rasterised, once);
}

} // namespace
} // namespace Testing
