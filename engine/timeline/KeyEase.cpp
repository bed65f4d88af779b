/*
 * Shapes clamped progress between two keys by the kind of ease; every curve maps 0 to 0 and 1 to
 * 1.
 */
#include "engine/timeline/KeyEase.h"

#include "engine/math/Mathf.h"

namespace engine {

float ApplyKeyEase(KeyEase ease, float progress) {
    const float t = Mathf::Clamp01(progress);
    switch (ease) {
        case KeyEase::Linear: return t;
        case KeyEase::EaseIn: return t * t;
        case KeyEase::EaseOut: return t * (2.0f - t);
        // At 0.25 this gives 0.0625 * 2.5 = 0.15625.
        case KeyEase::EaseInOut: return t * t * (3.0f - 2.0f * t);
        // Holds the key's value until the next key.
        case KeyEase::Step: return t < 1.0f ? 0.0f : 1.0f;
    }
    return t;
}

}  // namespace engine
