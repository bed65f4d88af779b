#pragma once

namespace engine {

template <class T>
class Fields;

// Padding inside a box, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }

    static void Reflect(Fields<RectOffset>& fields);
};

}  // namespace engine
