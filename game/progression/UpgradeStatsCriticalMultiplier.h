#pragma once

#include <memory>

#include "game/progression/UpgradeStatModifierAsLevel.h"

namespace gloam {

// Critical hits hit harder. Its modifier on the hero's criticalHitMultiplier is replaced at every
// level-up and reload.
class UpgradeStatsCriticalMultiplier final : public UpgradeStatModifierAsLevel {
public:
    void AddModifier(PlayerCharacter& hero, std::shared_ptr<StatModifier> modifier) override;

    static void Reflect(engine::Fields<UpgradeStatsCriticalMultiplier>& fields);
};

}  // namespace gloam
