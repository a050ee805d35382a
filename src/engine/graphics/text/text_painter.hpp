#pragma once

#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/text/glyph_cache.hpp"
#include "engine/graphics/text/text_layout.hpp"

namespace Engine {

/// Turns laid-out text into quads: its shadow, its outline, its glyphs, then its inline sprites.
class TextPainter final {
public:
    explicit TextPainter(IDisplay& display) : _cache(display) {}

    void BeginFrame() { _cache.BeginFrame(); }

    /// Inline sprites keep their own colours and take only the opacity of the paint.
    void Draw(DrawList& list, const Brush& brush, const TextLayout& text, const Rect& area, const TextPaint& paint);

private:
    struct Pass {
        Vec2 origin;
        Color color;
        int rasterSize;
        int outline;
    };

    void DrawGlyphs(DrawList& list, Brush brush, const TextLayout& text, const Pass& pass);

    GlyphCache _cache;
    std::vector<Quad> _quads;
};

} // namespace Engine
