#pragma once

#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// The sword's swing becomes three hits: the first two slow, the last hits harder. The triple slash
// switches on a tenth of a second of game time after the choice; its pushback multipliers are the row's
// over the sword's own.
class UpgradeMeleeTripleSlash final : public UpgradeData {
public:
    struct Level {
        float pushbackForceMultiplier = 0.5f;
        float pushbackTimeMultiplier = 0.5f;
        float slowBy = -0.5f;
        float slowDuration = 0.75f;
        float lastHitDamageMultiplier = 1.5f;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    static constexpr float kSwitchDelay = 0.1f;

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeMeleeTripleSlash>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
