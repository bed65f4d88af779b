#pragma once

#include <memory>

#include "game/combat/Damage.h"
#include "game/combat/DotDebuffData.h"
#include "game/combat/TickBuff.h"

namespace gloam {

// Damage over time: every tick the target takes the same record, so its resistance to the record's type
// scales it again at each tick.
class DotDebuff : public TickBuff {
public:
    std::shared_ptr<Damage> damage;

    // Unique on `carrier`, ticking as `data` sets it, with ability damage from `source` (which may be none).
    void Configure(const DotDebuffData& data, Character* source, Character& carrier, bool triggerTakeDamageAnimation);

    // Leaves a target that is gone alone.
    void OnTick() override;

    static void Reflect(engine::Fields<DotDebuff>& fields);
};

}  // namespace gloam
