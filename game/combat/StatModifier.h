#pragma once

#include <memory>
#include <string>

#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"

namespace gloam {

enum class ModifierType { Percentage = 0, Flat = 1 };
// Stats never read it: abilities and buffs make Temporary modifiers, upgrades and rewards Permanent ones.
enum class ModifierDuration { Temporary = 0, Permanent = 1 };

inline engine::EnumDescription<ModifierType> ReflectEnum(ModifierType) {
    return {"ModifierType", {{"Percentage", ModifierType::Percentage}, {"Flat", ModifierType::Flat}}};
}
inline engine::EnumDescription<ModifierDuration> ReflectEnum(ModifierDuration) {
    return {"ModifierDuration", {{"Temporary", ModifierDuration::Temporary}, {"Permanent", ModifierDuration::Permanent}}};
}

// One change to a stat. Shared by reference: whoever adds it keeps it, may change `value` in place (then
// calls the stat's UpdateModifier) and later removes that same object.
class StatModifier {
public:
    StatModifier() = default;
    StatModifier(std::string modifierName, float modifierValue, ModifierType modifierType, ModifierDuration modifierDuration)
        : name(std::move(modifierName)), type(modifierType), duration(modifierDuration), value(modifierValue) {}
    StatModifier(const StatModifier&) = default;
    // A copy under a new name.
    StatModifier(std::string newName, const StatModifier& other)
        : name(std::move(newName)), type(other.type), duration(other.duration), value(other.value) {}
    StatModifier& operator=(const StatModifier&) = default;

    std::string name;
    ModifierType type = ModifierType::Percentage;
    ModifierDuration duration = ModifierDuration::Temporary;
    // A flat amount, or for Percentage a fraction (0.1 is +10 %).
    float value = 0.0f;

    explicit operator float() const { return value; }
    // "2.5" for a flat one; "10%" for a percentage of 0.1.
    std::string ToString() const;

    static void Reflect(engine::Fields<StatModifier>& fields);
};

}  // namespace gloam
