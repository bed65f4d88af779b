/*
 * Gives derived tweens checked access to their style and a single running routine on the shared
 * CoroutineRunner.
 */
#include "game/foundation/PlayableTween.h"

#include "engine/assets/Reflection.h"
#include "engine/core/MissingReferenceError.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {

EaseCSS& PlayableTween::Style() const {
    if (css == nullptr) throw engine::MissingReferenceError(DebugName() + " has no style (css)");
    return *css;
}

void PlayableTween::Run(engine::Routine routine) {
    engine::Ref<CoroutineRunner> runner = CoroutineRunner::Instance();
    // Stop comes first because the next line overwrites the only handle kept here to the earlier
    // run.
    runner->StopCoroutineHandle(routineHandle_);
    routineHandle_ = runner->StartRoutine(std::move(routine));
}

void PlayableTween::Reflect(engine::Fields<PlayableTween>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("css", &PlayableTween::css);
}

}  // namespace gloam
