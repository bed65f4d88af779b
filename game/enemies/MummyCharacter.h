#pragma once

#include "game/enemies/EnemyCharacter.h"

namespace gloam {

// An enemy class without behaviour: its set-up fails with a warning, so a placed mummy only stands and can
// be killed.
class MummyCharacter final : public EnemyCharacter {
public:
    static void Reflect(engine::Fields<MummyCharacter>& fields);

protected:
    void SetupStateMachine() override;
};

}  // namespace gloam
