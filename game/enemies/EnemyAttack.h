#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/combat/Attack.h"
#include "game/combat/SimpleAttackDamageStat.h"
#include "game/hero/PlayerCharacter.h"
#include "game/ui/DamageScreenPulseCss.h"

namespace gloam {

class EnemyCharacter;

// The base of an enemy's attack components, on the enemy's own object: a fresh Damage per call, and no
// work at all once the enemy is dead.
class EnemyAttack : public Attack {
public:
    SimpleAttackDamageStat enemyDamage{"EnemyDamage", 0.0f, 0.0f};
    bool triggerTakeDamageAnimation = true;
    // The screen pulse a hit of this attack gives the hero; none for no pulse.
    std::shared_ptr<DamageScreenPulseCss> screenPulseCss;

    // Found before the first frame: the enemy on this object, and the hero.
    engine::Ref<EnemyCharacter> Character;
    engine::Ref<PlayerCharacter> Player;

    CharacterStat* damage() override { return &enemyDamage; }
    std::shared_ptr<Damage> GetDamage() override;
    void Awake() override;
    void Start() override;
    // While the enemy lives.
    bool AttackPossible() const;

    static void Reflect(engine::Fields<EnemyAttack>& fields);

protected:
    EnemyAttack() = default;
    void FindOwners();
    void PlayAttackClip();
};

}  // namespace gloam
