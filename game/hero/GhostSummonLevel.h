#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/HeroAttackDamageStat.h"

namespace gloam {

// What a ghost-summon upgrade level hands the summon: the ghost's damage and how long it stays.
struct GhostSummonLevel {
    HeroAttackDamageStat damageStat{"GhostDamage"};
    float summonDuration = 5.0f;

    virtual ~GhostSummonLevel() = default;

    static void Reflect(engine::Fields<GhostSummonLevel>& fields);
};

}  // namespace gloam
