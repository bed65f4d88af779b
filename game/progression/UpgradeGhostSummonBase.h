#pragma once

#include <memory>
#include <vector>

#include "game/hero/GhostSummonLevel.h"
#include "game/hero/PlayerCharacter.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// A ghost ally the hero calls on an event of the summon's kind; the row is the ghost's damage and how long it
// stays, the distances where it may appear.
class UpgradeGhostSummonBase : public UpgradeData {
public:
    using Level = GhostSummonLevel;

    std::vector<Level> levels;
    float minDistanceFromSummoner = 3.0f;
    float maxDistanceFromSummoner = 5.0f;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    static void Reflect(engine::Fields<UpgradeGhostSummonBase>& fields);

protected:
    UpgradeGhostSummonBase() = default;

    // Hands the row to the hero's summon of kind A; nothing without one.
    template <class A>
    void Summon(PlayerCharacter& hero) const {
        A* summon = hero.gameObject().GetComponentInChildren<A>();
        if (summon == nullptr) return;
        summon->Activate(hero, std::make_shared<GhostSummonLevel>(CurrentLevel()), minDistanceFromSummoner,
                         maxDistanceFromSummoner);
    }
};

}  // namespace gloam
