/*
 * Turns text into placed glyphs and pictures. The text is measured once into items, whose widths
 * in ems hold at any font size; each size tried only breaks those items into lines again. The size
 * found by the search is used for the final break, whose lines are aligned and scaled to canvas
 * units. Lines are spans into the items, so the items must outlive every block.
 */
#include "engine/graphics/text/text_layout.hpp"

#include "engine/graphics/text/font.hpp"
#include "engine/graphics/text/markup.hpp"
#include "engine/graphics/text/text_sprites.hpp"

#include <algorithm>

namespace Engine {
namespace {

// Until the last step everything here is in ems, so that trying another size only moves the line breaks.
constexpr float SpriteHeight = 1.25F;
constexpr float SpriteBearing = 0.06F;
/// Lets a text fit the box that was measured from it, whatever the rounding.
constexpr float Tolerance = 1e-3F;
constexpr int ShrinkAttempts = 8;

struct Item {
    char32_t character = 0;
    const Sprite* sprite = nullptr;
    float advance = 0;
    /// Against the item before; it does not count at the start of a line.
    float kerning = 0;

    bool IsSpace() const { return character == U' '; }
    bool IsNewline() const { return character == U'\n'; }
};

struct Line {
    std::span<const Item> items;
    float width = 0;
};

struct Block {
    std::vector<Line> lines;
    Vec2 size{};
    bool splitsWord = false;
};

std::vector<Item> Measure(std::string_view text, Font& font, const TextSprites& sprites)
{
    std::vector<Item> items;
    char32_t previous = 0;
    for (const TextSymbol& symbol : ParseMarkup(text)) {
        const Sprite* sprite = symbol.spriteIndex ? sprites.Find(*symbol.spriteIndex) : nullptr;
        if (sprite) {
            const float width = SpriteHeight * sprite->Size().x / sprite->Size().y;
            items.push_back({.sprite = sprite, .advance = width + 2 * SpriteBearing});
            previous = 0;
        } else if (symbol.character == U'\n') {
            items.push_back({.character = U'\n'});
            previous = 0;
        } else {
            // A tag without a picture also becomes a question mark. Kerning is looked up against
            // the character shown, not the one asked for.
            const char32_t shown = !symbol.spriteIndex && font.Advance(symbol.character) ? symbol.character : U'?';
            items.push_back({.character = shown,
                             .advance = font.Advance(shown).value_or(0),
                             .kerning = previous ? font.Kerning(previous, shown) : 0});
            previous = shown;
        }
    }
    return items;
}

/// Spaces at the end of a line take no room.
Line MakeLine(std::span<const Item> items)
{
    while (!items.empty() && items.back().IsSpace()) {
        items = items.first(items.size() - 1);
    }
    // Takes out the first item's kerning, which the loop adds back, so that it cancels out.
    float width = items.empty() ? 0 : -items.front().kerning;
    for (const Item& item : items) {
        width += item.kerning + item.advance;
    }
    return {items, width};
}

/// How many items of a paragraph go on its first line: up to the last space or hyphen that fits, else all that fit.
std::size_t FirstLineLength(std::span<const Item> items, float maxWidth, bool& splitsWord)
{
    // With letters 0.5 wide, spaces 0.25 and a limit of 1.5, "ab cd" passes the limit at "c",
    // where the pen is at 1.75. The last break is then 3, so the line takes "ab " and "cd" starts
    // the next.
    std::size_t lastBreak = 0;
    float pen = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        pen += (i > 0 ? items[i].kerning : 0) + items[i].advance;
        // Spaces never overflow a line, and the first item is taken even if it is too wide, so a
        // paragraph with items always gets shorter.
        if (i == 0 || items[i].IsSpace()) {
            continue;
        }
        // A hyphen after a space or at the start, as in "-5", stays with what follows it.
        const bool afterHyphen = i > 1 && items[i - 1].character == U'-' && !items[i - 2].IsSpace();
        if (items[i - 1].IsSpace() || afterHyphen) {
            lastBreak = i;
        }
        if (pen > maxWidth + Tolerance) {
            splitsWord |= lastBreak == 0;
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return items.size();
}

Block BreakLines(std::span<const Item> items, float maxWidth, float lineHeight, float lineStep)
{
    Block block;
    for (auto start = items.begin();;) {
        const auto end = std::find_if(start, items.end(), [](const Item& item) { return item.IsNewline(); });
        std::span<const Item> paragraph(start, end);
        // Runs once even for an empty paragraph, so an empty text or a blank line still gets a
        // line, and the line count below is at least 1.
        do {
            const std::size_t length = FirstLineLength(paragraph, maxWidth, block.splitsWord);
            block.lines.push_back(MakeLine(paragraph.first(length)));
            block.size.x = std::max(block.size.x, block.lines.back().width);
            paragraph = paragraph.subspan(length);
        } while (!paragraph.empty());
        if (end == items.end()) {
            break;
        }
        start = end + 1;
    }
    block.size.y = lineHeight + lineStep * static_cast<float>(block.lines.size() - 1);
    return block;
}

bool FitsIn(const Block& block, Vec2 box)
{
    return !block.splitsWord && block.size.x <= box.x + Tolerance && block.size.y <= box.y + Tolerance;
}

// Halves the range, on the premise that a text which fits at one size fits at any smaller one.
// From 20 to 40, eight halvings end within 0.08 of the limit. If no size tried fits, the result is
// the smallest, which was not tested itself.
float LargestFitting(float smallest, float largest, const auto& fits)
{
    if (smallest >= largest || fits(largest)) {
        return largest;
    }
    for (int attempt = 0; attempt < ShrinkAttempts; ++attempt) {
        const float middle = (smallest + largest) / 2;
        (fits(middle) ? smallest : largest) = middle;
    }
    return smallest;
}

/// Both alignments list start, middle and end in that order.
float Fraction(auto alignment)
{
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Vec2 box, Font& font,
                       const TextSprites& sprites)
    : _alignment(Fraction(format.align), Fraction(format.verticalAlign)), _font(&font)
{
    const std::vector<Item> items = Measure(text, font, sprites);
    const FontMetrics& metrics = font.Metrics();
    const float lineHeight = metrics.ascent + metrics.descent;
    const float lineStep = lineHeight * format.lineSpacing;
    // A box 400 wide holds 10 ems at size 40 and 20 ems at size 20.
    const auto breakAt = [&](float size) {
        return BreakLines(items, format.wrap ? box.x / size : Unbounded, lineHeight, lineStep);
    };
    _fontSize = LargestFitting(format.minSize.value_or(format.size), format.size,
                               [&](float size) { return FitsIn(breakAt(size), box / size); });

    const Block block = breakAt(_fontSize);
    _size = block.size * _fontSize;
    _lineCount = static_cast<int>(block.lines.size());
    // Checked anew, since the search can return a size that does not fit.
    _fits = FitsIn(block, box / _fontSize);

    // Capitals and digits sit in the middle of their line, so that a centred caption looks centred.
    float baseline = (lineHeight + metrics.capHeight) / 2;
    for (const Line& line : block.lines) {
        // Places the line within the block only; `OriginIn` later places the block in an area. In
        // a block 10 wide, a centred line of 6 starts at 2.
        float pen = (block.size.x - line.width) * _alignment.x;
        for (const Item& item : line.items) {
            pen += &item == line.items.data() ? 0 : item.kerning;
            if (item.sprite) {
                // The picture is centred on the middle of the capitals: with a cap height of 0.7
                // it runs from 0.975 above the baseline to 0.275 below.
                const Vec2 corner{pen + SpriteBearing, baseline - (metrics.capHeight + SpriteHeight) / 2};
                const Vec2 size{item.advance - 2 * SpriteBearing, SpriteHeight};
                _pictures.push_back({*item.sprite, {corner * _fontSize, size * _fontSize}});
            } else if (!item.IsSpace()) {
                _glyphs.push_back({item.character, Vec2{pen, baseline} * _fontSize});
            }
            pen += item.advance;
        }
        baseline += lineStep;
    }
}

} // namespace Engine
