/*
 * Lists the scale tween's fields by name for reflection, after naming PlayableTween as the base
 * whose fields come first.
 */
#include "game/foundation/TransformScaleTween.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void TransformScaleTween::Reflect(engine::Fields<TransformScaleTween>& fields) {
    fields.Base<PlayableTween>();
    fields.Field("target", &TransformScaleTween::target);
    fields.Field("from", &TransformScaleTween::from);
    fields.Field("to", &TransformScaleTween::to);
}

}  // namespace gloam
