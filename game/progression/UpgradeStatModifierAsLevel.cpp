/*
 * Turns the current level's row into a temporary modifier titled after the upgrade and hands it to
 * the virtual AddModifier, where a subclass picks the stat.
 */
#include "game/progression/UpgradeStatModifierAsLevel.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UpgradeStatModifierAsLevel::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("modifier", &Level::modifier);
}

void UpgradeStatModifierAsLevel::Activate(PlayerCharacter& hero) {
    AddModifier(hero, TitledModifier(CurrentLevel().modifier, ModifierDuration::Temporary));
}

void UpgradeStatModifierAsLevel::AddModifier(PlayerCharacter&, std::shared_ptr<StatModifier>) {}

void UpgradeStatModifierAsLevel::RegisterPlaceholders() {
    // The row is looked up when the lambda runs, so the text follows the current level and not the
    // level at registration.
    RegisterPlaceholder("<value>", [this] { return CurrentLevel().modifier.ToString(); });
}

void UpgradeStatModifierAsLevel::Reflect(engine::Fields<UpgradeStatModifierAsLevel>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeStatModifierAsLevel::levels);
}

}  // namespace gloam
