/*
 * Builds transform matrices by hand and leaves products and inverses to glm. Each glm operation
 * copies the 16 floats into a glm matrix and the result back out, so no glm type leaves these
 * functions.
 */
#include "engine/math/Matrix4x4.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

namespace engine {

namespace {

// Both store column by column, so the copy is element for element.
glm::mat4 ToGlm(const Matrix4x4& m) { return glm::make_mat4(m.values.data()); }

Matrix4x4 FromGlm(const glm::mat4& m) {
    Matrix4x4 result;
    const float* source = glm::value_ptr(m);
    std::copy(source, source + 16, result.values.begin());
    return result;
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Each column is where the matrix sends one unit axis: the axis scaled first, then rotated.
    Vector3 columns[3] = {rotation * Vector3(scale.x, 0.0f, 0.0f), rotation * Vector3(0.0f, scale.y, 0.0f),
                          rotation * Vector3(0.0f, 0.0f, scale.z)};
    Matrix4x4 m = identity();
    for (int c = 0; c < 3; ++c) {
        m(0, c) = columns[c].x;
        m(1, c) = columns[c].y;
        m(2, c) = columns[c].z;
    }
    m(0, 3) = position.x;
    m(1, 3) = position.y;
    m(2, 3) = position.z;
    return m;
}

Matrix4x4 Matrix4x4::inverse() const {
    glm::mat4 m = ToGlm(*this);
    // Only an exact zero counts as singular. The empty braces give all zeros, not identity.
    if (glm::determinant(m) == 0.0f) return {};
    return FromGlm(glm::inverse(m));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Matrix4x4& m = *this;
    // Row 3 gives w; it is 1 for a TRS matrix, so the division then changes nothing.
    float w = m(3, 0) * point.x + m(3, 1) * point.y + m(3, 2) * point.z + m(3, 3);
    return MultiplyPoint3x4(point) / w;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

}  // namespace engine
