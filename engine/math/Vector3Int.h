/*
 * Integer triples held by value, the three-axis counterpart of Vector2Int, with directions that
 * match those of Vector3. Arithmetic between two of them stays in int, while an expression that
 * needs a Vector3 converts them silently. Coming back from floats takes an explicit choice of
 * FloorToInt, CeilToInt or RoundToInt. Lengths are summed as integers first and become float for
 * the root.
 */
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
    // Being implicit, this also opens Vector3's operators: there is no integer division here, so
    // (3, 0, 0) / 2 converts first and yields the Vector3 (1.5, 0, 0).
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    // Throws std::invalid_argument for an index outside 0..2.
    constexpr int& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        if (index == 2) return z;
        throw std::invalid_argument("Vector3Int index out of range: " + std::to_string(index));
    }
    // Reuses the checked lookup above and returns a copy, so the const object is not modified.
    constexpr int operator[](int index) const { return const_cast<Vector3Int&>(*this)[index]; }

    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // Three squares must fit in an int together: components of 26000 give 2028000000, which fits,
    // while 27000 each would not.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }

    constexpr Vector3Int& operator+=(Vector3Int v) { x += v.x; y += v.y; z += v.z; return *this; }
    constexpr Vector3Int& operator-=(Vector3Int v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    constexpr Vector3Int& operator*=(int d) { x *= d; y *= d; z *= d; return *this; }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // The difference is taken in int, before float rounding can affect large coordinates.
    static float Distance(Vector3Int a, Vector3Int b) { return Vector3Int(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Multiplies axis by axis; this is neither a dot nor a cross product.
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Rounds down on negative axes too, so -0.25 belongs to cell -1 and cells keep equal width
    // across zero.
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)}; }
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3Int operator-(Vector3Int v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3Int operator*(Vector3Int v, int d) { return {v.x * d, v.y * d, v.z * d}; }
constexpr Vector3Int operator*(int d, Vector3Int v) { return {v.x * d, v.y * d, v.z * d}; }
// Exact, unlike the tolerance of Vector3's operator. Comparing with a Vector3 converts this side
// and uses that tolerance instead.
constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace engine
