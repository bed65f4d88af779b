#include "game/progression/UpgradeMeleePowerSlash.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UpgradeMeleePowerSlash::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("animationSlowDownMultiplier", &Level::animationSlowDownMultiplier);
}

void UpgradeMeleePowerSlash::Reflect(engine::Fields<UpgradeMeleePowerSlash>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeMeleePowerSlash::levels);
}

}  // namespace gloam
