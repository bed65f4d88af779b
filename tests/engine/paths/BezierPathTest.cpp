/*
 * Compares paths with curves whose length, points and directions are known in closed form: a
 * straight line, a parabola and a square. Time on a path is the fraction of its length travelled,
 * not the raw curve parameter, and most of the expected values rest on that. Later tests cover
 * point lists that must be refused, and the component that puts a path into the scene and follows
 * its transform.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/BezierPathComponent.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::BezierPath;
using engine::EndOfPathInstruction;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// y = x² for x in [0, 1]: the quadratic (0,0), (0.5,0), (1,1) raised to a cubic.
BezierPath Parabola() { return BezierPath({{0, 0, 0}, {1.0f / 3, 0, 0}, {2.0f / 3, 1.0f / 3, 0}, {1, 1, 0}}, false); }

// Arc length of y = x² from 0 to x.
float ParabolaArc(float x) { return x * std::sqrt(1 + 4 * x * x) / 2 + std::asinh(2 * x) / 4; }

// Each side of 10 is an anchor followed by two control points at its thirds. The last segment runs
// back to the first anchor, which is not repeated, so the corners lie at distances 0, 10, 20 and
// 30.
BezierPath Square() {
    return BezierPath({{0, 0, 0}, {10.0f / 3, 0, 0}, {20.0f / 3, 0, 0},
                       {10, 0, 0}, {10, 0, 10.0f / 3}, {10, 0, 20.0f / 3},
                       {10, 0, 10}, {20.0f / 3, 0, 10}, {10.0f / 3, 0, 10},
                       {0, 0, 10}, {0, 0, 20.0f / 3}, {0, 0, 10.0f / 3}},
                      true);
}

TEST(BezierPathTest, StraightLineMatchesItsClosedForm) {
    BezierPath line({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}}, false);
    EXPECT_NEAR(line.length(), 9.0f, 1e-4f);
    // One sample more than the steps between them, for the far end.
    EXPECT_EQ(line.NumPoints(), BezierPath::kDefaultSamplesPerSegment + 1);
    for (float t : {0.0f, 0.1f, 0.5f, 0.77f, 1.0f}) {
        ExpectNear(line.GetPointAtTime(t, EndOfPathInstruction::Stop), {9 * t, 0, 0}, 1e-4f);
        ExpectNear(line.GetPointAtDistance(9 * t, EndOfPathInstruction::Stop), {9 * t, 0, 0}, 1e-4f);
        ExpectNear(line.GetDirection(t), {1, 0, 0}, 1e-5f);
        // The tangent keeps its length, here 3 * (3 - 0) = 9, while the direction above is a unit
        // vector.
        ExpectNear(line.GetTangentAtTime(t, EndOfPathInstruction::Stop), {9, 0, 0}, 1e-3f);
    }
    EXPECT_NEAR(line.GetClosestTimeOnPath({4.5f, 5, -2}), 0.5f, 1e-4f);
    // Points beyond either end are held to that end, 0 here and 9 below.
    EXPECT_NEAR(line.GetClosestDistanceAlongPath({-3, 1, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(line.GetClosestDistanceAlongPath({12, 1, 0}), 9.0f, 1e-4f);
}

TEST(BezierPathTest, ParabolaFollowsItsArcLength) {
    BezierPath parabola = Parabola();
    EXPECT_NEAR(parabola.length(), ParabolaArc(1), 1e-4f);
    for (float x : {0.1f, 0.35f, 0.5f, 0.8f, 0.95f}) {
        // The share of the length up to x: for x = 0.5 about 0.574 / 1.479 = 0.388, well away from
        // 0.5.
        float t = ParabolaArc(x) / ParabolaArc(1);
        ExpectNear(parabola.GetPointAtTime(t), {x, x * x, 0}, 2e-4f);
        ExpectNear(parabola.GetDirection(t), Vector3(1, 2 * x, 0).normalized(), 1e-3f);
        // A point off the curve along its normal at x is closest to the curve at x.
        Vector3 normal = Vector3(-2 * x, 1, 0).normalized();
        // The parabola's radius of curvature is nowhere below 0.5, so a step of 0.05 to either
        // side keeps x as the closest point.
        EXPECT_NEAR(parabola.GetClosestTimeOnPath(Vector3(x, x * x, 0) + normal * 0.05f), t, 1e-4f);
        EXPECT_NEAR(parabola.GetClosestDistanceAlongPath(Vector3(x, x * x, 0) - normal * 0.05f), ParabolaArc(x), 1e-4f);
    }
}

TEST(BezierPathTest, EndOfPathLoopsReversesOrStops) {
    BezierPath square = Square();
    EXPECT_NEAR(square.length(), 40.0f, 1e-3f);
    // Neighbouring sides share a sample at their corner, and the start is sampled again as the
    // end.
    EXPECT_EQ(square.NumPoints(), 4 * BezierPath::kDefaultSamplesPerSegment + 1);
    struct Case {
        float time;
        EndOfPathInstruction end;
        Vector3 expected;
    };
    // Loop takes 1.25 to 0.25 and -0.25 to 0.75. Reverse turns back at the end, so 1.25 is 0.75
    // and 2.5 is 0.5. Stop holds to 0 or 1, both of which are the first corner on a closed path;
    // 0.375 is 15 along, half way up the second side.
    const Case cases[] = {
        {1.25f, EndOfPathInstruction::Loop, {10, 0, 0}},  {-0.25f, EndOfPathInstruction::Loop, {0, 0, 10}},
        {1.25f, EndOfPathInstruction::Reverse, {0, 0, 10}}, {2.5f, EndOfPathInstruction::Reverse, {10, 0, 10}},
        {1.25f, EndOfPathInstruction::Stop, {0, 0, 0}},   {-1.0f, EndOfPathInstruction::Stop, {0, 0, 0}},
        {0.375f, EndOfPathInstruction::Stop, {10, 0, 5}},
    };
    for (const Case& c : cases) ExpectNear(square.GetPointAtTime(c.time, c.end), c.expected, 1e-3f);
    // 25 along is the middle of the third side, which runs towards negative x.
    ExpectNear(square.GetDirectionAtDistance(25.0f), {-1, 0, 0}, 1e-4f);
    // The side at x = 0 is nearest; it starts at 30 from z = 10 and needs 6 more to reach z = 4.
    EXPECT_NEAR(square.GetClosestDistanceAlongPath({1, 0, 4}), 36.0f, 1e-3f);
    // A time that is not a number gives the start of the path.
    ExpectNear(square.GetPointAtTime(NAN), {0, 0, 0}, 1e-6f);
}

TEST(BezierPathTest, MalformedPointListsAreRefused) {
    // An open path needs 3n + 1 points, such as 4 or 7, and a closed one 3n, such as the square's
    // 12.
    EXPECT_THROW(BezierPath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, false), std::invalid_argument);
    EXPECT_THROW(BezierPath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, true), std::invalid_argument);
    EXPECT_THROW(BezierPath({}, false), std::invalid_argument);
    EXPECT_THROW(BezierPath::ThroughAnchors({{1, 2, 3}}, false), std::invalid_argument);
}

// The component lives on an object in a scene; the plain tests above need neither.
class BezierPathComponentTest : public gloam::testing::SceneFixture {};

TEST_F(BezierPathComponentTest, AnchorsOnlyPathsPassThroughTheirAnchorsInWorldSpace) {
    auto& object = Create("Path");
    auto& component = object.AddComponent<engine::BezierPathComponent>();
    component.SetThroughAnchors(true);
    component.SetPoints({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    ExpectNear(component.path().GetPointAtTime(0), {0, 0, 0}, 1e-5f);
    // Stop keeps time 1 at the last anchor, with no wrapping on this open path.
    ExpectNear(component.path().GetPointAtTime(1, EndOfPathInstruction::Stop), {10, 0, 10}, 1e-4f);
    // Both legs are 10 long and mirror each other, so the middle anchor lies at about half the
    // length.
    EXPECT_NEAR(component.path().GetClosestDistanceAlongPath({0, 0, 10}), component.path().length() / 2, 0.3f);

    object.transform().SetPosition({5, 1, 0});
    // The points are local to the object, so moving it moves the path; path() is asked again after
    // the move.
    ExpectNear(component.path().GetPointAtTime(0), {5, 1, 0}, 1e-5f);
    ExpectNear(component.path().GetClosestPointOnPath({5, 1, 10}), {5, 1, 10}, 0.05f);
}

TEST_F(BezierPathComponentTest, SceneFileWithABadPointListIsReportedByField) {
    // Two points cannot form a segment. Loading is expected to go on and leave a report naming
    // both the field and the object.
    LoadJsonScene(3, "Paths", R"({"objects": [{"name": "Rail", "components": [
        {"class": "BezierPathComponent", "points": [[0, 0, 0], [1, 0, 0]]}]}]})");
    std::string report = app().GetService<engine::AssetDatabase>().report().ToString();
    EXPECT_NE(report.find("points"), std::string::npos) << report;
    EXPECT_NE(report.find("Rail"), std::string::npos) << report;
}

}  // namespace
