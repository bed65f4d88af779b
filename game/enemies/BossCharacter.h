#pragma once

#include "game/enemies/EnemyCharacter.h"

namespace gloam {

// The base of the bosses: the interface shows a boss's bars and encounter bar for it, and the boss-kill
// fix names its boss as one.
class BossCharacter : public EnemyCharacter {
public:
    static void Reflect(engine::Fields<BossCharacter>& fields);

protected:
    BossCharacter() = default;
};

}  // namespace gloam
