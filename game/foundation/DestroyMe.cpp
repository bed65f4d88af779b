/*
 * Starts a timer routine that ends by destroying the whole game object, not just this component.
 */
#include "game/foundation/DestroyMe.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"

namespace gloam {

void DestroyMe::Start() { StartRoutine(DestroyAfterDuration()); }

void DestroyMe::Reflect(engine::Fields<DestroyMe>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("duration", &DestroyMe::duration);
}

engine::Routine DestroyMe::DestroyAfterDuration() {
    // A zero or negative duration skips the wait entirely.
    if (duration > 0.0f) co_await engine::WaitForSeconds{duration};
    engine::Object::Destroy(gameObject());
}

}  // namespace gloam
