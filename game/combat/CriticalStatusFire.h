#pragma once

#include "game/combat/CriticalStatusEffect.h"
#include "game/combat/DotDebuffData.h"

namespace gloam {

// Sets a critically hit enemy on fire, by chance: one burn per enemy, restarted by each new one.
class CriticalStatusFire : public CriticalStatusEffect {
public:
    CriticalStatusFire(Character& hero, const std::string& vfxPath);

    DotDebuffData burnData;
    engine::Ref<engine::GameObject> burnVfx;

    void ApplyEffect(Character& enemy) override;
};

}  // namespace gloam
