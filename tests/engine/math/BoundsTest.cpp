/*
 * Pins down the axis-aligned box with small literal boxes whose corners, distances and ray hits
 * can be worked by hand. A box is built from a centre and a full size, then read back as half-size
 * extents and as min and max corners. One box is grown step by step, so its later checks depend on
 * the earlier calls, and a table of rays is fired at a fixed 2-unit cube.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathAssertions.h"

namespace engine {
namespace {

using testing::Near;

TEST(BoundsTest, CornersAndContainment) {
    Bounds box({1, 2, 3}, {2, 4, 6});
    EXPECT_TRUE(Near(box.extents, {1, 2, 3}));
    EXPECT_TRUE(Near(box.min(), {0, 0, 0}));
    EXPECT_TRUE(Near(box.max(), {2, 4, 6}));
    EXPECT_TRUE(box.Contains({2, 4, 6}));  // faces count as inside
    EXPECT_TRUE(box.Contains({1, 1, 1}));
    EXPECT_FALSE(box.Contains({2.01f, 1, 1}));
    // The point is clamped axis by axis: x 5 to 2, y 1 stays, z -1 to 0. The offsets 3, 0 and 1
    // then give the squared distance 10 below.
    EXPECT_TRUE(Near(box.ClosestPoint({5, 1, -1}), {2, 1, 0}));
    EXPECT_TRUE(Near(box.ClosestPoint({1, 1, 1}), {1, 1, 1}));
    EXPECT_FLOAT_EQ(box.SqrDistance({5, 1, -1}), 10);
    EXPECT_EQ(box.SqrDistance({1, 1, 1}), 0);
}

TEST(BoundsTest, GrowingAndOverlap) {
    Bounds box({0, 0, 0}, {2, 2, 2});
    box.Encapsulate(Vector3(3, 0, 0));
    EXPECT_TRUE(Near(box.min(), {-1, -1, -1}));
    EXPECT_TRUE(Near(box.max(), {3, 1, 1}));
    box.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_TRUE(Near(box.max(), {3, 5.5f, 1}));
    // Expand adds its amount to the full size, not to each side: y ran from -1 to 5.5, so 6.5 + 2
    // = 8.5.
    box.Expand(2);
    EXPECT_TRUE(Near(box.size(), {6, 8.5f, 4}));

    Bounds unit({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(unit.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching faces
    EXPECT_FALSE(unit.Intersects(Bounds({2.5f, 0, 0}, {2, 2, 2})));
    Bounds set;
    set.SetMinMax({-1, 0, 2}, {1, 4, 2});
    EXPECT_TRUE(Near(set.center, {0, 2, 2}));
    EXPECT_TRUE(Near(set.size(), {2, 4, 0}));
}

TEST(BoundsTest, IntersectRay) {
    struct Case {
        Vector3 origin;
        Vector3 direction;
        bool hit;
        float distance;
    };
    // Distances are in world units whatever the direction's length: the diagonal ray enters at
    // (-1, -1), 4 * sqrt(2) away, and direction -3 still reports 9, not 3.
    const Case cases[] = {
        {{-5, 0, 0}, {1, 0, 0}, true, 4},
        {{-5, 0, 0}, {-1, 0, 0}, false, 0},
        {{0, 0, 0}, {0, 0, 1}, true, 0},  // from inside
        {{-5, 2, 0}, {1, 0, 0}, false, 0},
        {{-5, 1, 0}, {1, 0, 0}, true, 4},  // grazing a face
        {{-5, -5, 0}, {1, 1, 0}, true, 5.6568542f},
        {{0, 10, 0}, {0, -3, 0}, true, 9},
    };
    Bounds box({0, 0, 0}, {2, 2, 2});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Describe(c.origin) + " dir " + testing::Describe(c.direction));
        // Starting at -1 proves that a miss writes 0 instead of leaving the argument untouched.
        float distance = -1;
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), distance), c.hit);
        EXPECT_NEAR(distance, c.distance, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
