#pragma once

#include "engine/core/math/geometry.hpp"

namespace Engine {
class RectTransform;
}

namespace Brindlework {

/// The line A·x + B·y = C.
struct LineEquation {
    float A = 0.0F;
    float B = 0.0F;
    float C = 0.0F;

    LineEquation() = default;
    LineEquation(float a, float b, float c) : A(a), B(b), C(c) {}

    static LineEquation CreateFromTwoPoins(Engine::Vec2 p1, Engine::Vec2 p2);
};

/// Plane geometry for placing things along lines and rays. Nothing here reports an error: normalising a vector
/// shorter than 0.00001 gives the zero vector, and dividing by a zero length gives not-a-number.
namespace MathHelp {

using Engine::Vec2;

/// The direction's angle from the x axis towards the y axis, in [0, 360) degrees.
float RotationTo2D(Vec2 direction);
/// Turns the vector by `degrees` from the y axis towards the x axis: (0, 1) by 90 gives (1, 0). The engine's y axis
/// runs down, so on screen this turns anticlockwise, against the engine's own angles; it does not undo
/// `RotationTo2D`.
Vec2 RotateClockWise(Vec2 vector, float degrees);
/// From 0 to 180 degrees; not-a-number when either vector has no length.
float AngleBetween(Vec2 a, Vec2 b);
/// Where two segments cross. An end lying on the other segment counts. A segment whose ends lie at most 0.05 apart
/// along x is taken as upright at its left end, and two such segments never cross; `intersection` is (0, 0) when they
/// do not.
bool HasIntersection2D(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2, Vec2& intersection);
/// The unit vector halfway between the directions of the two.
Vec2 GetBisector(Vec2 a, Vec2 b);
/// The point `distance` from `start` towards `end`.
Vec2 PointOnDistance(Vec2 start, Vec2 end, float distance);
/// A point in the canvas as the transform's own rectangle sees it, and back.
Vec2 WorldToLocal(const Engine::RectTransform& transform, Vec2 point);
Vec2 LocalToWorld(const Engine::RectTransform& transform, Vec2 point);
/// A point of the segment, drawn evenly with the engine's generator.
Vec2 RandomPointOnLine(Vec2 start, Vec2 end);
Vec2 Projection(Vec2 vector, Vec2 projectOn);
/// The foot of the perpendicular from the point on the whole line through `start`, behind it as well as ahead.
Vec2 ProjectionOnRay(Vec2 point, Vec2 start, Vec2 direction);
/// The distance to the whole line through `start`.
float DistanceToRay(Vec2 point, Vec2 start, Vec2 direction);
/// The distance to the segment: to its nearer end when the perpendicular's foot lies outside it.
float DistanceToLine(Vec2 point, Vec2 start, Vec2 end);

} // namespace MathHelp
} // namespace Brindlework
