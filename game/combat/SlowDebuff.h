#pragma once

#include <memory>

#include "game/combat/StatModifier.h"
#include "game/combat/TimedBuff.h"

namespace gloam {

// Slows the target's walking by its modifier while it lasts.
class SlowDebuff : public TimedBuff {
public:
    std::shared_ptr<StatModifier> msMod;

    void OnEffectStart() override;
    void OnEffectExpired() override;

    static void Reflect(engine::Fields<SlowDebuff>& fields);
};

}  // namespace gloam
