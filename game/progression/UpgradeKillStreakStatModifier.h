#pragma once

#include <vector>

#include "game/combat/StatModifier.h"
#include "game/hero/KillStreakAbility.h"
#include "game/hero/PlayerCharacter.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// A bonus that the hero's kill streak applies while it runs; the ability makes it on first use and takes the
// row's modifier at every activation.
class UpgradeKillStreakStatModifier : public UpgradeData {
public:
    struct Level {
        StatModifier statModifier;

        static void Reflect(engine::Fields<Level>& fields);
    };

    // The sprite index shown with the streak's texts.
    int emojiId = 0;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    static void Reflect(engine::Fields<UpgradeKillStreakStatModifier>& fields);

protected:
    UpgradeKillStreakStatModifier() = default;

    template <class Bonus>
    void AddBonus(PlayerCharacter& hero) {
        if (auto* streak = hero.GetAbility<KillStreakAbility>()) streak->AddBonus<Bonus>(CurrentLevel().statModifier, emojiId);
    }

    // "<value>": the text of the row's modifier.
    void RegisterPlaceholders() override;
};

}  // namespace gloam
