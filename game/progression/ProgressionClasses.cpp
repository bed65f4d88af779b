#include "game/progression/ProgressionClasses.h"

#include "engine/assets/Reflection.h"
#include "game/progression/ActConfig.h"
#include "game/progression/ActData.h"
#include "game/progression/ActManager.h"
#include "game/progression/CompletedOtherActRequirement.h"
#include "game/progression/GenericRequirement.h"
#include "game/progression/LevelProgressData.h"
#include "game/progression/PlayerState.h"
#include "game/progression/UpgradeMeleePowerSlash.h"
#include "game/progression/UpgradeRangedShrapnelBullet.h"
#include "game/progression/UpgradeRangedTrackingBullet.h"

namespace gloam {

void RegisterProgressionClasses() {
    GLOAM_REGISTER_ASSET(ActConfig);
    GLOAM_REGISTER_ASSET(ComingSoonRequirement);
    GLOAM_REGISTER_ASSET(CompletedOtherActRequirement);
    GLOAM_REGISTER_ASSET(GenericRequirement);
    GLOAM_REGISTER_ASSET(HeroLevelReachedRequirement);
    GLOAM_REGISTER_ASSET(PermaBlockedRequirement);
    GLOAM_REGISTER_ASSET(TotalStarsCollectedRequirement);
    GLOAM_REGISTER_ASSET(UpgradeMeleePowerSlash);
    GLOAM_REGISTER_ASSET(UpgradeRangedShrapnelBullet);
    GLOAM_REGISTER_ASSET(UpgradeRangedTrackingBullet);
    GLOAM_REGISTER_COMPONENT(ActManager);
    GLOAM_REGISTER_COMPONENT(LevelProgressData);
    GLOAM_REGISTER_COMPONENT(PlayerState);
    GLOAM_REGISTER_RECORD(ActData);
}

}  // namespace gloam
