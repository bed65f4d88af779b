#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/DataError.h"
#include "engine/assets/Fields.h"
#include "game/progression/DescriptionPlaceholders.h"
#include "engine/ui/Sprite.h"
#include "game/combat/StatModifier.h"
#include "game/foundation/AssetPath.h"

namespace gloam {

class CharacterStat;
class PlayerCharacter;

// Base of every upgrade card. The authored asset is shared and never changed; what the player owns is a
// run-time copy, and an upgrade's identity is its class.
class UpgradeData : public engine::DataAsset {
public:
    AssetPath<engine::Sprite> iconName;
    int currentLevel = 1;
    std::string title;
    // With placeholders such as "<value>" that the class fills from its current level.
    std::string description;
    // Offered only once any one of these is owned; an empty list is always allowed.
    std::vector<std::shared_ptr<UpgradeData>> requiresUpgrades;
    // Owning this one keeps these out of offers.
    std::vector<std::shared_ptr<UpgradeData>> blocksUpgrades;

    // The number of rows in the upgrade's `levels`.
    virtual int maxLevel() const { return 0; }

    // The row of the current level. A level past the last row reads the last row, so the index never runs
    // past the end of `levels`.
    int currentLevelToIndex() const;

    // Applies the upgrade at its current level to the scene's hero, when there is one.
    void Activate();
    // What the upgrade switches on or writes on the hero; the base does nothing.
    virtual void Activate(PlayerCharacter& hero);

    // The title, with the level in Roman numerals from level 2 on ("Storm Sword II").
    virtual std::string GetFormattedTitle() const;
    // The description with every registered placeholder replaced by its current text.
    virtual std::string GetFormattedDescription() const;
    // The icon the choice screen shows.
    std::string transparentIconName() const { return iconName.path + "-transparent"; }

    // Same class, so the same upgrade.
    bool IsSameUpgrade(const UpgradeData& other) const { return typeid(*this) == typeid(other); }

    // A copy starts with no placeholders of its own; the creation step registers them.
    void Awake() override;

    static void Reflect(engine::Fields<UpgradeData>& fields);

protected:
    using Replacer = DescriptionPlaceholders::Replacer;

    UpgradeData() = default;

    // The class's placeholders; the base registers none.
    virtual void RegisterPlaceholders() {}
    // Kept in registration order; registering a key again replaces its function.
    void RegisterPlaceholder(std::string key, Replacer replacer);

    // A copy of a row's modifier named after the formatted title, so that the next activation finds it.
    std::shared_ptr<StatModifier> TitledModifier(const StatModifier& row, ModifierDuration duration) const;
    std::shared_ptr<StatModifier> TitledModifier(const StatModifier& row) const { return TitledModifier(row, row.duration); }
    // On `stat`, the first modifier whose name contains the title gives way to `modifier`: a level-up or a
    // reload leaves one modifier of this upgrade.
    void ReplaceTitledModifier(CharacterStat& stat, std::shared_ptr<StatModifier> modifier) const;

    // Placeholder texts: 0.75 as "0.75", 2 as "2"; a fraction as a truncated percent, "35%".
    static std::string PlainDecimal(float value);
    static std::string Percent(float fraction);

    // The current level's row; an upgrade authored without rows is bad data.
    template <class Level>
    const Level& CurrentRow(const std::vector<Level>& levels) const {
        if (levels.empty()) ThrowNoLevels();
        return levels[static_cast<std::size_t>(currentLevelToIndex())];
    }

private:
    [[noreturn]] void ThrowNoLevels() const;

    DescriptionPlaceholders descriptionReplacer_;
};

}  // namespace gloam
