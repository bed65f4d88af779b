#include "game/hero/HeroClasses.h"

#include "engine/assets/Reflection.h"
#include "game/hero/DodgeRollAbility.h"
#include "game/hero/HeroAttackDamageStat.h"
#include "game/hero/HeroDamageBaseValue.h"
#include "game/hero/PlayerAnimationEventDispatcher.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/RootMotionHandler.h"
#include "game/hero/SwordReparentHack.h"
#include "game/hero/TargetingModuleGhostSummon.h"
#include "game/hero/TargetingModulePlayer.h"
#include "game/hero/TargetingModulePlayerGamepad.h"
#include "game/hero/TargetingModulePlayerMouseAndKeyboard.h"
#include "game/hero/UserMeleeAttackBasicSword.h"
#include "game/hero/UserMeleeAttackFireSword.h"
#include "game/hero/UserMeleeAttackLifestealSword.h"
#include "game/hero/UserMeleeAttackStormSword.h"

namespace gloam {

void RegisterHeroClasses() {
    GLOAM_REGISTER_COMPONENT(DodgeRollAbility);
    GLOAM_REGISTER_COMPONENT(PlayerAnimationEventDispatcher);
    GLOAM_REGISTER_COMPONENT(PlayerAttacksManager);
    GLOAM_REGISTER_COMPONENT(PlayerCharacter);
    GLOAM_REGISTER_COMPONENT(RootMotionHandler);
    GLOAM_REGISTER_COMPONENT(SwordReparentHack);
    GLOAM_REGISTER_COMPONENT(TargetingModuleGhostSummon);
    GLOAM_REGISTER_COMPONENT(TargetingModulePlayer);
    GLOAM_REGISTER_COMPONENT(TargetingModulePlayerGamepad);
    GLOAM_REGISTER_COMPONENT(TargetingModulePlayerMouseAndKeyboard);
    GLOAM_REGISTER_COMPONENT(UserMeleeAttackBasicSword);
    GLOAM_REGISTER_COMPONENT(UserMeleeAttackFireSword);
    GLOAM_REGISTER_COMPONENT(UserMeleeAttackLifestealSword);
    GLOAM_REGISTER_COMPONENT(UserMeleeAttackStormSword);
    GLOAM_REGISTER_RECORD(HeroAttackDamageStat);
    GLOAM_REGISTER_RECORD(HeroDamageBaseValue);
}

}  // namespace gloam
