#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/combat/AttackType.h"
#include "game/combat/StatModifier.h"
#include "game/hero/AttackSpecialistAbility.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// Kills with one kind of attack grow a bonus. Its kinds find their ability and then run the set-up here:
// the ability takes the row's modifier, renamed to `statModifierName`, as its new starting value; its attack
// kind and emoji stay those of its first set-up.
class UpgradeAttackSpecialist : public UpgradeData {
public:
    struct Level {
        StatModifier modifier;

        static void Reflect(engine::Fields<Level>& fields);
    };

    AttackType attackType = AttackType::None;
    std::string statModifierName;
    int emojiId = 0;
    std::vector<Level> levels;
    // Found by the kind at each activation; never saved.
    engine::Ref<AttackSpecialistAbility> ability;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeAttackSpecialist>& fields);

protected:
    UpgradeAttackSpecialist() = default;

    // "<value>": the text of the row's modifier.
    void RegisterPlaceholders() override;
};

}  // namespace gloam
