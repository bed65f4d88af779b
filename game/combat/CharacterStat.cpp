/*
 * Keeps a stat's modifier list and its two running sums in step. Adding or removing a modifier
 * changes the list, then the matching sum, then calls OnModifiersUpdated and last the specific
 * notification, so subclasses see finished sums and a recomputed value. ApplyModifiers reads just
 * the sums, never the list.
 */
#include "game/combat/CharacterStat.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/DataError.h"
#include "engine/assets/Reflection.h"

namespace gloam {

bool CharacterStat::AddModifier(std::shared_ptr<StatModifier> modifier) {
    if (modifier == nullptr) throw std::invalid_argument("Stat '" + name + "': cannot add a missing modifier");
    if (std::find(modifiers.begin(), modifiers.end(), modifier) != modifiers.end()) return false;
    modifiers.push_back(modifier);
    AddToSum(*modifier, 1.0f);
    OnModifiersUpdated();
    OnAddedModifier(modifier);
    return true;
}

bool CharacterStat::UpdateModifier(const std::shared_ptr<StatModifier>& modifier) {
    // The modifier's old value is no longer known here, so the sums are rebuilt rather than
    // corrected by a difference.
    if (std::find(modifiers.begin(), modifiers.end(), modifier) == modifiers.end()) return false;
    RebuildSums();
    OnModifiersUpdated();
    OnUpdatedModifier(modifier);
    return true;
}

bool CharacterStat::RemoveModifier(const std::shared_ptr<StatModifier>& modifier) {
    auto found = std::find(modifiers.begin(), modifiers.end(), modifier);
    if (found == modifiers.end()) return false;
    // Keep the modifier alive through the notifications even if the list held the last reference.
    std::shared_ptr<StatModifier> removed = *found;
    modifiers.erase(found);
    // Subtracts the value the modifier has now, so a changed value must go through UpdateModifier
    // before removal.
    AddToSum(*removed, -1.0f);
    OnModifiersUpdated();
    OnRemovedModifier(removed);
    return true;
}

bool CharacterStat::RemoveModifier(std::string_view nameOrPartOfName) {
    auto found = std::find_if(modifiers.begin(), modifiers.end(), [&](const std::shared_ptr<StatModifier>& modifier) {
        return modifier->name.find(nameOrPartOfName) != std::string::npos;
    });
    if (found == modifiers.end()) return false;
    // An empty text matches the first modifier. The pointer is copied so that the argument does
    // not refer to the list slot the erase overwrites.
    return RemoveModifier(std::shared_ptr<StatModifier>(*found));
}

std::shared_ptr<StatModifier> CharacterStat::GetModifier(std::string_view modifierName) const {
    for (const auto& modifier : modifiers) {
        if (modifier->name == modifierName) return modifier;
    }
    return nullptr;
}

float CharacterStat::ApplyModifiers(float toBaseValue) const {
    // With a flat sum of 5, a percentage sum of 0.2 and a base of 100, this gives 5 + 1.2 × 100 =
    // 125.
    return flatModifierSum + (1.0f + percentageModifierSum) * toBaseValue;
}

void CharacterStat::OnAfterLoad() {
    // Must come before RebuildSums, which dereferences every entry.
    if (std::find(modifiers.begin(), modifiers.end(), nullptr) != modifiers.end()) {
        throw engine::DataError("stat '" + name + "': 'modifiers' holds an empty entry");
    }
    RebuildSums();
}

void CharacterStat::RebuildSums() {
    percentageModifierSum = 0.0f;
    flatModifierSum = 0.0f;
    for (const auto& modifier : modifiers) AddToSum(*modifier, 1.0f);
}

void CharacterStat::AddToSum(const StatModifier& modifier, float sign) {
    // Every type other than Flat counts towards the percentage sum.
    float& sum = modifier.type == ModifierType::Flat ? flatModifierSum : percentageModifierSum;
    sum += sign * modifier.value;
}

void CharacterStat::Reflect(engine::Fields<CharacterStat>& fields) {
    fields.Field("name", &CharacterStat::name);
    fields.Field("percentageModifierSum", &CharacterStat::percentageModifierSum).Derived();
    fields.Field("flatModifierSum", &CharacterStat::flatModifierSum).Derived();
    fields.Field("modifiers", &CharacterStat::modifiers);
}

}  // namespace gloam
