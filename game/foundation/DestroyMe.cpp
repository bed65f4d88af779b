#include "game/foundation/DestroyMe.h"

#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"

namespace gloam {

void DestroyMe::Start() { StartRoutine(DestroyAfterDuration()); }

engine::Routine DestroyMe::DestroyAfterDuration() {
    if (duration > 0.0f) co_await engine::WaitForSeconds{duration};
    engine::Object::Destroy(gameObject());
}

}  // namespace gloam
