#pragma once

#include "engine/assets/Fields.h"
#include "game/combat/Character.h"
#include "game/enemies/IEnemy.h"

namespace gloam {

// An enemy that only stands and takes hits, for test arenas: no machine, no attacks. Destroyed after its
// death like every enemy.
class TargetCharacter final : public Character, public IEnemy {
public:
    void HookToAnimationEvents() override {}

    static void Reflect(engine::Fields<TargetCharacter>& fields);

protected:
    bool DestroysObjectAfterDeath() const override { return true; }
};

}  // namespace gloam
