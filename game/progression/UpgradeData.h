#pragma once

#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/DataError.h"
#include "engine/assets/Fields.h"

namespace gloam {

class PlayerCharacter;

// Base of every upgrade card. The authored asset is shared and never changed; what the player owns is a
// run-time copy, and an upgrade's identity is its class.
class UpgradeData : public engine::DataAsset {
public:
    int currentLevel = 1;

    // The number of rows in the upgrade's `levels`.
    virtual int maxLevel() const { return 0; }

    // The row of the current level. A level past the last row reads the last row, so the index never runs
    // past the end of `levels`.
    int currentLevelToIndex() const;

    // Applies the upgrade at its current level to the scene's hero, when there is one.
    void Activate();
    // What the upgrade switches on or writes on the hero; the base does nothing.
    virtual void Activate(PlayerCharacter& hero);

    static void Reflect(engine::Fields<UpgradeData>& fields);

protected:
    UpgradeData() = default;

    // The current level's row; an upgrade authored without rows is bad data.
    template <class Level>
    const Level& CurrentRow(const std::vector<Level>& levels) const {
        if (levels.empty()) ThrowNoLevels();
        return levels[static_cast<std::size_t>(currentLevelToIndex())];
    }

private:
    [[noreturn]] void ThrowNoLevels() const;
};

}  // namespace gloam
