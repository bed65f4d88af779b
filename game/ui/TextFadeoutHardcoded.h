#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace gloam {

// A text panel shown 1 s after the start, hidden by its animator 5 s later and gone 2 s after that.
class TextFadeoutHardcoded final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Animator> animator;

    void Start() override;

    static void Reflect(engine::Fields<TextFadeoutHardcoded>& fields);

private:
    engine::Routine Reveal();
};

}  // namespace gloam
