#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/world/PlayerCharacterInteractableRegion.h"
#include "game/world/TutorialBase.h"

namespace gloam {

// Finishes a tutorial when the hero walks in: completes it, hides its pieces and removes the tutorial's
// object a little later. It fires once.
class TutorialEndRegion final : public PlayerCharacterInteractableRegion {
public:
    engine::Ref<TutorialBase> tutorial;
    // Each plays its "Hide" state.
    std::vector<engine::Ref<engine::Animator>> animators;
    std::vector<engine::Ref<engine::GameObject>> objects;
    engine::Ref<engine::GameObject> tutorialObject;
    float cleanupDelay = 5.0f;

    static void Reflect(engine::Fields<TutorialEndRegion>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
};

// Plays "Hide" on each animator that is not in that state already.
void PlayHide(const std::vector<engine::Ref<engine::Animator>>& animators);

}  // namespace gloam
