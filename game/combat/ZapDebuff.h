#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/combat/TickBuff.h"
#include "game/combat/ZapDebuffData.h"

namespace gloam {

// The lightning orb on an enemy: every tick a chain lightning starts at it, zapping a random enemy near the
// orb's carrier and, hop by hop as the chances allow, enemies near the last one zapped.
class ZapDebuff : public TickBuff {
public:
    // Shared with the effect that made it.
    std::shared_ptr<ZapDebuffData> data;

    // Leaves a lightning orb from the hero over `enemy`, one per enemy, living and zapping as `data` sets it.
    static void Apply(std::string name, Character* hero, Character& enemy, std::shared_ptr<ZapDebuffData> data,
                      engine::Ref<engine::GameObject> orb);

    void OnTick() override;

    static void Reflect(engine::Fields<ZapDebuff>& fields);

private:
    static engine::Routine ChainLightning(engine::Ref<Character> origin, std::shared_ptr<ZapDebuffData> data,
                                          engine::Ref<engine::GameObject> attacker, float xpGainMultiplier,
                                          engine::Ref<engine::GameObject> orb);
    // The enemies within `radius` of `around`, without it.
    static std::vector<Character*> EnemiesNear(Character& around, float radius);
    static void ShowZap(const ZapDebuffData& data, engine::Ref<engine::GameObject> from, engine::Ref<engine::GameObject> to);
};

}  // namespace gloam
