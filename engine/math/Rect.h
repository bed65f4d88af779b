/*
 * Stores a rectangle as a corner and a size, and derives its bounds on demand. A size may be
 * negative: the bounds are ordered by Min and Max, so containment still works, while position and
 * size return the stored values as they are.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// A 2D rectangle from its lower-left corner (x, y) and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    // With x = 10 and width = -4 the bounds are 6 and 10, so x is then the right edge.
    constexpr float xMin() const { return Mathf::Min(x, x + width); }
    constexpr float yMin() const { return Mathf::Min(y, y + height); }
    constexpr float xMax() const { return Mathf::Max(x, x + width); }
    constexpr float yMax() const { return Mathf::Max(y, y + height); }

    // Edges count as inside.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x <= xMax() && point.y >= yMin() && point.y <= yMax();
    }
};

// Inherits the tolerance of Vector2. The stored form is compared, so two rectangles covering the
// same area with opposite size signs are unequal.
constexpr bool operator==(const Rect& a, const Rect& b) { return a.position() == b.position() && a.size() == b.size(); }

}  // namespace engine
