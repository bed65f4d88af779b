#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace gloam {

// Destroys its scene object `duration` seconds (scaled time) after its first frame; at once without one.
class DestroyMe final : public engine::Behaviour {
public:
    float duration = 0.0f;

    void Start() override;
    static void Reflect(engine::Fields<DestroyMe>& fields);

private:
    engine::Routine DestroyAfterDuration();
};

}  // namespace gloam
