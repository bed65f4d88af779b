#pragma once

#include "engine/assets/Fields.h"
#include "engine/routines/RoutineHandle.h"
#include "game/foundation/AutocreateSingleton.h"

namespace gloam {

// The host of routines that belong to no component (tweens, buffs, sounds, delayed calls). Made in the
// current scene on first use; its routines outlive whoever started them and end with its scene.
class CoroutineRunner final : public AutocreateSingleton<CoroutineRunner> {
public:
    // A handle that is none or already finished is ignored.
    void StopCoroutineHandle(engine::RoutineHandle handle);
    static void Reflect(engine::Fields<CoroutineRunner>& fields);
};

}  // namespace gloam
