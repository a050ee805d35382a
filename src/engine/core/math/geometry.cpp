/*
 * Implements rectangle tests and the building, bounding and inverting of 2D affine maps.
 */
#include "engine/core/math/geometry.hpp"

#include <glm/common.hpp>

#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {

bool Rect::Contains(Vec2 point) const
{
    // The end edges are excluded, so a point on the border between two adjoining rectangles
    // belongs to just one.
    const Vec2 end = End();
    return point.x >= position.x && point.y >= position.y && point.x < end.x && point.y < end.y;
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 start = glm::max(position, other.position);
    // Clamped at 0 for rectangles that lie apart: spans 0 to 10 and 15 to 20 would otherwise give
    // a size of -5.
    return {start, glm::max(glm::min(End(), other.End()) - start, 0.0F)};
}

Affine Affine::Compose(Vec2 translation, float degrees, Vec2 scale)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, translation};
}

Rect Affine::Bounds(const Rect& rect) const
{
    // Absolute values add up the reach of both mapped edges, whichever way rotation or a negative
    // scale turns them.
    const Vec2 size = glm::abs(xAxis * rect.size.x) + glm::abs(yAxis * rect.size.y);
    return {Apply(rect.Center()) - size * 0.5F, size};
}

Affine Affine::Inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0.0F) {
        return {Vec2(0.0F), Vec2(0.0F), Vec2(std::numeric_limits<float>::infinity())};
    }
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Undoing the map means subtracting the origin first, which equals adding the origin's negated
    // image under the inverse axes.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

} // namespace Engine
