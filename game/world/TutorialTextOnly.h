#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/world/TutorialBase.h"

namespace gloam {

// A tutorial that is only a text: once hooked, the text hides itself after `textDuration` (kept until the end
// region when 0); it completes at its end region.
class TutorialTextOnly final : public TutorialBase {
public:
    engine::Ref<engine::Animator> textAnimator;
    float textDuration = 5.0f;

    void Hook() override;

    static void Reflect(engine::Fields<TutorialTextOnly>& fields);

private:
    static engine::Routine HideLater(engine::Ref<engine::Animator> animator, float seconds);
};

}  // namespace gloam
