/*
 * Rasterises a glyph on first request, packs it with a clear margin onto a shelf of a shared page,
 * and remembers where it lies. A request goes from the map to storing, which finds or opens a
 * shelf, writes the pixels and derives the quad in ems and in fractions of the page. Between
 * frames everything is dropped once the pages exceed the budget, so textures handed out earlier
 * must not be used after that.
 */
#include "engine/graphics/text/glyph_cache.hpp"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::array SizeLadder{16, 23, 32, 45, 64, 90, 128, 180, 256};
/// Small text is rasterised at 1.4 to 2 times its size and filtered down. Large text gains nothing by that.
constexpr float Oversampling = 1.4F;
constexpr float LargestOversampled = 64;

/// Clear pixels around a glyph. Its quad takes in the inner ring, so that its edge fades out and is not cut off.
constexpr int Margin = 2;
constexpr int ShelfStep = 8;

/// White pixels with the glyph as their alpha, and the margin around them.
std::vector<std::uint8_t> ToPixels(const GlyphImage& image)
{
    const int width = image.box.width + 2 * Margin;
    const int height = image.box.height + 2 * Margin;
    // The colour stays white in the margin too, so filtering across the glyph's edge blends only
    // alpha.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * Bitmap::BytesPerPixel, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inked = x >= Margin && y >= Margin && x < width - Margin && y < height - Margin;
            pixels[(y * width + x) * Bitmap::BytesPerPixel + 3] =
                inked ? image.coverage[(y - Margin) * image.box.width + x - Margin] : 0;
        }
    }
    return pixels;
}

} // namespace

std::size_t GlyphCache::KeyHash::operator()(const Key& key) const
{
    const std::uint64_t packed = std::uint64_t{key.character} << 20 | key.size << 10 | key.outline;
    return std::hash<const Font*>{}(key.font) ^ std::hash<std::uint64_t>{}(packed);
}

// Text shown at 20 wants 28 and gets 32; at 50 the cap makes it 64; at 100 it gets 128. The search
// leaves out the last rung, so sizes above it, such as 300, fall back to 256.
int GlyphCache::RasterSize(float shownSize)
{
    const float wanted = std::max(shownSize, std::min(shownSize * Oversampling, LargestOversampled));
    return *std::find_if(SizeLadder.begin(), SizeLadder.end() - 1,
                         [&](int size) { return static_cast<float>(size) >= wanted; });
}

const GlyphCache::Glyph& GlyphCache::Get(Font& font, char32_t character, int size, int outline)
{
    const Key key{&font, character, size, outline};
    auto found = _glyphs.find(key);
    if (found == _glyphs.end()) {
        found = _glyphs.emplace(key, Store(font.Face().Rasterise(character, size, outline), size)).first;
    }
    return found->second;
}

void GlyphCache::BeginFrame()
{
    // Pages over budget after a frame that began empty were all needed by that frame. Raising the
    // budget first, say from 4 to 10 for 6 pages, keeps the next step from clearing them every
    // frame.
    if (_isFresh && _pages.size() > _budget) {
        _budget = _pages.size() + PageBudget;
    }
    _isFresh = _pages.empty() || _pages.size() > _budget;
    if (_isFresh) {
        _glyphs.clear();
        _shelves.clear();
        _pages.clear();
        _nextShelfTop = _pageSide;
    }
}

GlyphCache::Glyph GlyphCache::Store(const GlyphImage& image, int size)
{
    const int width = image.box.width + 2 * Margin;
    const int height = image.box.height + 2 * Margin;
    // The empty glyph is cached as well, so it is not rasterised again until the next clearing. A
    // glyph that passes this check has room on a new page.
    if (image.coverage.empty() || std::max(width, height) > NewPageSide()) {
        return {};
    }
    Shelf& shelf = ShelfFor(width, height);
    const PixelRect cell{shelf.free.x, shelf.free.y, width, height};
    shelf.free.x += width;
    shelf.free.width -= width;
    shelf.page->Write(0, cell, ToPixels(image));

    const Vec2 quadSize(width - 2, height - 2);
    const auto em = static_cast<float>(size);
    // Pages can differ in side, so this is the shelf's own and not the latest.
    const auto side = static_cast<float>(shelf.pageSide);
    return {.texture = shelf.page,
            .area = {Vec2(image.box.x - Margin + 1, image.box.y - Margin + 1) / em, quadSize / em},
            .uv = {Vec2(cell.x + 1, cell.y + 1) / side, quadSize / side}};
}

int GlyphCache::NewPageSide() const
{
    return _display.Size().y <= TallestForSmallPages ? SmallPageSide : PageSide;
}

GlyphCache::Shelf& GlyphCache::ShelfFor(int width, int height)
{
    // Heights round up to a multiple of 8, so 33 gives 40, and glyphs of close height share a
    // shelf.
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    const auto found = std::ranges::find_if(
        _shelves, [&](const Shelf& shelf) { return shelf.free.height == shelfHeight && shelf.free.width >= width; });
    if (found != _shelves.end()) {
        return *found;
    }
    // A page made before the display grew may be narrower than the glyph.
    if (_nextShelfTop + shelfHeight > _pageSide || width > _pageSide) {
        _pageSide = NewPageSide();
        _pages.push_back(_display.CreateTexture(_pageSide, _pageSide, 1));
        _nextShelfTop = 0;
    }
    _shelves.push_back({_pages.back().get(), _pageSide, {0, _nextShelfTop, _pageSide, shelfHeight}});
    _nextShelfTop += shelfHeight;
    return _shelves.back();
}

} // namespace Engine
