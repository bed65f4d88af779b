#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace gloam {

// The root component of a comic template: its animator, and whether the intro has played, which the comic's
// clips report through the events OnResetAnimatorSpeed and OnFinishedIntro.
class ComicDescriptor final : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    engine::Ref<engine::Animator> animator;
    bool finishedIntroAnimation = false;

    void OnResetAnimatorSpeed();
    void OnFinishedIntro();

    void Awake() override;

    static void Reflect(engine::Fields<ComicDescriptor>& fields);
};

}  // namespace gloam
