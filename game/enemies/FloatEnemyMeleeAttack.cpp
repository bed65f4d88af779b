/*
 * Extends the inherited swing with a second pass that damages and pushes back tagged players
 * within a radius of the enemy. Both passes use the same damage record, and the pushback direction
 * is worked out for each player.
 */
#include "game/enemies/FloatEnemyMeleeAttack.h"

#include "engine/assets/Reflection.h"
#include "game/combat/CombatUtility.h"
#include "game/enemies/EnemyCharacter.h"

namespace gloam {

void FloatEnemyMeleeAttack::CheckMeleeHit(const std::shared_ptr<Damage>& dmg) {
    EnemyMeleeAttack::CheckMeleeHit(dmg);
    const engine::Vector3 origin = Character->transform().position();
    for (PlayerCharacter* unit : CombatUtility::GetAllUnitsInRadius<PlayerCharacter>(origin, areaDamageRadius, meleeMask)) {
        // Players who evaded are spared in this pass too.
        if (!unit->CompareTag("Player") || unit->DidEvade()) continue;
        // Aims at mid-height: an agent 2 units tall is pushed along the line to a point 1 unit
        // above its position.
        const engine::Vector3 heroCentre = unit->transform().position() + engine::Vector3::up() * (unit->AgentHeight() * 0.5f);
        const engine::Vector3 direction = (heroCentre - origin).normalized();
        unit->TakeDamage(dmg, PushbackData(direction, GetPushbackForceFactor(), GetPushbackTimeFactor()), 0.0f);
    }
}

void FloatEnemyMeleeAttack::Reflect(engine::Fields<FloatEnemyMeleeAttack>& fields) {
    fields.Base<EnemyMeleeAttack>();
    fields.Field("areaDamageRadius", &FloatEnemyMeleeAttack::areaDamageRadius);
}

}  // namespace gloam
