#pragma once

#include "engine/graphics/text/font.hpp"

namespace Engine {

/// Keeps rasterised glyphs on a few shared textures.
///
/// Glyphs exist only at a ladder of sizes, somewhat finer than they are shown. So text is sharp at any size and any
/// position, and a label that grows or shrinks passes through a handful of sizes and not a new one every frame. When
/// the pages run over their budget the cache starts afresh between two frames. The budget grows only when one frame
/// alone needs more, as in a huge window.
///
/// A page's side follows the display, since glyphs are rasterised at the size they are shown: in a window of half the
/// height a quarter of the page holds the same text.
class GlyphCache final {
public:
    static constexpr int PageSide = 1024;
    static constexpr int SmallPageSide = 512;
    /// The tallest display that takes the small pages.
    static constexpr float TallestForSmallPages = 960;
    static constexpr std::size_t PageBudget = 4;

    struct Glyph {
        /// None for a glyph without ink.
        const ITexture* texture = nullptr;
        /// In ems, from the pen on the baseline.
        Rect area{};
        Rect uv{};
    };

    explicit GlyphCache(IDisplay& display) : _display(display) {}

    /// The size at which to rasterise text that is shown at so many pixels to the em.
    static int RasterSize(float shownSize);

    /// `size` and `outline` are in raster pixels. The glyph is good until the next `BeginFrame`.
    const Glyph& Get(Font& font, char32_t character, int size, int outline);

    void BeginFrame();

private:
    struct Key {
        const Font* font;
        char32_t character;
        int size;
        int outline;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// A row of a page, filled from the left with glyphs of about one height.
    struct Shelf {
        ITexture* page;
        int pageSide;
        PixelRect free;
    };

    Glyph Store(const GlyphImage& image, int size);
    /// The side of a page made now; a glyph larger than that is left out.
    int NewPageSide() const;
    Shelf& ShelfFor(int width, int height);

    IDisplay& _display;
    std::unordered_map<Key, Glyph, KeyHash> _glyphs;
    std::vector<std::unique_ptr<ITexture>> _pages;
    std::vector<Shelf> _shelves;
    /// The side of the last page, which its shelves fill.
    int _pageSide = PageSide;
    int _nextShelfTop = PageSide;
    std::size_t _budget = PageBudget;
    bool _isFresh = true;
};

} // namespace Engine
