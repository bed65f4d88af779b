#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/combat/Attack.h"
#include "game/hero/HeroAttackDamageStat.h"

namespace gloam {

class NpcCharacter;

// An attack of a player-side character; its damage is bound to the summoning hero's powers at set-up.
class NpcAttack : public Attack {
public:
    engine::Ref<NpcCharacter> Character;
    bool triggerTakeDamageAnimation = true;
    HeroAttackDamageStat npcDamage{"NpcDamage"};

    CharacterStat* damage() override { return &npcDamage; }
    // A fresh roll of the damage stat each call.
    std::shared_ptr<Damage> GetDamage() override;
    virtual float GetRange() { return 0.0f; }

    void Awake() override;

    static void Reflect(engine::Fields<NpcAttack>& fields);

protected:
    NpcAttack() = default;
    void PlayAttackClip();
};

}  // namespace gloam
