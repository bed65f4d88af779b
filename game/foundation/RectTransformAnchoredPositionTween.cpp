/*
 * Registers the moved rectangle and its two references.
 */
#include "game/foundation/RectTransformAnchoredPositionTween.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void RectTransformAnchoredPositionTween::Reflect(engine::Fields<RectTransformAnchoredPositionTween>& fields) {
    // Names PlayableTween, not the direct base, because PlayableValueTween has no fields of its
    // own; `css` is covered here.
    fields.Base<PlayableTween>();
    fields.Field("target", &RectTransformAnchoredPositionTween::target);
    fields.Field("from", &RectTransformAnchoredPositionTween::from);
    fields.Field("to", &RectTransformAnchoredPositionTween::to);
}

}  // namespace gloam
