/*
 * Registers the nine fields of an act's configuration by name for the reflection layer, among them
 * the key, levels and unlock settings that ActManager and ActData work from.
 */
#include "game/progression/ActConfig.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void ActConfig::Reflect(engine::Fields<ActConfig>& fields) {
    fields.Field("key", &ActConfig::key);
    fields.Field("title", &ActConfig::title);
    fields.Field("shopTitle", &ActConfig::shopTitle);
    fields.Field("shopColor", &ActConfig::shopColor);
    fields.Field("coverIcon", &ActConfig::coverIcon);
    fields.Field("menuBackground", &ActConfig::menuBackground);
    fields.Field("levels", &ActConfig::levels);
    fields.Field("unlockedByDefault", &ActConfig::unlockedByDefault);
    fields.Field("unlockRequirement", &ActConfig::unlockRequirement);
}

}  // namespace gloam
