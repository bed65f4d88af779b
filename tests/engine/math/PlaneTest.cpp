/*
 * Tests planes stored as a unit normal and a signed distance, where a point's height is its dot
 * with the normal plus that distance. The tests build planes from a normal and a point or from
 * three points, then measure points and cast rays.
 */
#include "engine/math/Plane.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathAssertions.h"

namespace engine {
namespace {

using testing::Near;

TEST(PlaneTest, DistancesAndSides) {
    // The normal is scaled to unit length, and distance is minus the dot of normal and point, here
    // -2.
    Plane floor(Vector3(0, 5, 0), Vector3(7, 2, -1));
    EXPECT_TRUE(Near(floor.normal, Vector3::up()));
    EXPECT_FLOAT_EQ(floor.distance, -2);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({3, 5, 1}), 3);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({0, 0, 0}), -2);
    EXPECT_TRUE(floor.GetSide({3, 5, 1}));
    EXPECT_FALSE(floor.GetSide({3, 0, 1}));
    EXPECT_TRUE(Near(floor.ClosestPointOnPlane({3, 5, 1}), {3, 2, 1}));
}

TEST(PlaneTest, ThreePointsClockwiseFromAboveFaceUp) {
    Plane plane(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_TRUE(Near(plane.normal, Vector3::up()));
    EXPECT_FLOAT_EQ(plane.distance, -1);
}

TEST(PlaneTest, Raycast) {
    Plane floor(Vector3::up(), Vector3(0, 2, 0));
    float enter = -1;
    EXPECT_TRUE(floor.Raycast(Ray({0, 5, 0}, {0, -2, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 3);
    // A false result still writes the argument: a negative distance for a plane behind the ray, 0
    // for a parallel one.
    EXPECT_FALSE(floor.Raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, -3);  // the plane is behind
    EXPECT_FALSE(floor.Raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0);
    EXPECT_TRUE(floor.Raycast(Ray({0, 5, 0}, {0, -1, 1}), enter));
    EXPECT_NEAR(enter, 4.2426407f, 1e-5f);
    EXPECT_TRUE(Near(Ray({0, 5, 0}, {0, -1, 1}).GetPoint(enter), {0, 2, 3}));
}

}  // namespace
}  // namespace engine
