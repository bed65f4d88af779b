/*
 * Checks matrices by what they do to points rather than by their raw entries. Points go through
 * built, multiplied and inverted transforms, and the results are compared with hand-worked
 * positions or with the same steps done one at a time.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathAssertions.h"

namespace engine {
namespace {

using testing::Near;

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
    // Forward traced through: scaled to (0, 0, 4), turned by the yaw to (4, 0, 0), moved to (5, 2,
    // 3). MultiplyVector leaves out the last step and keeps (4, 0, 0).
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 3, 4});
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward()), {5, 2, 3}));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::up()), {1, 5, 3}));
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::right()), {1, 2, 1}));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), {4, 0, 0}));
}

TEST(Matrix4x4Test, InverseAndProduct) {
    Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 60, 90), {2, 1, 0.5f});
    Matrix4x4 b = Matrix4x4::TRS({-4, 0, 1}, Quaternion::Euler(-10, 5, 0), {1, 3, 1});
    Vector3 p(0.5f, -2, 7);
    EXPECT_TRUE(Near(a.inverse().MultiplyPoint3x4(a.MultiplyPoint3x4(p)), p, 1e-4f));
    EXPECT_TRUE(Near((a * b).MultiplyPoint3x4(p), a.MultiplyPoint3x4(b.MultiplyPoint3x4(p)), 1e-4f));
    // A zero scale flattens y, so no inverse exists and a matrix of zeros is returned.
    Matrix4x4 flat = Matrix4x4::TRS({}, Quaternion::identity(), {1, 0, 1});
    for (float value : flat.inverse().values) EXPECT_EQ(value, 0);  // singular
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity();
    // With 2 in the corner w becomes 2, which halves the point; MultiplyPoint3x4 does not divide.
    m(3, 3) = 2;
    EXPECT_TRUE(Near(m.MultiplyPoint({2, 4, 6}), {1, 2, 3}));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({2, 4, 6}), {2, 4, 6}));
}

}  // namespace
}  // namespace engine
