/*
 * Registers the shake's own settings on top of the timing and curve fields that EaseCSS registers
 * for every style.
 */
#include "game/foundation/ShakeCSS.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void ShakeCSS::Reflect(engine::Fields<ShakeCSS>& fields) {
    fields.Base<EaseCSS>();
    fields.Field("magnitude", &ShakeCSS::magnitude);
    fields.Field("type", &ShakeCSS::type);
    fields.Field("useLocalTransformValues", &ShakeCSS::useLocalTransformValues);
    fields.Field("frameModuo", &ShakeCSS::frameModuo);
}

}  // namespace gloam
