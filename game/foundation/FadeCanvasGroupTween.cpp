/*
 * Ties the fade's canvas group and its two alpha ends to their field names, after the fields of
 * PlayableTween.
 */
#include "game/foundation/FadeCanvasGroupTween.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void FadeCanvasGroupTween::Reflect(engine::Fields<FadeCanvasGroupTween>& fields) {
    fields.Base<PlayableTween>();
    fields.Field("canvasGroup", &FadeCanvasGroupTween::canvasGroup);
    fields.Field("from", &FadeCanvasGroupTween::from);
    fields.Field("to", &FadeCanvasGroupTween::to);
}

}  // namespace gloam
