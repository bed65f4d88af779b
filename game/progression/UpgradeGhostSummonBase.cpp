/*
 * Registers the rows and the two spawn distances that ghost summon upgrades share; derived classes
 * pull them in through their own Reflect.
 */
#include "game/progression/UpgradeGhostSummonBase.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UpgradeGhostSummonBase::Reflect(engine::Fields<UpgradeGhostSummonBase>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeGhostSummonBase::levels);
    fields.Field("minDistanceFromSummoner", &UpgradeGhostSummonBase::minDistanceFromSummoner);
    fields.Field("maxDistanceFromSummoner", &UpgradeGhostSummonBase::maxDistanceFromSummoner);
}

}  // namespace gloam
