/*
 * Registers the combat types with the engine's asset reflection in one call, sorted into three
 * kinds: one asset, then components, then records. Within each kind the entries are alphabetical.
 * Each registered type needs its full definition, which is why its header is included above.
 */
#include "game/combat/CombatClasses.h"

#include "engine/assets/Reflection.h"
#include "game/combat/AlternateSpeed.h"
#include "game/combat/AnimatorSlowDebuff.h"
#include "game/combat/AnimatorSpeedStat.h"
#include "game/combat/AttackTypeResistanceData.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Buff.h"
#include "game/combat/Bullet.h"
#include "game/combat/BurnDebuff.h"
#include "game/combat/CharacterHitColorChanger.h"
#include "game/combat/CharacterModel.h"
#include "game/combat/CharacterStat.h"
#include "game/combat/ConstantCharacterStat.h"
#include "game/combat/DamageParabolicProjectile.h"
#include "game/combat/DeathFadeMaterialsVFX.h"
#include "game/combat/DeriveBaseFromPowerStat.h"
#include "game/combat/DotDebuff.h"
#include "game/combat/DotDebuffData.h"
#include "game/combat/EnergyPoints.h"
#include "game/combat/HealingParabolicProjectile.h"
#include "game/combat/Interrupt.h"
#include "game/combat/MeleeSpeed.h"
#include "game/combat/MoveSpeed.h"
#include "game/combat/MovementLock.h"
#include "game/combat/MovementSpeedStat.h"
#include "game/combat/PointsWithUIStat.h"
#include "game/combat/Pushback.h"
#include "game/combat/Pushbackable.h"
#include "game/combat/RangedSpeed.h"
#include "game/combat/Shield.h"
#include "game/combat/SimpleAttackDamageStat.h"
#include "game/combat/SlowDebuff.h"
#include "game/combat/StatModifier.h"
#include "game/combat/TickBuff.h"
#include "game/combat/TimedBuff.h"
#include "game/combat/ZapDebuff.h"
#include "game/combat/ZapDebuffData.h"

namespace gloam {

void RegisterCombatClasses() {
    // The one type here registered as an asset; the per-object components and the plain data
    // records follow.
    GLOAM_REGISTER_ASSET(AttackTypeResistanceData);
    // Components are types such as DeathFadeMaterialsVFX, a Behaviour that lives on a game object.
    // DamageParabolicProjectile is listed under its own name and pulls in the fields of
    // ArcGroundTargetProjectile through its own Reflect, without an entry for that base here.
    GLOAM_REGISTER_COMPONENT(BreakableObject);
    GLOAM_REGISTER_COMPONENT(Bullet);
    GLOAM_REGISTER_COMPONENT(CharacterHitColorChanger);
    GLOAM_REGISTER_COMPONENT(CharacterModel);
    GLOAM_REGISTER_COMPONENT(DamageParabolicProjectile);
    GLOAM_REGISTER_COMPONENT(DeathFadeMaterialsVFX);
    GLOAM_REGISTER_COMPONENT(HealingParabolicProjectile);
    GLOAM_REGISTER_COMPONENT(Pushback);
    GLOAM_REGISTER_COMPONENT(Shield);
    // Records are data held by other objects, such as the StatModifier entries in a stat's list.
    // Damage and the critical status effects have no Reflect function and so no entry.
    GLOAM_REGISTER_RECORD(AlternateSpeed);
    GLOAM_REGISTER_RECORD(AnimatorSlowDebuff);
    GLOAM_REGISTER_RECORD(AnimatorSpeedStat);
    GLOAM_REGISTER_RECORD(Buff);
    GLOAM_REGISTER_RECORD(BurnDebuff);
    // The base stat and its kinds each have an entry. ConstantCharacterStat, for one, repeats the
    // base fields through fields.Base and adds its own.
    GLOAM_REGISTER_RECORD(CharacterStat);
    GLOAM_REGISTER_RECORD(ConstantCharacterStat);
    GLOAM_REGISTER_RECORD(DeriveBaseFromPowerStat);
    GLOAM_REGISTER_RECORD(DotDebuff);
    GLOAM_REGISTER_RECORD(DotDebuffData);
    GLOAM_REGISTER_RECORD(EnergyPoints);
    GLOAM_REGISTER_RECORD(Interrupt);
    GLOAM_REGISTER_RECORD(MeleeSpeed);
    GLOAM_REGISTER_RECORD(MoveSpeed);
    GLOAM_REGISTER_RECORD(MovementLock);
    GLOAM_REGISTER_RECORD(MovementSpeedStat);
    GLOAM_REGISTER_RECORD(PointsWithUIStat);
    GLOAM_REGISTER_RECORD(Pushbackable);
    GLOAM_REGISTER_RECORD(RangedSpeed);
    GLOAM_REGISTER_RECORD(SimpleAttackDamageStat);
    GLOAM_REGISTER_RECORD(SlowDebuff);
    GLOAM_REGISTER_RECORD(StatModifier);
    GLOAM_REGISTER_RECORD(TickBuff);
    GLOAM_REGISTER_RECORD(TimedBuff);
    GLOAM_REGISTER_RECORD(ZapDebuff);
    GLOAM_REGISTER_RECORD(ZapDebuffData);
}

}  // namespace gloam
