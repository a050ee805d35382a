/*
 * Turns quads and fans into triangles in display pixels, cuts them to the current clip and gathers
 * them into batches of one texture and blend mode. Both ways of adding a shape fill `_triangles`
 * and hand over to `AddTriangles`, which drops what cannot show, has `BatchFor` choose a batch and
 * appends the vertices. `Begin` must come before the first shape or clip of a frame, because it
 * lays the bottom entry of the clip stack. `Submit` draws the batches in the order they were
 * opened.
 */
#include "engine/graphics/draw_list.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// A convex shape: a triangle with at most one more corner for each side of the clip.
class Polygon final {
public:
    explicit Polygon(std::span<const Corner> triangle) : _corners{triangle[0], triangle[1], triangle[2]} {}

    std::span<const Corner> Corners() const { return std::span(_corners).first(_count); }

    /// Keeps the part that lies beyond `limit` on an axis, in the direction of `side` (1 or -1).
    void Cut(int axis, float limit, float side)
    {
        // The corners are rebuilt in place, so the old ones are read from a copy.
        const Polygon whole = *this;
        _count = 0;
        for (std::size_t i = 0; i < whole._count; ++i) {
            const Corner& from = whole._corners[i];
            const Corner& to = whole._corners[(i + 1) % whole._count];
            const float fromDepth = (from.position[axis] - limit) * side;
            const float toDepth = (to.position[axis] - limit) * side;
            if (fromDepth >= 0) {
                Append(from);
            }
            // Only an edge with its ends on opposite sides gains a corner; an end exactly on the
            // limit gives a product of zero and has been kept once already. For an edge from x =
            // 10 to x = 30 cut at 15 with side 1, the depths are -5 and 15, so `along` is 0.25 and
            // the new corner lies at x = 15.
            if (fromDepth * toDepth < 0) {
                const float along = fromDepth / (fromDepth - toDepth);
                Append({glm::mix(from.position, to.position, along), glm::mix(from.uv, to.uv, along)});
            }
        }
    }

private:
    void Append(const Corner& corner)
    {
        // A triangle cut by four sides has at most seven corners, so the array has one to spare;
        // the check keeps writes inside it.
        if (_count < _corners.size()) {
            _corners[_count++] = corner;
        }
    }

    std::array<Corner, 8> _corners;
    std::size_t _count = 3;
};

std::array<Corner, 4> CornersOf(const Quad& quad, const Affine& transform)
{
    const auto corner = [&](Vec2 unit) {
        return Corner{transform.Apply(quad.area.position + unit * quad.area.size),
                      quad.uv.position + unit * quad.uv.size};
    };
    // The corners go round the rectangle, so `AddQuads` can split it along the diagonal from the
    // first to the third.
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

std::array<std::uint8_t, 4> ToBytes(Color color)
{
    const auto byte = [](float value) {
        // Anything not above 0, NaN included, becomes 0, and anything above 1 becomes 255. Adding
        // 0.5 rounds to the nearest byte: 0.5 gives 128.
        return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0F) * 255 + 0.5F : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

DrawList::Bounds DrawList::Bounds::Of(std::span<const Corner> corners)
{
    // Needs at least one corner.
    Bounds bounds{corners.front().position, corners.front().position};
    for (const Corner& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

bool DrawList::Bounds::Overlaps(const Bounds& other) const
{
    // The comparisons are strict, so shapes that only share an edge do not overlap, and a
    // rectangle without extent overlaps nothing.
    return std::max(min.x, other.min.x) < std::min(max.x, other.max.x) &&
           std::max(min.y, other.min.y) < std::min(max.y, other.max.y);
}

bool DrawList::Bounds::Holds(const Bounds& other) const
{
    return min.x <= other.min.x && min.y <= other.min.y && max.x >= other.max.x && max.y >= other.max.y;
}

DrawList::Bounds DrawList::Bounds::Within(const Bounds& other) const
{
    // Rectangles that do not meet give a `min` beyond `max`, for which `Overlaps` is false; such a
    // clip lets nothing through.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

void DrawList::Begin()
{
    _clips.assign(1, {{0, 0}, _display.Size()});
    _batchCount = 0;
    _sortingOrder = Front;
    _hasLoadedBelow = false;
    _leftOut = false;
}

bool DrawList::MayLoad()
{
    // A higher order lies further in front. With loads spread below 10, order 12 loads freely,
    // while order 5 shares one load a frame with all else beneath.
    if (!_spreadBelow || _sortingOrder >= *_spreadBelow) {
        return true;
    }
    // Asking uses up the frame's one load, so call this only when a page really needs loading.
    if (std::exchange(_hasLoadedBelow, true)) {
        _leftOut = true;
        return false;
    }
    return true;
}

int DrawList::Submit()
{
    for (const Batch& batch : std::span(_batches).first(_batchCount)) {
        _display.DrawTriangles(batch.texture, batch.blend, batch.vertices);
    }
    return static_cast<int>(_batchCount);
}

void DrawList::PushClip(const Rect& pixels)
{
    // Each entry is already cut to those below it, so only the top of the stack ever needs
    // testing.
    _clips.push_back(_clips.back().Within({pixels.position, pixels.End()}));
}

void DrawList::PopClip()
{
    _clips.pop_back();
}

bool DrawList::Shows(const Brush& brush, const Rect& area) const
{
    // Tests the box around the transformed area, so a rotated area may pass although none of it
    // shows; `AddTriangles` still cuts it exactly.
    return brush.color.a > 0 && _clips.back().Overlaps(Bounds::Of(CornersOf({area, {}}, brush.transform)));
}

void DrawList::AddQuads(const ITexture* texture, const Brush& brush, std::span<const Quad> quads)
{
    _triangles.clear();
    for (const Quad& quad : quads) {
        const auto [a, b, c, d] = CornersOf(quad, brush.transform);
        _triangles.insert(_triangles.end(), {a, b, c, a, c, d});
    }
    AddTriangles(texture, brush);
}

void DrawList::AddFan(const ITexture* texture, const Brush& brush, std::span<const Corner> corners)
{
    _triangles.clear();
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const Corner& corner : {corners[0], corners[i - 1], corners[i]}) {
            _triangles.push_back({brush.transform.Apply(corner.position), corner.uv});
        }
    }
    AddTriangles(texture, brush);
}

void DrawList::AddTriangles(const ITexture* texture, const Brush& brush)
{
    if (_triangles.empty() || brush.color.a <= 0) {
        return;
    }
    const Bounds& clip = _clips.back();
    const Bounds bounds = Bounds::Of(_triangles);
    // Tested before a batch is chosen, so a hidden shape neither opens a batch nor stands in the
    // way of later ones.
    if (!clip.Overlaps(bounds)) {
        return;
    }
    // The batch remembers only the visible part, since what is cut away cannot cover anything.
    std::vector<Vertex>& vertices = BatchFor(texture, brush.blend, bounds.Within(clip)).vertices;
    const auto add = [&, color = ToBytes(brush.color)](const Corner& corner) {
        vertices.push_back({corner.position, corner.uv, color});
    };
    if (clip.Holds(bounds)) {
        std::ranges::for_each(_triangles, add);
        return;
    }
    for (std::size_t first = 0; first < _triangles.size(); first += 3) {
        Polygon polygon(std::span(_triangles).subspan(first, 3));
        for (const int axis : {0, 1}) {
            polygon.Cut(axis, clip.min[axis], 1);
            polygon.Cut(axis, clip.max[axis], -1);
        }
        // What is left of a triangle is convex, so it can be fanned from its first corner. With
        // fewer than three corners it adds nothing.
        const std::span corners = polygon.Corners();
        for (std::size_t i = 2; i < corners.size(); ++i) {
            add(corners[0]);
            add(corners[i - 1]);
            add(corners[i]);
        }
    }
}

DrawList::Batch& DrawList::BatchFor(const ITexture* texture, BlendMode blend, const Bounds& bounds)
{
    // Searches from the newest batch back, and passes over one only if none of its shapes overlaps
    // the new shape. After an icon and then a text, a second icon of the first one's texture joins
    // the first batch if it is clear of the text, and opens a third if it overlaps it.
    for (std::size_t index = _batchCount; index-- > 0;) {
        Batch& batch = _batches[index];
        if (batch.texture == texture && batch.blend == blend) {
            batch.shapes.push_back(bounds);
            return batch;
        }
        if (std::ranges::any_of(batch.shapes, [&](const Bounds& shape) { return shape.Overlaps(bounds); })) {
            break;
        }
    }
    if (_batchCount == _batches.size()) {
        // Growing the vector can move the batches, so a returned reference holds only until the
        // next call.
        _batches.emplace_back();
    }
    Batch& batch = _batches[_batchCount++];
    batch.texture = texture;
    batch.blend = blend;
    batch.vertices.clear();
    batch.shapes.assign(1, bounds);
    return batch;
}

} // namespace Engine
