/*
 * Works out angles, projections, distances and crossings of plane vectors in floats. The crossing
 * test orders the ends of each segment by x and then uses slope and intercept, so nearly upright
 * segments take a path of their own. The distances build on one chain: a projection on a vector
 * gives the foot on a line, and the foot gives the length.
 */
#include "framework/util/math_help.hpp"

#include "engine/core/math/random.hpp"
#include "engine/scene/rect_transform.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace Brindlework {

// (A, B) is perpendicular to p2 - p1, and putting p1 in gives C: (0, 1) and (2, 2) give 1, -2 and
// -2. Equal points give three zeros, which fix no line.
LineEquation LineEquation::CreateFromTwoPoins(Engine::Vec2 p1, Engine::Vec2 p2)
{
    const float a = p2.y - p1.y;
    const float b = p1.x - p2.x;
    return {a, b, a * p1.x + b * p1.y};
}

namespace MathHelp {
namespace {

constexpr float RadiansToDegrees = 57.29578F;
constexpr float SteepWidth = 0.05F;

Vec2 Normalized(Vec2 vector)
{
    const float length = glm::length(vector);
    return length > 0.00001F ? vector / length : Vec2(0.0F);
}

bool Within(float value, float a, float b, float tolerance = 0.0F)
{
    return value >= std::min(a, b) - tolerance && value <= std::max(a, b) + tolerance;
}

/// A segment with its left end first.
struct Segment {
    Vec2 left;
    Vec2 right;

    Segment(Vec2 start, Vec2 end) : left(start), right(end)
    {
        if (left.x > right.x) {
            std::swap(left, right);
        }
    }

    float Width() const { return right.x - left.x; }
    bool IsSteep() const { return Width() <= SteepWidth; }
    // Divides by the width, so callers rule out steep segments first.
    float Slope() const { return (right.y - left.y) / Width(); }
    float Intercept() const { return left.y - left.x * Slope(); }
};

// `other` must not be steep. Its line is read at the upright's left x, and both range checks
// include the ends; `intersection` is written only on success.
bool CrossesUpright(const Segment& upright, const Segment& other, Vec2& intersection)
{
    const float x = upright.left.x;
    const float y = other.Intercept() + other.Slope() * x;
    if (Within(y, upright.left.y, upright.right.y) && Within(x, other.left.x, other.right.x)) {
        intersection = {x, y};
        return true;
    }
    return false;
}

} // namespace

float RotationTo2D(Vec2 direction)
{
    const float degrees = std::atan2(direction.y, direction.x) * RadiansToDegrees;
    // atan2 answers from -180 to 180, so straight along negative y comes as -90 and leaves as 270.
    return degrees < 0.0F ? degrees + 360.0F : degrees;
}

Vec2 RotateClockWise(Vec2 vector, float degrees)
{
    const float t = -degrees * std::numbers::pi_v<float> / 180.0F;
    return {vector.x * std::cos(t) - vector.y * std::sin(t), vector.x * std::sin(t) + vector.y * std::cos(t)};
}

float AngleBetween(Vec2 a, Vec2 b)
{
    // Rounding takes the cosine of parallel vectors just past 1.
    const float cosine = glm::dot(a, b) / (glm::length(a) * glm::length(b));
    return std::acos(std::clamp(cosine, -1.0F, 1.0F)) * RadiansToDegrees;
}

bool HasIntersection2D(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2, Vec2& intersection)
{
    const Segment first(start1, end1);
    const Segment second(start2, end2);
    // Cleared before any return, so each failing path leaves (0, 0).
    intersection = Vec2(0.0F);
    if (first.IsSteep() && second.IsSteep()) {
        return false;
    }
    if (first.IsSteep()) {
        return CrossesUpright(first, second, intersection);
    }
    if (second.IsSteep()) {
        return CrossesUpright(second, first, intersection);
    }
    const float m1 = first.Slope();
    const float m2 = second.Slope();
    // Parallel segments stop here, before the division by m1 - m2. Two that overlap on one line
    // also count as not crossing.
    if (m1 == m2) {
        return false;
    }
    const float b1 = first.Intercept();
    const float x = (second.Intercept() - b1) / (m1 - m2);
    // The crossing must lie in the x range both segments share. (0, 0)-(2, 2) and (0, 2)-(2, 0)
    // have slopes 1 and -1, so x = (2 - 0) / 2 = 1.
    if (x <= std::min(first.right.x, second.right.x) && x >= std::max(first.left.x, second.left.x)) {
        intersection = {x, b1 + m1 * x};
        return true;
    }
    return false;
}

Vec2 GetBisector(Vec2 a, Vec2 b)
{
    // Both are brought to unit length first, or the longer would pull the sum its way. Opposite
    // directions cancel out and give the zero vector.
    return Normalized(Normalized(a) + Normalized(b));
}

Vec2 PointOnDistance(Vec2 start, Vec2 end, float distance)
{
    // The distance is not limited by `end` and may run past it; when both points coincide the
    // result is `start`.
    return start + Normalized(end - start) * distance;
}

Vec2 WorldToLocal(const Engine::RectTransform& transform, Vec2 point)
{
    return transform.WorldToLocal(point);
}

Vec2 LocalToWorld(const Engine::RectTransform& transform, Vec2 point)
{
    return transform.LocalToWorld().Apply(point);
}

Vec2 RandomPointOnLine(Vec2 start, Vec2 end)
{
    return start + (end - start) * Engine::Random::Range(0.0F, 1.0F);
}

Vec2 Projection(Vec2 vector, Vec2 projectOn)
{
    // Dividing by the squared length spares `projectOn` from being a unit vector: (3, 4) on (2, 0)
    // is 6 / 4 = 1.5 times it, (3, 0).
    return projectOn * (glm::dot(vector, projectOn) / glm::dot(projectOn, projectOn));
}

Vec2 ProjectionOnRay(Vec2 point, Vec2 start, Vec2 direction)
{
    return start + Projection(point - start, direction);
}

float DistanceToRay(Vec2 point, Vec2 start, Vec2 direction)
{
    return glm::length(point - ProjectionOnRay(point, start, direction));
}

float DistanceToLine(Vec2 point, Vec2 start, Vec2 end)
{
    const Vec2 foot = ProjectionOnRay(point, start, end - start);
    constexpr float tolerance = std::numeric_limits<float>::denorm_min();
    // When both ends coincide the foot is not-a-number, these tests fail, and the distance to the
    // ends below still answers.
    if (Within(foot.y, start.y, end.y, tolerance) && Within(foot.x, start.x, end.x, tolerance)) {
        return glm::length(point - foot);
    }
    return std::min(glm::length(point - start), glm::length(point - end));
}

} // namespace MathHelp
} // namespace Brindlework
