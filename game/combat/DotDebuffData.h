#pragma once

#include "engine/assets/Fields.h"

namespace gloam {

// How a damage-over-time effect is applied and ticks; upgrades set it through Set.
struct DotDebuffData {
    float chanceToApply = 1.0f;
    float damagePerInterval = 5.0f;
    float interval = 1.0f;
    float duration = 4.0f;
    float armorPiercing = 0.0f;

    void Set(const DotDebuffData& other) { *this = other; }

    static void Reflect(engine::Fields<DotDebuffData>& fields);
};

}  // namespace gloam
