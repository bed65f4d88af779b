#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/DotDebuff.h"
#include "game/combat/DotDebuffData.h"

namespace gloam {

// The fire kind of damage over time.
class BurnDebuff : public DotDebuff {
public:
    // Sets `enemy` alight from the hero as `data` sets it, one burn per enemy, the flames at its chest.
    static void Apply(std::string name, Character* hero, Character& enemy, const DotDebuffData& data,
                      engine::Ref<engine::GameObject> flames, bool triggerTakeDamageAnimation);

    static void Reflect(engine::Fields<BurnDebuff>& fields);
};

}  // namespace gloam
