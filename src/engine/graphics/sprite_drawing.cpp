/*
 * Adds sprites to a draw list whole, as nine slices, as repeated tiles or as a sector swept round
 * the centre. Areas that cannot show are skipped before the texture is asked for, because asking
 * may load a page or use up the frame's one load. Shapes are worked out in the drawer's own space
 * and paired with fractions of the sprite, which `UvOf` turns into places on the page; the list
 * applies the brush's transform.
 */
#include "engine/graphics/sprite_drawing.hpp"

#include "engine/core/function_ref.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace Engine {
namespace {

/// A stretch along one axis: where it goes, and which fractions of the sprite it shows.
struct Strip {
    float from;
    float to;
    float partFrom;
    float partTo;
};

Rect UvOf(const Sprite& sprite, const Rect& part)
{
    const Rect whole = sprite.Uv();
    // For a sprite that starts at 0.25 of its page and spans 0.5, the right half, from 0.5 and 0.5
    // wide, starts at 0.5 and spans 0.25.
    return {whole.position + part.position * whole.size, part.size * whole.size};
}

/// No texture draws plain, and none at all leaves the shape out of the frame, whose loads are spread.
std::optional<const ITexture*> TextureOf(DrawList& list, const Sprite& sprite)
{
    if (!sprite) {
        return nullptr;
    }
    // The order matters: `MayLoad` spends the frame's allowance, so it is asked only when a page
    // has to be loaded.
    if (sprite.NeedsLoading(list.CanvasScale()) && !list.MayLoad()) {
        return std::nullopt;
    }
    return &sprite.Texture(list.Display(), list.CanvasScale());
}

Quad Crossing(const Sprite& sprite, const Strip& column, const Strip& row)
{
    const Rect part{{column.partFrom, row.partFrom}, {column.partTo - column.partFrom, row.partTo - row.partFrom}};
    return {{{column.from, row.from}, {column.to - column.from, row.to - row.from}}, UvOf(sprite, part)};
}

std::array<Strip, 3> SliceStrips(const Sprite& sprite, const Rect& area, float scale, int axis)
{
    const float near = sprite.Borders().Start()[axis];
    const float far = sprite.Borders().Total()[axis] - near;
    const float size = sprite.Size()[axis];
    const float start = area.position[axis];
    const float end = start + area.size[axis];
    // The middle keeps clear of the corners: filtering would smear their last pixel over its whole stretched length.
    const float inset = near + far > 0 ? std::min(1.0F, (size - near - far) / 2) : 0;
    // For a sprite 30 units long with borders of 10, on an area from 0 to 100 at scale 1, the
    // strips are 0 to 10, 10 to 90 and 90 to 100. The inset is 1, so the middle shows 11/30 to
    // 19/30 of the sprite, and the ends show a full third each.
    return {{{start, start + near * scale, 0, near / size},
             {start + near * scale, end - far * scale, (near + inset) / size, 1 - (far + inset) / size},
             {end - far * scale, end, 1 - far / size, 1}}};
}

void ForEachTileStrip(const Rect& area, const Rect& tiles, int axis, FunctionRef<void(const Strip&)> visit)
{
    // Shifting by whole tiles changes nothing, so only the fraction counts. For tiles from 1.25
    // with a size of 2, on an area from 0 to 200, `first` is 0.25 and `last` 2.25. The strips are
    // 0 to 75, 75 to 175 and 175 to 200, showing 0.25 to 1, 0 to 1 and 0 to 0.25 of the sprite.
    const float first = glm::fract(tiles.position[axis]);
    const float last = first + tiles.size[axis];
    const auto place = [&](float tile) {
        return area.position[axis] + (tile - first) / tiles.size[axis] * area.size[axis];
    };
    for (int index = 0; static_cast<float>(index) < last; ++index) {
        const auto tile = static_cast<float>(index);
        const float from = std::max(tile, first);
        const float to = std::min(tile + 1, last);
        visit({place(from), place(to), from - tile, to - tile});
    }
}

/// Where a ray from the centre of the unit square leaves it.
Vec2 RimAt(float turns)
{
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    // Zero turns points to the middle of the top edge, and a quarter turn to the middle of the
    // right one. Dividing by the longer component stretches the ray to the square's edge.
    const Vec2 ray{std::sin(angle), -std::cos(angle)};
    return 0.5F + 0.5F * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

} // namespace

void DrawSprite(DrawList& list, const Brush& brush, const Sprite& sprite, const Rect& area, const Rect& part)
{
    if (!list.Shows(brush, area)) {
        return;
    }
    if (const auto texture = TextureOf(list, sprite)) {
        list.AddQuads(*texture, brush, std::array{Quad{area, UvOf(sprite, part)}});
    }
}

void DrawSliced(DrawList& list, const Brush& brush, const Sprite& sprite, const Rect& area, float borderScale)
{
    if (!sprite.IsSliced()) {
        DrawSprite(list, brush, sprite, area);
        return;
    }
    if (!list.Shows(brush, area)) {
        return;
    }
    const Vec2 borders = sprite.Borders().Total();
    // Borders that do not fit shrink, and by one scale for both axes so that the corners keep
    // their proportions. An area 30 wide with borders of 40 in total allows a scale of 0.75 at
    // most.
    for (const int axis : {0, 1}) {
        if (borders[axis] > 0) {
            borderScale = std::min(borderScale, area.size[axis] / borders[axis]);
        }
    }
    std::array<Quad, 9> quads{};
    std::size_t count = 0;
    const std::array columns = SliceStrips(sprite, area, borderScale, 0);
    for (const Strip& row : SliceStrips(sprite, area, borderScale, 1)) {
        for (const Strip& column : columns) {
            // Drops strips without extent, such as those of a border of zero or a middle squeezed
            // out by the borders.
            if (row.to > row.from && column.to > column.from) {
                quads[count++] = Crossing(sprite, column, row);
            }
        }
    }
    if (const auto texture = TextureOf(list, sprite)) {
        list.AddQuads(*texture, brush, std::span(quads).first(count));
    }
}

void DrawTiled(DrawList& list, const Brush& brush, const Sprite& sprite, const Rect& area, const Rect& tiles)
{
    // The size is a divisor and sets the number of tiles, so it must be positive and finite.
    const bool countable = tiles.size.x > 0 && tiles.size.y > 0 && std::isfinite(tiles.size.x * tiles.size.y);
    if (!countable || !list.Shows(brush, area)) {
        return;
    }
    const auto texture = TextureOf(list, sprite);
    if (!texture) {
        return;
    }
    std::array<Quad, 64> quads{};
    std::size_t count = 0;
    // Emptying the count lets the array be filled again, so the number of tiles is not bound by
    // its length.
    const auto flush = [&] { list.AddQuads(*texture, brush, std::span(quads).first(std::exchange(count, 0))); };
    ForEachTileStrip(area, tiles, 1, [&](const Strip& row) {
        ForEachTileStrip(area, tiles, 0, [&](const Strip& column) {
            if (count == quads.size()) {
                flush();
            }
            quads[count++] = Crossing(sprite, column, row);
        });
    });
    flush();
}

void DrawSector(DrawList& list, const Brush& brush, const Sprite& sprite, const Rect& area, float start, float sweep)
{
    if (sweep == 0 || !list.Shows(brush, area)) {
        return;
    }
    const auto texture = TextureOf(list, sprite);
    if (!texture) {
        return;
    }
    sweep = std::clamp(sweep, -1.0F, 1.0F);
    // A negative sweep runs the other way, so the lower end becomes the start, brought into 0 to
    // 1. A start of 0.1 with a sweep of -0.25 gives 0.85 to 1.1.
    const float from = glm::fract(std::min(start, start + sweep));
    const float to = from + std::abs(sweep);

    // The centre, the two ends, and at most four corners between them.
    std::array<Corner, 7> fan{};
    std::size_t count = 0;
    const auto add = [&](Vec2 unit) {
        // A part without size is passed because only the position of the result is used.
        fan[count++] = {area.position + unit * area.size, UvOf(sprite, {unit, {}}).position};
    };
    // The centre must come first, since `AddFan` joins every triangle to the first corner.
    add({0.5F, 0.5F});
    add(RimAt(from));
    // The square's corners lie at the odd eighths of a turn.
    for (int eighth = 1; eighth < 16; eighth += 2) {
        // `to` can be almost 2, so the corners of a second turn are tried too. The strict
        // comparisons leave out a corner that coincides with an end, which is added anyway.
        if (const float turns = static_cast<float>(eighth) / 8; turns > from && turns < to) {
            add(RimAt(turns));
        }
    }
    add(RimAt(to));
    list.AddFan(*texture, brush, std::span(fan).first(count));
}

} // namespace Engine
