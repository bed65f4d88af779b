#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/combat/StatModifier.h"

namespace gloam {

// A number that upgrades, buffs and abilities change: a base value plus a list of modifiers, worth
// flat sum + (1 + percentage sum) × base. The kinds decide what the current value is.
class CharacterStat {
public:
    CharacterStat() = default;
    explicit CharacterStat(std::string statName) : name(std::move(statName)) {}
    virtual ~CharacterStat() = default;
    CharacterStat(const CharacterStat&) = default;
    CharacterStat& operator=(const CharacterStat&) = default;

    std::string name;
    float percentageModifierSum = 0.0f;
    float flatModifierSum = 0.0f;
    // Each object at most once.
    std::vector<std::shared_ptr<StatModifier>> modifiers;

    virtual float currentValue() const { return _currentValue; }
    virtual void SetCurrentValue(float value) { _currentValue = value; }

    // False when this very object is already in the list. Throws std::invalid_argument for none.
    bool AddModifier(std::shared_ptr<StatModifier> modifier);
    // After the caller changed a contained modifier's value: rebuilds both sums from the list.
    bool UpdateModifier(const std::shared_ptr<StatModifier>& modifier);
    bool RemoveModifier(const std::shared_ptr<StatModifier>& modifier);
    // Removes the first modifier whose name contains the text.
    bool RemoveModifier(std::string_view nameOrPartOfName);
    // The first modifier with exactly this name, or none.
    std::shared_ptr<StatModifier> GetModifier(std::string_view modifierName) const;
    float ApplyModifiers(float toBaseValue) const;

    explicit operator float() const { return currentValue(); }

    // The sums are stored with the stat but always follow its list.
    virtual void OnAfterLoad();

    static void Reflect(engine::Fields<CharacterStat>& fields);

protected:
    virtual void OnAddedModifier(const std::shared_ptr<StatModifier>&) {}
    virtual void OnUpdatedModifier(const std::shared_ptr<StatModifier>&) {}
    virtual void OnRemovedModifier(const std::shared_ptr<StatModifier>&) {}
    virtual void OnModifiersUpdated() {}

    void RebuildSums();

    float _currentValue = 0.0f;

private:
    void AddToSum(const StatModifier& modifier, float sign);
};

}  // namespace gloam
