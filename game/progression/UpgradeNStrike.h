#pragma once

#include <vector>

#include "game/combat/AttackType.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

class UserAttack;

// An extra attack that fires by itself after the hero has performed a number of attacks of one kind. The
// hero has one at a time: the last one handed over wins.
class UpgradeNStrike : public UpgradeData {
public:
    struct Level {
        int attacksNeeded = 0;

        static void Reflect(engine::Fields<Level>& fields);
    };

    AttackType countingAttackType = AttackType::Ranged;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    // A new N-strike for the hero's manager of them, which ends the one it had; nothing without a manager.
    // The strike is handed over without an attack when the weapon is missing.
    static void HandOver(PlayerCharacter& hero, AttackType counting, int attacksNeeded, UserAttack* attack);

    static void Reflect(engine::Fields<UpgradeNStrike>& fields);

protected:
    UpgradeNStrike() = default;

    // "<attacksNeeded>": the row's count.
    void RegisterPlaceholders() override;
};

}  // namespace gloam
