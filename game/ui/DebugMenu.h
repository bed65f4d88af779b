#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/SerializableInterface.h"
#include "game/ui/ITextBox.h"
#include "game/ui/UIScreen.h"

namespace gloam {

class GameJoystick;
class PlayerCharacter;
class UpgradeData;
class UserAlternateAttack;
class UserMeleeAttack;
class UserRangedAttack;
class UserSpecialAttack;

// A level's testing tools, shown and hidden directly (it pauses nothing): currencies, any available upgrade,
// the hero's weapons, skipping the level, the touch joystick's swipe detection, the render scale and the
// engine's quality level. Its commands are what its buttons, fields and sliders call.
class DebugMenu final : public UIScreen {
public:
    engine::Ref<engine::InputField> coinField;
    engine::Ref<engine::InputField> keysField;
    engine::Ref<engine::InputField> livesField;
    engine::Ref<engine::Dropdown> upgradesDropdown;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnDodgeRollParams;
    engine::Ref<engine::Dropdown> meleeDropdown;
    engine::Ref<engine::Dropdown> rangedDropdown;
    engine::Ref<engine::Dropdown> alternateDropdown;
    engine::Ref<engine::Dropdown> specialDropdown;
    engine::Ref<engine::Toggle> swipeActive;
    engine::Ref<engine::Toggle> movementBlocked;
    engine::Ref<engine::Toggle> releaseNeeded;
    engine::Ref<engine::InputField> timeForSwipeDetection;
    engine::Ref<engine::Slider> percentageOfWidthNeeded;
    engine::Ref<engine::Slider> renderScale;
    SerializableInterface<ITextBox> renderScaleValue;
    engine::Ref<engine::Dropdown> qualityLevelDropdown;
    // The buttons of the commands; each is wired to its command when set.
    engine::Ref<engine::Button> btnAddCoins;
    engine::Ref<engine::Button> btnAddKeys;
    engine::Ref<engine::Button> btnAddLives;
    engine::Ref<engine::Button> btnAddUpgrade;
    engine::Ref<engine::Button> btnSkipLevel;
    engine::Ref<engine::Button> btnChangeWeaponLayout;
    engine::Ref<engine::Button> btnChangeSwipeValues;
    engine::Ref<engine::Button> btnChangeQualitySettings;

    // A whole number in the range of a 32-bit integer, nothing else (no sign alone, no spaces, no fraction).
    static std::optional<int> ParseWholeNumber(const std::string& text);

    void AddCoins();
    void AddKeys();
    void AddLives();
    void AddUpgrade();
    void SkipLevel();
    void ChangeWeaponLayout();
    void ChangeSwipeValues();
    void ChangeQualitySettings();
    void RefreshRenderScaleLabel();
    void RefreshUpgradeOptions();
    void RefreshWeaponOptions();
    void RefreshQualityValues();
    void RefreshSwipeValues();

    void OnEnable() override;
    void Start() override;

    static void Reflect(engine::Fields<DebugMenu>& fields);

private:
    enum class Wallet { Coins, Keys, Lives };
    void AddTo(Wallet wallet, const engine::Ref<engine::InputField>& field);

    std::vector<std::shared_ptr<UpgradeData>> _upgradeOptionsList;
    std::vector<engine::Ref<UserMeleeAttack>> _meleeAttacks;
    std::vector<engine::Ref<UserRangedAttack>> _rangedAttacks;
    std::vector<engine::Ref<UserAlternateAttack>> _alternateAttacks;
    std::vector<engine::Ref<UserSpecialAttack>> _specialAttacks;
    engine::Ref<PlayerCharacter> _player;
    engine::Ref<GameJoystick> _joystick;
};

}  // namespace gloam
