#pragma once

#include "game/enemies/EnemyCharacter.h"

namespace gloam {

// A target that stands and only flinches at the hits that ask for a reaction while it is interruptible.
class TrainingDummyCharacter : public EnemyCharacter {
public:
    float takeDamageDuration = 0.3f;

    static void Reflect(engine::Fields<TrainingDummyCharacter>& fields);

protected:
    void SetupStateMachine() override;
};

}  // namespace gloam
