/*
 * Registers the enemy components and one data asset by naming each class once in a single
 * function. There are no branches and no state of its own: a call runs the macros from top to
 * bottom. The included headers supply the class definitions that the macros name. State classes
 * such as IdleState do not appear, because the characters build them in code, with constructor
 * arguments, through their state machine.
 */
#include "game/enemies/EnemiesClasses.h"

#include "engine/assets/Reflection.h"
#include "game/enemies/ArmoredCrabCharacter.h"
#include "game/enemies/ArmoredCrabStaticCharacter.h"
#include "game/enemies/ChameleonCharacter.h"
#include "game/enemies/ChameleonTeleportLocator.h"
#include "game/enemies/CrabCharacter.h"
#include "game/enemies/EnemyAnimationEventDispatcher.h"
#include "game/enemies/EnvironmentShield.h"
#include "game/enemies/EnemyChargeAttack.h"
#include "game/enemies/EnemyJumpMeleeAttack.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/EnemyParabolicAttack.h"
#include "game/enemies/EnemyParabolicRangedAttack.h"
#include "game/enemies/EnemyRangedAttack.h"
#include "game/enemies/EnemyRangedHeal.h"
#include "game/enemies/Enemy360Attack.h"
#include "game/enemies/FishRatCharacter.h"
#include "game/enemies/FloatEnemyMeleeAttack.h"
#include "game/enemies/GenericRangedCharacter.h"
#include "game/enemies/GrandpaRatCharacter.h"
#include "game/enemies/GrannyRatCharacter.h"
#include "game/enemies/JumpController.h"
#include "game/enemies/MakePlayerInvulnerableAfterBossKillHack.h"
#include "game/enemies/MaskCharacter.h"
#include "game/enemies/MummyCharacter.h"
#include "game/enemies/OctoBossCharacter.h"
#include "game/enemies/OctoBossMeleeAttack.h"
#include "game/enemies/OctobossIntroCinematic.h"
#include "game/enemies/OctobossRoar.h"
#include "game/enemies/PirateRatCharacter.h"
#include "game/enemies/SnakeBossAssistantCharacter.h"
#include "game/enemies/SnakeBossCharacter.h"
#include "game/enemies/SnakeBossRangedAttack.h"
#include "game/enemies/SpittingFishCharacter.h"
#include "game/enemies/TargetCharacter.h"
#include "game/enemies/TrainingDummyArmoredCharacter.h"
#include "game/enemies/TrainingDummyCharacter.h"
#include "game/enemies/GhostSummonCharacter.h"
#include "game/enemies/NpcAnimationEventDispatcher.h"
#include "game/enemies/NpcRangedAttack.h"
#include "game/enemies/WaveAttackController.h"
#include "game/enemies/WaveAttackData.h"

namespace gloam {

// Registration happens when this function is called, not during static initialisation, so the call
// has to come before anything that relies on these classes being registered. A new enemy component
// needs its header included above and its own line here.
void RegisterEnemiesClasses() {
    GLOAM_REGISTER_COMPONENT(ArmoredCrabCharacter);
    GLOAM_REGISTER_COMPONENT(ArmoredCrabStaticCharacter);
    GLOAM_REGISTER_COMPONENT(ChameleonCharacter);
    GLOAM_REGISTER_COMPONENT(ChameleonTeleportLocator);
    // Has protected helpers for derived kinds but is also a complete enemy, so it gets its own
    // entry.
    GLOAM_REGISTER_COMPONENT(CrabCharacter);
    // Makes the class known as a component only. The event names that clips use are registered
    // separately, in its constructor, for each instance.
    GLOAM_REGISTER_COMPONENT(EnemyAnimationEventDispatcher);
    GLOAM_REGISTER_COMPONENT(EnvironmentShield);
    // EnemyAttack and EnemyAlternateAttack have no entry, because their protected constructors
    // leave them usable only as bases. A derived class brings in their fields by naming its base
    // in Reflect, as EnemyAlternateAttack does with EnemyAttack.
    GLOAM_REGISTER_COMPONENT(EnemyChargeAttack);
    GLOAM_REGISTER_COMPONENT(EnemyJumpMeleeAttack);
    GLOAM_REGISTER_COMPONENT(EnemyMeleeAttack);
    GLOAM_REGISTER_COMPONENT(EnemyParabolicAttack);
    GLOAM_REGISTER_COMPONENT(EnemyParabolicRangedAttack);
    GLOAM_REGISTER_COMPONENT(EnemyRangedAttack);
    GLOAM_REGISTER_COMPONENT(EnemyRangedHeal);
    GLOAM_REGISTER_COMPONENT(Enemy360Attack);
    GLOAM_REGISTER_COMPONENT(FishRatCharacter);
    GLOAM_REGISTER_COMPONENT(FloatEnemyMeleeAttack);
    GLOAM_REGISTER_COMPONENT(GenericRangedCharacter);
    GLOAM_REGISTER_COMPONENT(GrandpaRatCharacter);
    GLOAM_REGISTER_COMPONENT(GrannyRatCharacter);
    GLOAM_REGISTER_COMPONENT(JumpController);
    GLOAM_REGISTER_COMPONENT(MakePlayerInvulnerableAfterBossKillHack);
    GLOAM_REGISTER_COMPONENT(MaskCharacter);
    GLOAM_REGISTER_COMPONENT(MummyCharacter);
    GLOAM_REGISTER_COMPONENT(OctoBossCharacter);
    GLOAM_REGISTER_COMPONENT(OctoBossMeleeAttack);
    GLOAM_REGISTER_COMPONENT(OctobossIntroCinematic);
    GLOAM_REGISTER_COMPONENT(OctobossRoar);
    GLOAM_REGISTER_COMPONENT(PirateRatCharacter);
    GLOAM_REGISTER_COMPONENT(SnakeBossAssistantCharacter);
    GLOAM_REGISTER_COMPONENT(SnakeBossCharacter);
    GLOAM_REGISTER_COMPONENT(SnakeBossRangedAttack);
    GLOAM_REGISTER_COMPONENT(SpittingFishCharacter);
    GLOAM_REGISTER_COMPONENT(TargetCharacter);
    GLOAM_REGISTER_COMPONENT(TrainingDummyArmoredCharacter);
    GLOAM_REGISTER_COMPONENT(TrainingDummyCharacter);
    GLOAM_REGISTER_COMPONENT(GhostSummonCharacter);
    GLOAM_REGISTER_COMPONENT(NpcAnimationEventDispatcher);
    GLOAM_REGISTER_COMPONENT(NpcRangedAttack);
    GLOAM_REGISTER_COMPONENT(WaveAttackController);
    // The one entry that goes through the asset macro: it is registered as data, not as a
    // component attached to an object.
    GLOAM_REGISTER_ASSET(WaveAttackData);
}

}  // namespace gloam
