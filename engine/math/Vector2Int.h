/*
 * Integer pairs held by value, with exact componentwise arithmetic and comparison. They turn into
 * Vector2 without a cast, while the way back goes through FloorToInt, CeilToInt or RoundToInt, so
 * the caller picks the rounding. Squared lengths stay in int, and magnitude and Distance build on
 * them and leave int just for the root.
 */
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    // A float holds integers exactly up to 16777216 in size; larger components may be rounded
    // here.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Throws std::invalid_argument for an index other than 0 or 1.
    constexpr int& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        throw std::invalid_argument("Vector2Int index out of range: " + std::to_string(index));
    }
    // Shares the index check of the overload above; the cast is harmless because the component is
    // read and returned as a copy.
    constexpr int operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // The sum must fit in an int: (30000, 30000) gives 1800000000 and fits, (40000, 40000) would
    // not.
    constexpr int sqrMagnitude() const { return x * x + y * y; }

    constexpr Vector2Int& operator+=(Vector2Int v) { x += v.x; y += v.y; return *this; }
    constexpr Vector2Int& operator-=(Vector2Int v) { x -= v.x; y -= v.y; return *this; }
    constexpr Vector2Int& operator*=(int d) { x *= d; y *= d; return *this; }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // Subtracts as integers before going to float, so nearby points far from the origin keep their
    // exact difference.
    static float Distance(Vector2Int a, Vector2Int b) { return Vector2Int(a.x - b.x, a.y - b.y).magnitude(); }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // Floors towards negative infinity, so -0.5 lands in cell -1, where a plain cast would give 0.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(Vector2Int v) { return {-v.x, -v.y}; }
constexpr Vector2Int operator*(Vector2Int v, int d) { return {v.x * d, v.y * d}; }
constexpr Vector2Int operator*(int d, Vector2Int v) { return {v.x * d, v.y * d}; }
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }

}  // namespace engine
