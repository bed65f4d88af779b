/*
 * Passes the current row's modifier to the ability found beforehand and switches that ability on.
 * The ability field must be set before this runs, or nothing happens.
 */
#include "game/progression/UpgradeAttackSpecialist.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UpgradeAttackSpecialist::Level::Reflect(engine::Fields<Level>& fields) { fields.Field("modifier", &Level::modifier); }

void UpgradeAttackSpecialist::Activate(PlayerCharacter&) {
    AttackSpecialistAbility* specialist = ability.Get();
    // The empty check guards the indexing below, as currentLevelToIndex gives 0 even when there
    // are no rows.
    if (specialist == nullptr || levels.empty()) return;
    // A writable reference, which CurrentLevel cannot give: the new name is stored in the row
    // itself.
    StatModifier& row = levels[static_cast<std::size_t>(currentLevelToIndex())].modifier;
    row.name = statModifierName;
    specialist->Setup(attackType, row, emojiId);
    specialist->isActive.SetValue(true);
}

void UpgradeAttackSpecialist::RegisterPlaceholders() {
    RegisterPlaceholder("<value>", [this] { return CurrentLevel().modifier.ToString(); });
}

void UpgradeAttackSpecialist::Reflect(engine::Fields<UpgradeAttackSpecialist>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("attackType", &UpgradeAttackSpecialist::attackType);
    fields.Field("statModifierName", &UpgradeAttackSpecialist::statModifierName);
    fields.Field("emojiId", &UpgradeAttackSpecialist::emojiId);
    fields.Field("levels", &UpgradeAttackSpecialist::levels);
}

}  // namespace gloam
