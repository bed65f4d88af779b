#pragma once

#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace gloam {

class EnemyCharacter;

// The frame of a boss's entrance: a few seconds into the fight it shows the boss's encounter bar.
class BossIntroCinematicBase : public engine::Behaviour {
public:
    // The bar's look for this boss, handed through to the bar.
    std::shared_ptr<engine::DataAsset> encounterBarCSS;
    engine::Ref<EnemyCharacter> bossCharacter;
    float encounterBarShowDelay = 3.0f;

    engine::Routine ShowEncounterBar();

    static void Reflect(engine::Fields<BossIntroCinematicBase>& fields);

protected:
    BossIntroCinematicBase() = default;
};

}  // namespace gloam
