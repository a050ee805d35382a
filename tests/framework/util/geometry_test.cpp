/*
 * Checks the plane geometry helpers, the conversion of points between an object and the canvas,
 * and the joining of meshes. Most of the maths is pure and tested with small vectors whose results
 * can be worked out by hand. The tests on RandomPoints use the engine fixture instead, for a
 * loaded scene or for random draws. Degenerate input is part of the contract: some helpers answer
 * NaN for a zero vector, others give a zero vector or the starting point.
 */
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/image.hpp"
#include "framework/util/math_help.hpp"
#include "framework/util/mesh_helper.hpp"
#include "support/engine_test.hpp"

#include <cmath>

namespace Testing {
namespace {

using namespace Brindlework;
using Engine::Vec2;
using testing::ElementsAre;
using testing::FloatNear;

// The tolerance holds for each coordinate on its own. A NaN coordinate never matches, since
// comparing it yields false.
MATCHER_P(NearPoint, expected, "")
{
    return std::abs(arg.x - expected.x) < 1e-5F && std::abs(arg.y - expected.y) < 1e-5F;
}

TEST(LineEquation, ThroughTwoPointsHoldsBoth)
{
    // The line is kept as A * x + B * y = C. Multiplying all three by one factor describes the
    // same line, so these exact values also pin down scale and sign.
    const LineEquation diagonal = LineEquation::CreateFromTwoPoins({0, 0}, {1, 1});
    EXPECT_EQ(diagonal.A, 1.0F);
    EXPECT_EQ(diagonal.B, -1.0F);
    EXPECT_EQ(diagonal.C, 0.0F);

    const Vec2 p1{2, 5};
    const Vec2 p2{-3, 1};
    const LineEquation line = LineEquation::CreateFromTwoPoins(p1, p2);
    for (const Vec2 p : {p1, p2}) {
        EXPECT_FLOAT_EQ(line.A * p.x + line.B * p.y, line.C);
    }
}

TEST(MathHelp, DirectionsTurnIntoAnglesFromZeroTo360)
{
    // Directions with a negative y must come out between 180 and 360: (0, -1) is 270, not -90.
    const std::pair<Vec2, float> cases[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, -1}, 315}};
    for (const auto& [direction, degrees] : cases) {
        EXPECT_THAT(MathHelp::RotationTo2D(direction), FloatNear(degrees, 1e-4F)) << direction.x << "," << direction.y;
    }
    // Clockwise is meant here with y pointing up, so (0, 1) turned by 90 lands on (1, 0). A
    // negative angle turns the other way.
    EXPECT_THAT(MathHelp::RotateClockWise({0, 1}, 90), NearPoint(Vec2(1, 0)));
    EXPECT_THAT(MathHelp::RotateClockWise({1, 0}, -90), NearPoint(Vec2(0, 1)));
    // A zero vector has no direction, so callers have to rule it out or handle the NaN.
    EXPECT_TRUE(std::isnan(MathHelp::AngleBetween({0, 0}, {1, 0})));
}

TEST(MathHelp, AnglesBetweenVectorsRunFrom0To180)
{
    struct Case {
        Vec2 a, b;
        float degrees;
    };
    // Vectors along one line are the delicate cases: rounding can push the cosine slightly past 1
    // or -1, where the arc cosine is NaN. Lengths must not matter, so many pairs are multiples of
    // each other.
    const Case cases[] = {
        {{1, 0}, {-3, 0}, 180},  {{2, 0}, {0, 5}, 90},
        {{1, 1}, {1, 1}, 0},     {{1, 1}, {2, 2}, 0},
        {{2, 2}, {4, 4}, 0},     {{0.1F, 0.3F}, {0.3F, 0.9F}, 0},
        {{-1, -1}, {3, 3}, 180}, {{0.7F, -0.2F}, {-1.4F, 0.4F}, 180},
        {{1, 0}, {1, 1}, 45},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(MathHelp::AngleBetween(c.a, c.b), FloatNear(c.degrees, 1e-2F))
            << c.a.x << "," << c.a.y << " and " << c.b.x << "," << c.b.y;
    }
    // Every multiple of a vector lies at no angle from it.
    for (int i = 1; i < 200; ++i) {
        const Vec2 a(0.37F * static_cast<float>(i), 0.11F * static_cast<float>(i));
        EXPECT_FALSE(std::isnan(MathHelp::AngleBetween(a, a * 3.0F))) << i;
        EXPECT_FALSE(std::isnan(MathHelp::AngleBetween(a, -a))) << i;
    }
}

TEST(MathHelp, SegmentsCrossWhereBothReach)
{
    struct Case {
        Vec2 start1, end1, start2, end2;
        bool crosses;
        Vec2 at;
    };
    // Upright segments have no finite slope, so they appear as the first, the second and both. In
    // the first row y = x meets y = 2 - x at (1, 1); swapping the ends must not change that.
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        {{2, 2}, {0, 0}, {2, 0}, {0, 2}, true, {1, 1}},   // ends given right to left
        {{0, 0}, {1, 0}, {3, -1}, {3, 1}, false, {0, 0}}, // the upright one stands beyond the end
        {{0, 0}, {4, 0}, {3, -1}, {3, 1}, true, {3, 0}},
        {{3, 1}, {3, -1}, {4, 0}, {0, 0}, true, {3, 0}},         // the upright one first
        {{0, 0}, {4, 0}, {3, 1}, {3, 2}, false, {0, 0}},         // the upright one is above the line
        {{0, 0}, {0, 1}, {0.01F, 0}, {0.02F, 5}, false, {0, 0}}, // both upright
        {{0, 0}, {2, 2}, {0, 1}, {2, 3}, false, {0, 0}},         // parallel
        {{0, 0}, {1, 1}, {2, 0}, {3, -1}, false, {0, 0}},        // the lines cross outside both
    };
    for (const Case& c : cases) {
        // The odd starting value shows that the point is written even when nothing crosses: it
        // must then be (0, 0), not (9, 9).
        Vec2 at{9, 9};
        EXPECT_EQ(MathHelp::HasIntersection2D(c.start1, c.end1, c.start2, c.end2, at), c.crosses)
            << c.start1.x << "," << c.start1.y << " to " << c.end1.x << "," << c.end1.y;
        EXPECT_THAT(at, NearPoint(c.at));
    }
}

TEST(MathHelp, DistanceToASegmentIsToItsNearerEndBeyondIt)
{
    // The foot of (2, 1) would lie beyond the end (1, 0), so the distance is to that end: an
    // offset of (1, 1), length sqrt(2). At x = 0.5 the foot is inside and the distance is upright.
    // From (-3, 4) the nearer end is the origin, at distance 5.
    EXPECT_FLOAT_EQ(MathHelp::DistanceToLine({2, 1}, {0, 0}, {1, 0}), std::sqrt(2.0F));
    EXPECT_FLOAT_EQ(MathHelp::DistanceToLine({0.5F, 1}, {0, 0}, {1, 0}), 1.0F);
    EXPECT_FLOAT_EQ(MathHelp::DistanceToLine({-3, 4}, {0, 0}, {1, 0}), 5.0F);
    // A ray is a whole line: behind its start as well.
    EXPECT_FLOAT_EQ(MathHelp::DistanceToRay({-5, 2}, {0, 0}, {3, 0}), 2.0F);
    // The second argument is a point on the line and the third its direction, whose length has no
    // effect: the line here is x = 1.
    EXPECT_THAT(MathHelp::ProjectionOnRay({-5, 2}, {1, 1}, {0, 4}), NearPoint(Vec2(1, 2)));
    EXPECT_THAT(MathHelp::Projection({3, 4}, {2, 0}), NearPoint(Vec2(3, 0)));
    // With a zero direction there is no line to measure to, and the result is NaN.
    EXPECT_TRUE(std::isnan(MathHelp::DistanceToRay({1, 1}, {0, 0}, {0, 0})));
}

TEST(MathHelp, ZeroVectorsNormaliseToZero)
{
    // The way from (1, 1) to (4, 5) is (3, 4) with length 5. Ten units along it add (6, 8), which
    // passes the second point. With equal points there is no direction, so the start comes back.
    EXPECT_THAT(MathHelp::PointOnDistance({1, 1}, {4, 5}, 10), NearPoint(Vec2(7, 9)));
    EXPECT_THAT(MathHelp::PointOnDistance({1, 1}, {1, 1}, 10), NearPoint(Vec2(1, 1)));
    // Both vectors are brought to length 1 before they are added, so the longer one doesn't pull
    // the bisector towards itself. Opposite directions cancel out to zero.
    EXPECT_THAT(MathHelp::GetBisector({3, 0}, {0, 0.5F}), NearPoint(Vec2(std::sqrt(0.5F), std::sqrt(0.5F))));
    EXPECT_THAT(MathHelp::GetBisector({1, 0}, {-2, 0}), NearPoint(Vec2(0, 0)));
}

using RandomPoints = EngineTest;

TEST_F(RandomPoints, PointsPassBetweenTheCanvasAndAnObjectBothWays)
{
    LoadScene("[{name: Parent, children: [{name: Child, Image: {}}]}]");
    auto& transform = Find<Engine::Image>()->Object().Transform();
    transform.SetPosition({30, 40});
    transform.SetScale(2);
    transform.SetRotation(90);

    // One step along the object's own x axis is two units down the canvas, as y runs down and angles turn clockwise.
    const Vec2 origin = MathHelp::LocalToWorld(transform, {0, 0});
    // Taking off the origin removes the position and leaves scale and rotation: (1, 0) grows to
    // (2, 0) and turns to (0, 2).
    EXPECT_THAT(MathHelp::LocalToWorld(transform, {1, 0}) - origin, NearPoint(Vec2(0, 2)));
    EXPECT_THAT(MathHelp::LocalToWorld(transform, {0, 1}) - origin, NearPoint(Vec2(-2, 0)));
    for (const Vec2 point : {Vec2(0, 0), Vec2(5, -7), Vec2(12.5F, 0.25F)}) {
        EXPECT_THAT(MathHelp::WorldToLocal(transform, MathHelp::LocalToWorld(transform, point)), NearPoint(point));
        EXPECT_THAT(MathHelp::LocalToWorld(transform, MathHelp::WorldToLocal(transform, point)), NearPoint(point));
    }
}

TEST_F(RandomPoints, APointOnALineLiesBetweenItsEnds)
{
    for (int i = 0; i < 200; ++i) {
        const Vec2 point = MathHelp::RandomPointOnLine({1, 2}, {5, 10});
        // From (1, 2) to (5, 10) y rises by 8 while x rises by 4, so y - 2 has to be twice x - 1.
        EXPECT_THAT(point.y - 2, FloatNear((point.x - 1) * 2, 1e-4F));
        EXPECT_GE(point.x, 1);
        EXPECT_LE(point.x, 5);
    }
}

TEST(MeshHelper, CombinedMeshesKeepTheirTrianglesOnTheirOwnVertices)
{
    const Mesh first{{{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2}};
    const Mesh second{{{5, 5}, {6, 5}, {5, 6}, {6, 6}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {2, 1, 0, 1, 2, 3}};
    const Mesh twice = MeshHelper::CombineMeshes(std::vector{first, first});
    EXPECT_EQ(twice.vertices.size(), 6U);
    EXPECT_THAT(twice.triangles, ElementsAre(0, 1, 2, 3, 4, 5));

    const Mesh mixed = MeshHelper::CombineMeshes(std::vector{first, second});
    // The first mesh has three vertices, so each index of the second moves up by 3: 2, 1, 0, 1, 2,
    // 3 become 5, 4, 3, 4, 5, 6. The order inside a triangle is kept.
    EXPECT_THAT(mixed.triangles, ElementsAre(0, 1, 2, 5, 4, 3, 4, 5, 6));
    EXPECT_EQ(mixed.vertices.at(6), Vec2(6, 6));
    EXPECT_EQ(mixed.uv.at(6), Vec2(1, 1));
    // The shift is made on the result; the mesh passed in keeps its own indices.
    EXPECT_THAT(second.triangles, ElementsAre(2, 1, 0, 1, 2, 3));

    EXPECT_TRUE(MeshHelper::CombineMeshes({}).vertices.empty());
}

TEST(MeshHelper, AMeshWithoutCoordinatesForEachVertexIsRefused)
{
    const Mesh shortUv{{{0, 0}, {1, 0}, {0, 1}}, {{0, 0}}, {0, 1, 2}};
    // Three vertices allow the indices 0 to 2. In a joined mesh a stray 3 would silently land on
    // the first vertex of the next one.
    const Mesh stray{{{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}, {0, 1, 3}};
    EXPECT_THAT(ErrorOf([&] { MeshHelper::CombineMeshes(std::vector{shortUv}); }),
                testing::HasSubstr("one texture coordinate per vertex"));
    EXPECT_THAT(ErrorOf([&] { MeshHelper::CombineMeshes(std::vector{stray}); }),
                testing::HasSubstr("a vertex it lacks"));
}

} // namespace
} // namespace Testing
