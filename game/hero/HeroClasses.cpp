/*
 * Announces the hero classes to the engine, handing each to one of two macros: one for components,
 * which sit on game objects, and one for records, which are plain data held inside other objects.
 * It is a flat list with no branches and no result, so a class left out gives no sign at this
 * point. The fields of a class are described in its own Reflect; this list deals with the classes
 * themselves.
 */
#include "game/hero/HeroClasses.h"

#include "engine/assets/Reflection.h"
#include "game/hero/DisarmAmuletInActsHack.h"
#include "game/hero/DodgeRollAbility.h"
#include "game/hero/HeroAttackDamageStat.h"
#include "game/hero/HeroDamageBaseValue.h"
#include "game/hero/HookshotGripPoint.h"
#include "game/hero/ImmovableDescriptor.h"
#include "game/hero/PlayerAnimationEventDispatcher.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/RootMotionHandler.h"
#include "game/hero/SwordReparentHack.h"
#include "game/hero/TargetingModuleGhostSummon.h"
#include "game/hero/TargetingModulePlayer.h"
#include "game/hero/TargetingModulePlayerGamepad.h"
#include "game/hero/TargetingModulePlayerMouseAndKeyboard.h"
#include "game/hero/UserAlternateHookshot.h"
#include "game/hero/UserAmuletHeal.h"
#include "game/hero/UserBoomerangSwordAlternateAttack.h"
#include "game/hero/UserMeleeAttackBasicSword.h"
#include "game/hero/UserMeleeAttackFireSword.h"
#include "game/hero/UserMeleeAttackLifestealSword.h"
#include "game/hero/UserMeleeAttackStormSword.h"
#include "game/hero/UserParabolicAlternateAttack.h"
#include "game/hero/UserParabolicProjectile.h"
#include "game/hero/UserBulletlikeSkillshotSpecial.h"
#include "game/hero/UserParabolicSkillshotSpecial.h"
#include "game/hero/UserRangedAttackCrossbow.h"
#include "game/hero/UserRangedAttackGun.h"
#include "game/hero/UserRangedAttackNStrikeRockets.h"
#include "game/hero/UserRangedAttackRocket.h"
#include "game/hero/UserShotgunAlternateAttack.h"
#include "game/hero/UserSpecialBladestorm.h"
#include "game/hero/UserSpecialBulletTime.h"
#include "game/hero/AbilityOnAttacksManager.h"
#include "game/hero/AbilityShowcase.h"
#include "game/hero/AlternateAttackRefundAbility.h"
#include "game/hero/AmuletEvasionAbility.h"
#include "game/hero/CriticalEvasionAbility.h"
#include "game/hero/CriticalStatusAbility.h"
#include "game/hero/FrenzyCriticalStrikeAbility.h"
#include "game/hero/FrenzyMoveSpeedAbility.h"
#include "game/hero/GaleForce.h"
#include "game/hero/KillStreakAbility.h"
#include "game/hero/LongShot.h"
#include "game/hero/PoisonAnimator.h"
#include "game/hero/Revenge.h"
#include "game/hero/SwordSpecialistAbility.h"
#include "game/hero/TapAttackSpecialistAbility.h"
#include "game/hero/BombardmentAbility.h"
#include "game/hero/BombardmentOrbital.h"
#include "game/hero/BubbleShield.h"
#include "game/hero/FieryBombardmentOrbital.h"
#include "game/hero/FireOrbital.h"
#include "game/hero/GhostSummonCriticalAbility.h"
#include "game/hero/GhostSummonKillSpreeAbility.h"
#include "game/hero/GhostSummonLevel.h"
#include "game/hero/GhostSummonTakeDamageAbility.h"
#include "game/hero/HeroInvulnerabilityShield.h"
#include "game/hero/InvulnerabilityShield.h"
#include "game/hero/LifestealOrbital.h"
#include "game/hero/Orbital.h"
#include "game/hero/OrbitalAbility.h"
#include "game/hero/ReviveAbility.h"
#include "game/hero/StormOrbital.h"

namespace gloam {

// Run this before loading any scene, prefab or asset that names one of these classes. Because the
// class name is the registered name, renaming a class also changes what existing files have to
// say. A new line here goes together with an include of the class's header above.
void RegisterHeroClasses() {
    GLOAM_REGISTER_COMPONENT(DodgeRollAbility);
    // HookshotGripPoint derives from ImmovableDescriptor, yet both have a line, because a file can
    // name either and one line covers one name. The derived class stands before its base, so the
    // list does not follow inheritance order.
    GLOAM_REGISTER_COMPONENT(HookshotGripPoint);
    GLOAM_REGISTER_COMPONENT(ImmovableDescriptor);
    GLOAM_REGISTER_COMPONENT(PlayerAnimationEventDispatcher);
    GLOAM_REGISTER_COMPONENT(PlayerAttacksManager);
    GLOAM_REGISTER_COMPONENT(PlayerCharacter);
    GLOAM_REGISTER_COMPONENT(RootMotionHandler);
    GLOAM_REGISTER_COMPONENT(SwordReparentHack);
    GLOAM_REGISTER_COMPONENT(TargetingModuleGhostSummon);
    GLOAM_REGISTER_COMPONENT(TargetingModulePlayer);
    GLOAM_REGISTER_COMPONENT(TargetingModulePlayerGamepad);
    GLOAM_REGISTER_COMPONENT(TargetingModulePlayerMouseAndKeyboard);
    GLOAM_REGISTER_COMPONENT(UserAlternateHookshot);
    GLOAM_REGISTER_COMPONENT(UserAmuletHeal);
    GLOAM_REGISTER_COMPONENT(UserBoomerangSwordAlternateAttack);
    GLOAM_REGISTER_COMPONENT(UserMeleeAttackBasicSword);
    GLOAM_REGISTER_COMPONENT(UserMeleeAttackFireSword);
    GLOAM_REGISTER_COMPONENT(UserMeleeAttackLifestealSword);
    GLOAM_REGISTER_COMPONENT(UserMeleeAttackStormSword);
    GLOAM_REGISTER_COMPONENT(UserParabolicAlternateAttack);
    GLOAM_REGISTER_COMPONENT(UserParabolicProjectile);
    GLOAM_REGISTER_COMPONENT(UserParabolicSkillshotSpecial);
    GLOAM_REGISTER_COMPONENT(UserBulletlikeSkillshotSpecial);
    GLOAM_REGISTER_COMPONENT(UserRangedAttackCrossbow);
    GLOAM_REGISTER_COMPONENT(UserRangedAttackGun);
    GLOAM_REGISTER_COMPONENT(UserRangedAttackNStrikeRockets);
    GLOAM_REGISTER_COMPONENT(UserRangedAttackRocket);
    GLOAM_REGISTER_COMPONENT(UserShotgunAlternateAttack);
    GLOAM_REGISTER_COMPONENT(UserSpecialBladestorm);
    GLOAM_REGISTER_COMPONENT(UserSpecialBulletTime);
    // These two are data, not behaviours, hence the other macro. They nest: a HeroAttackDamageStat
    // holds one HeroDamageBaseValue as its main base and a vector of further ones. The outer
    // record is listed before the inner one, so the order here does not follow containment either.
    GLOAM_REGISTER_RECORD(HeroAttackDamageStat);
    GLOAM_REGISTER_RECORD(HeroDamageBaseValue);
    GLOAM_REGISTER_COMPONENT(AbilityOnAttacksManager);
    GLOAM_REGISTER_COMPONENT(AlternateAttackRefundAbility);
    GLOAM_REGISTER_COMPONENT(AmuletEvasionAbility);
    GLOAM_REGISTER_COMPONENT(CriticalEvasionAbility);
    GLOAM_REGISTER_COMPONENT(CriticalStatusAbility);
    GLOAM_REGISTER_COMPONENT(FrenzyCriticalStrikeAbility);
    GLOAM_REGISTER_COMPONENT(FrenzyMoveSpeedAbility);
    GLOAM_REGISTER_COMPONENT(GaleForce);
    // The bonuses this ability hands out have no line of their own. KillStreakAbility::AddBonus
    // builds them in code from the type given at the call, so no file has to name them.
    GLOAM_REGISTER_COMPONENT(KillStreakAbility);
    GLOAM_REGISTER_COMPONENT(LongShot);
    GLOAM_REGISTER_COMPONENT(PoisonAnimator);
    GLOAM_REGISTER_COMPONENT(Revenge);
    GLOAM_REGISTER_COMPONENT(SwordSpecialistAbility);
    GLOAM_REGISTER_COMPONENT(TapAttackSpecialistAbility);
    GLOAM_REGISTER_COMPONENT(BombardmentAbility);
    GLOAM_REGISTER_COMPONENT(BombardmentOrbital);
    GLOAM_REGISTER_COMPONENT(BubbleShield);
    GLOAM_REGISTER_COMPONENT(FieryBombardmentOrbital);
    GLOAM_REGISTER_COMPONENT(FireOrbital);
    // The three triggers share GhostSummonAbility, which has no line in this list; an object
    // carries the trigger it wants. A further trigger needs its own line here in addition to its
    // two overrides.
    GLOAM_REGISTER_COMPONENT(GhostSummonCriticalAbility);
    GLOAM_REGISTER_COMPONENT(GhostSummonKillSpreeAbility);
    GLOAM_REGISTER_COMPONENT(GhostSummonTakeDamageAbility);
    GLOAM_REGISTER_COMPONENT(HeroInvulnerabilityShield);
    GLOAM_REGISTER_COMPONENT(InvulnerabilityShield);
    GLOAM_REGISTER_COMPONENT(LifestealOrbital);
    GLOAM_REGISTER_COMPONENT(Orbital);
    GLOAM_REGISTER_COMPONENT(OrbitalAbility);
    GLOAM_REGISTER_COMPONENT(ReviveAbility);
    GLOAM_REGISTER_COMPONENT(StormOrbital);
    // A record in the middle of components: it holds a damage stat and a duration and does not
    // derive from a behaviour. The kind of class decides the macro, not its place in the list.
    GLOAM_REGISTER_RECORD(GhostSummonLevel);
    GLOAM_REGISTER_COMPONENT(AbilityShowcase);
    GLOAM_REGISTER_COMPONENT(DisarmAmuletInActsHack);
}

}  // namespace gloam
