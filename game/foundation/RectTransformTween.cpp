/*
 * Registers the moved rectangle and the two it travels between, with the style field coming from
 * PlayableTween.
 */
#include "game/foundation/RectTransformTween.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void RectTransformTween::Reflect(engine::Fields<RectTransformTween>& fields) {
    fields.Base<PlayableTween>();
    fields.Field("target", &RectTransformTween::target);
    fields.Field("from", &RectTransformTween::from);
    fields.Field("to", &RectTransformTween::to);
}

}  // namespace gloam
