#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// 4x4 matrix for column vectors (p' = M * p), stored column by column.
struct Matrix4x4 {
    std::array<float, 16> values{};

    constexpr float operator()(int row, int column) const { return values[column * 4 + row]; }
    constexpr float& operator()(int row, int column) { return values[column * 4 + row]; }

    static constexpr Matrix4x4 identity() {
        Matrix4x4 m;
        m(0, 0) = m(1, 1) = m(2, 2) = m(3, 3) = 1.0f;
        return m;
    }
    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    // Zero for a singular matrix.
    Matrix4x4 inverse() const;
    // Full projective transform, dividing by w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform: ignores the projective row.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
        return MultiplyVector(point) + Vector3((*this)(0, 3), (*this)(1, 3), (*this)(2, 3));
    }
    // Direction transform: ignores the translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        const Matrix4x4& m = *this;
        return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
                m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
    }
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
