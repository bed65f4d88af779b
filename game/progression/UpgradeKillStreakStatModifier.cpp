/*
 * Binds the asset fields of a kill-streak bonus and its rows, and supplies the single text
 * placeholder, whose callback looks up the current row each time it runs, so no level is captured
 * at registration.
 */
#include "game/progression/UpgradeKillStreakStatModifier.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UpgradeKillStreakStatModifier::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("statModifier", &Level::statModifier);
}

void UpgradeKillStreakStatModifier::RegisterPlaceholders() {
    RegisterPlaceholder("<value>", [this] { return CurrentLevel().statModifier.ToString(); });
}

void UpgradeKillStreakStatModifier::Reflect(engine::Fields<UpgradeKillStreakStatModifier>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("emojiId", &UpgradeKillStreakStatModifier::emojiId);
    fields.Field("levels", &UpgradeKillStreakStatModifier::levels);
}

}  // namespace gloam
