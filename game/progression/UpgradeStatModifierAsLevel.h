#pragma once

#include <memory>
#include <vector>

#include "game/combat/StatModifier.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// An upgrade that puts one modifier per level on a stat of the hero, named after its formatted title so
// that a level-up or a reload replaces it.
class UpgradeStatModifierAsLevel : public UpgradeData {
public:
    struct Level {
        StatModifier modifier;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    // The row's modifier, as a temporary one named after the title, handed to AddModifier.
    void Activate(PlayerCharacter& hero) override;
    // Where the modifier goes; the base puts it nowhere.
    virtual void AddModifier(PlayerCharacter& hero, std::shared_ptr<StatModifier> modifier);

    static void Reflect(engine::Fields<UpgradeStatModifierAsLevel>& fields);

protected:
    UpgradeStatModifierAsLevel() = default;

    // "<value>": the text of the row's modifier.
    void RegisterPlaceholders() override;
};

}  // namespace gloam
