#pragma once

#include <glm/vec2.hpp>

namespace Engine {

/// A point or a size. Everywhere in the engine x runs right, y runs down, and angles are degrees clockwise.
using Vec2 = glm::vec2;

/// An upright rectangle, given by its top left corner.
struct Rect {
    Vec2 position{0.0F};
    Vec2 size{0.0F};

    Vec2 End() const { return position + size; }
    Vec2 Center() const { return position + size * 0.5F; }
    bool IsEmpty() const { return size.x <= 0.0F || size.y <= 0.0F; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0.0F;
    float top = 0.0F;
    float right = 0.0F;
    float bottom = 0.0F;

    Vec2 Start() const { return {left, top}; }
    Vec2 Total() const { return {left + right, top + bottom}; }

    bool operator==(const Insets&) const = default;
};

/// A map from one 2D space into another, given by where it takes the two unit axes and the origin.
struct Affine {
    Vec2 xAxis{1.0F, 0.0F};
    Vec2 yAxis{0.0F, 1.0F};
    Vec2 origin{0.0F};

    /// Scales, then rotates, then translates.
    static Affine Compose(Vec2 translation, float degrees, Vec2 scale);

    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }

    /// The upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;

    /// A map that flattens its space has no inverse; for it this sends every point out to infinity.
    Affine Inverse() const;

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const
    {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
};

} // namespace Engine
