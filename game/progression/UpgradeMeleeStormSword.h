#pragma once

#include <vector>

#include "game/combat/StatModifier.h"
#include "game/combat/ZapDebuffData.h"
#include "game/foundation/AssetPath.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// The storm sword in the melee slot: its damage bonus, pushback and lightning orbs.
class UpgradeMeleeStormSword final : public UpgradeData {
public:
    struct Level {
        StatModifier meleeDamageBonus;
        float pushbackForceMultiplier = 1;
        float pushbackTimeMultiplier = 1;
        ZapDebuffData zapData;

        static void Reflect(engine::Fields<Level>& fields);
    };

    int meleeModeID = 0;
    // The bolt every zap copies; none leaves the chain without a visual.
    AssetPath<engine::GameObject> chainLightningAssetPath;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeMeleeStormSword>& fields);

protected:
    void RegisterPlaceholders() override;

private:
    // "50%, 25%": the chance of each further chain target in order.
    std::string ChainChances() const;
};

}  // namespace gloam
