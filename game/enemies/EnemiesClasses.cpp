#include "game/enemies/EnemiesClasses.h"

#include "engine/assets/Reflection.h"
#include "game/enemies/ArmoredCrabCharacter.h"
#include "game/enemies/ArmoredCrabStaticCharacter.h"
#include "game/enemies/CrabCharacter.h"
#include "game/enemies/EnemyAnimationEventDispatcher.h"
#include "game/enemies/EnemyChargeAttack.h"
#include "game/enemies/EnemyJumpMeleeAttack.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/EnemyParabolicAttack.h"
#include "game/enemies/EnemyParabolicRangedAttack.h"
#include "game/enemies/EnemyRangedAttack.h"
#include "game/enemies/EnemyRangedHeal.h"
#include "game/enemies/FloatEnemyMeleeAttack.h"
#include "game/enemies/TargetCharacter.h"

namespace gloam {

void RegisterEnemiesClasses() {
    GLOAM_REGISTER_COMPONENT(ArmoredCrabCharacter);
    GLOAM_REGISTER_COMPONENT(ArmoredCrabStaticCharacter);
    GLOAM_REGISTER_COMPONENT(CrabCharacter);
    GLOAM_REGISTER_COMPONENT(EnemyAnimationEventDispatcher);
    GLOAM_REGISTER_COMPONENT(EnemyChargeAttack);
    GLOAM_REGISTER_COMPONENT(EnemyJumpMeleeAttack);
    GLOAM_REGISTER_COMPONENT(EnemyMeleeAttack);
    GLOAM_REGISTER_COMPONENT(EnemyParabolicAttack);
    GLOAM_REGISTER_COMPONENT(EnemyParabolicRangedAttack);
    GLOAM_REGISTER_COMPONENT(EnemyRangedAttack);
    GLOAM_REGISTER_COMPONENT(EnemyRangedHeal);
    GLOAM_REGISTER_COMPONENT(FloatEnemyMeleeAttack);
    GLOAM_REGISTER_COMPONENT(TargetCharacter);
}

}  // namespace gloam
