/*
 * Builds the default drift distance of a floating-text style and registers the style's fields with
 * the engine's reflection.
 */
#include "game/ui/FloatingTextCSS.h"

#include "engine/assets/Reflection.h"

namespace gloam {

// Runs as a member's default initialiser while the style is still being built, so it is static and
// works on a local value alone.
AmountFloatVar FloatingTextCSS::RandomDistance() {
    AmountFloatVar distance;
    distance.type = AmountType::RANDOM;
    distance.randomAmount = {1.5f, 3.0f};
    return distance;
}

void FloatingTextCSS::Reflect(engine::Fields<FloatingTextCSS>& fields) {
    fields.Field("mainColor", &FloatingTextCSS::mainColor);
    fields.Field("outlineActive", &FloatingTextCSS::outlineActive);
    fields.Field("outlineColor", &FloatingTextCSS::outlineColor);
    fields.Field("fadeEaseCSS", &FloatingTextCSS::fadeEaseCSS);
    fields.Field("floatingEaseCSS", &FloatingTextCSS::floatingEaseCSS);
    fields.Field("floatingDistance", &FloatingTextCSS::floatingDistance);
    fields.Field("wrapper", &FloatingTextCSS::wrapper);
}

}  // namespace gloam
