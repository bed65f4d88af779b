#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/world/PlayerCharacterInteractableRegion.h"
#include "game/world/TutorialBase.h"

namespace gloam {

// Shows a tutorial's pieces, at once or when the hero walks in, and hooks the tutorial up on entry. It fires
// once.
class TutorialStartRegion final : public PlayerCharacterInteractableRegion {
public:
    bool displayOnStart = false;
    // Seconds of scaled time before the pieces show; none when 0 or less.
    float displayDelay = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> objects;
    engine::Ref<TutorialBase> tutorial;

    void Start() override;

    static void Reflect(engine::Fields<TutorialStartRegion>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;

private:
    void Display();
    static engine::Routine DisplayRoutine(engine::Ref<TutorialStartRegion> self, float delay);
};

}  // namespace gloam
