#pragma once

#include <functional>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/RoutineHandle.h"
#include "game/combat/CharacterModel.h"

namespace gloam {

// Fades a dead fighter's model out over `duration` seconds: the model turns transparent, then each group's
// alpha falls to 0, or its dissolve rises to 1 where the transparent material has a "_Dissolve" value.
class DeathFadeMaterialsVFX : public engine::Behaviour {
public:
    float duration = 1.0f;
    // The first model among the children when not set.
    engine::Ref<CharacterModel> characterModel;

    // Calls `onDone` (if given) when the fade has ended, at once when there is nothing to fade.
    void FadeOut(std::function<void()> onDone);
    // Sets "_Dissolve" on each renderer's own material instance.
    void Dissolve(CharacterModel::MaterialRendererGroup& group, float pct);

    static void Reflect(engine::Fields<DeathFadeMaterialsVFX>& fields);

private:
    CharacterModel* Model();
    engine::Routine FadeRoutine(std::function<void()> onDone);
    void ApplyFade(CharacterModel& model, float visible);

    engine::RoutineHandle fadeRoutine_;
};

}  // namespace gloam
