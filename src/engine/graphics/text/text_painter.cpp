/*
 * Draws a text in passes from back to front, each of which fetches its glyphs from the cache and
 * sends them as quads grouped by page. The glyph passes share one raster size, picked from the
 * text's size on screen, and inline pictures follow on top.
 */
#include "engine/graphics/text/text_painter.hpp"

#include "engine/graphics/sprite_drawing.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float PixelsPerUnit(const Affine& transform)
{
    // The longer axis counts, so text stretched one way has enough pixels in both.
    return std::max(glm::length(transform.xAxis), glm::length(transform.yAxis));
}

} // namespace

void TextPainter::Draw(DrawList& list, const Brush& brush, const TextLayout& text, const Rect& area,
                       const TextPaint& paint)
{
    const Vec2 origin = text.OriginIn(area);
    const float em = text.FontSize();
    // The area grows by an em on each side to leave room for what reaches past the block, such as
    // an outline. The test on `em` also guards the division below.
    if (em <= 0 || !list.Shows(brush, {origin - em, text.Size() + 2 * em})) {
        return;
    }
    const int size = GlyphCache::RasterSize(em * PixelsPerUnit(brush.transform));
    // An outline of 2 on text of size 40, rasterised at 64, is 3.2 pixels and rounds to 3; one
    // wider than zero takes at least 1.
    const float outlinePixels = paint.outlineWidth / em * static_cast<float>(size);
    const int outline = outlinePixels > 0 ? std::clamp(static_cast<int>(std::lround(outlinePixels)), 1, size) : 0;

    const auto faded = [&](Color color) { return color.WithAlpha(color.a * paint.color.a); };
    if (paint.shadowOffset != Vec2{}) {
        DrawGlyphs(list, brush, text, {origin + paint.shadowOffset, faded(paint.shadowColor), size, outline});
    }
    if (outline > 0) {
        DrawGlyphs(list, brush, text, {origin, faded(paint.outlineColor), size, outline});
    }
    DrawGlyphs(list, brush, text, {origin, paint.color, size, 0});

    const Brush pictureBrush{brush.transform, faded(brush.color), brush.blend};
    for (const auto& [sprite, place] : text.Pictures()) {
        DrawSprite(list, pictureBrush, sprite, {origin + place.position, place.size});
    }
}

void TextPainter::DrawGlyphs(DrawList& list, Brush brush, const TextLayout& text, const Pass& pass)
{
    brush.color = brush.color * pass.color;
    const float em = text.FontSize();
    const ITexture* page = nullptr;
    _quads.clear();
    for (const auto& [character, pen] : text.Glyphs()) {
        const GlyphCache::Glyph& glyph = _cache.Get(text.GetFont(), character, pass.rasterSize, pass.outline);
        if (!glyph.texture) {
            continue;
        }
        // A batch holds one texture, so a change of page sends off what has gathered.
        if (glyph.texture != page) {
            list.AddQuads(page, brush, _quads);
            _quads.clear();
            page = glyph.texture;
        }
        _quads.push_back({{pass.origin + pen + glyph.area.position * em, glyph.area.size * em}, glyph.uv});
    }
    list.AddQuads(page, brush, _quads);
}

} // namespace Engine
