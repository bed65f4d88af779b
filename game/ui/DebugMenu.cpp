/*
 * Fills a debug screen from the running game when it is enabled, and writes the chosen values back
 * when a button is pressed. OnEnable gathers the hero's attacks before it fills the dropdowns,
 * because a selected index is later looked up in those same lists. The commands read their widgets
 * at the moment of the press. Refreshes set widget values without notification, so that showing
 * the current state does not set off the widgets' listeners.
 */
#include "game/ui/DebugMenu.h"

#include <fmt/format.h>

#include <charconv>
#include <iostream>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/rendering/QualitySettings.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserAlternateAttack.h"
#include "game/hero/UserMeleeAttack.h"
#include "game/hero/UserRangedAttack.h"
#include "game/hero/UserSpecialAttack.h"
#include "game/input/GameJoystick.h"
#include "game/levels/LevelController.h"
#include "game/progression/PlayerState.h"
#include "game/progression/UpgradeSystem.h"
#include "game/ui/ILevelScreens.h"

namespace gloam {
namespace {

engine::QualitySettings& Quality() { return engine::Application::Current().GetService<engine::QualitySettings>(); }

// Adds one option per attack, with an empty label for a dead reference, so that option index and
// attack index stay equal; SelectedId relies on this. The selection is the first attack whose
// AttackID equals the active one's, or -1 if there is none. With the IDs 3, 7, 7 and 7 active,
// index 1 is selected.
template <class Attack>
void Fill(engine::Dropdown* dropdown, const std::vector<engine::Ref<Attack>>& attacks, const Attack* active) {
    if (dropdown == nullptr) return;
    dropdown->options.clear();
    int selected = -1;
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        const Attack* attack = attacks[i].Get();
        dropdown->options.push_back(attack != nullptr ? attack->weaponName : std::string());
        if (selected < 0 && attack != nullptr && active != nullptr && attack->AttackID == active->AttackID) selected = static_cast<int>(i);
    }
    dropdown->SetValueWithoutNotify(selected);
    dropdown->RefreshShownValue();
}

// The manager's raw pointers become references, which the menu resolves again through Get before
// each use.
template <class Attack>
std::vector<engine::Ref<Attack>> Refs(const std::vector<Attack*>& attacks) {
    return {attacks.begin(), attacks.end()};
}

// Turns the dropdown's selection back into an AttackID. A missing dropdown, no selection, an index
// past the end of the list and a dead attack give -1.
template <class Attack>
int SelectedId(const engine::Ref<engine::Dropdown>& dropdown, const std::vector<engine::Ref<Attack>>& attacks) {
    engine::Dropdown* live = dropdown.Get();
    if (live == nullptr || live->value() < 0 || live->value() >= static_cast<int>(attacks.size())) return -1;
    const Attack* attack = attacks[static_cast<std::size_t>(live->value())].Get();
    return attack != nullptr ? attack->AttackID : -1;
}

void Wire(const engine::Ref<engine::Button>& button, std::function<void()> command) {
    if (engine::Button* live = button.Get()) live->onClick.Add(std::move(command));
}

}  // namespace

// from_chars accepts neither leading spaces nor a plus sign, and comparing next with end refuses
// trailing text. "12" and "-5" give a number; "12a", "+3" and an empty string give none, and
// neither does 3000000000, which does not fit.
std::optional<int> DebugMenu::ParseWholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || next != end) return std::nullopt;
    return value;
}

void DebugMenu::Start() {
    Wire(btnBack, [this] { Hide(nullptr, nullptr); });
    Wire(btnAddCoins, [this] { AddCoins(); });
    Wire(btnAddKeys, [this] { AddKeys(); });
    Wire(btnAddLives, [this] { AddLives(); });
    Wire(btnAddUpgrade, [this] { AddUpgrade(); });
    Wire(btnSkipLevel, [this] { SkipLevel(); });
    Wire(btnChangeWeaponLayout, [this] { ChangeWeaponLayout(); });
    Wire(btnChangeSwipeValues, [this] { ChangeSwipeValues(); });
    Wire(btnChangeQualitySettings, [this] { ChangeQualitySettings(); });
    // Moving the slider changes only the label; the engine's scale waits for
    // ChangeQualitySettings.
    if (engine::Slider* slider = renderScale.Get()) slider->onValueChanged.Add([this](float) { RefreshRenderScaleLabel(); });
}

// Looks everything up again on each enabling, since the hero, the attacks and the upgrades on
// offer can differ from last time. The attack lists must be in place before RefreshWeaponOptions
// reads them.
void DebugMenu::OnEnable() {
    engine::GameObject* heroObject = engine::GameObject::FindWithTag("Player");
    PlayerCharacter* hero = heroObject != nullptr ? heroObject->GetComponent<PlayerCharacter>() : nullptr;
    _player = hero;
    PlayerAttacksManager* attacks = hero != nullptr ? hero->attackManager.Get() : nullptr;
    // Without a manager an empty list is assigned, which also drops the attacks of an earlier
    // showing. The decltype gives both branches the same vector type.
    _meleeAttacks = attacks != nullptr ? Refs(attacks->GetAllMeleeAttacks()) : decltype(_meleeAttacks){};
    _rangedAttacks = attacks != nullptr ? Refs(attacks->GetAllRangedAttacks()) : decltype(_rangedAttacks){};
    _alternateAttacks = attacks != nullptr ? Refs(attacks->GetAllAlternateAttacks()) : decltype(_alternateAttacks){};
    _specialAttacks = attacks != nullptr ? Refs(attacks->GetAllSpecialAttacks()) : decltype(_specialAttacks){};
    RefreshUpgradeOptions();
    RefreshWeaponOptions();
    RefreshQualityValues();
    // Swipe settings concern the touch joystick alone, so elsewhere their button is hidden and no
    // joystick is looked up. Without a joystick both swipe methods return at once.
    bool mobile = LevelController::CurrentGameplayType() == GameplayType::MOBILE;
    if (engine::Button* button = btnDodgeRollParams.Get()) button->gameObject().SetActive(mobile);
    if (!mobile) return;
    engine::GameObject* stick = engine::GameObject::FindWithTag("Joystick");
    _joystick = stick != nullptr ? stick->GetComponentInChildren<GameJoystick>(true) : nullptr;
    RefreshSwipeValues();
}

// A null element is left out of the dropdown and of _upgradeOptionsList alike, which keeps their
// indices equal: from A, null, B, index 1 is B in both. Without an upgrade system both end up
// empty.
void DebugMenu::RefreshUpgradeOptions() {
    _upgradeOptionsList.clear();
    engine::Dropdown* dropdown = upgradesDropdown.Get();
    if (dropdown != nullptr) dropdown->options.clear();
    UpgradeSystem* upgrades = UpgradeSystem::Instance().Get();
    if (upgrades == nullptr) return;
    for (const auto& entry : upgrades->availableUpgrades.items) {
        if (entry.element == nullptr) continue;
        if (dropdown != nullptr) dropdown->options.push_back(entry.element->GetFormattedTitle());
        _upgradeOptionsList.push_back(entry.element);
    }
    if (dropdown != nullptr) dropdown->RefreshShownValue();
}

// Reuses the lists gathered by OnEnable but asks the manager anew which attack of each kind is
// active. Without a manager nothing counts as active, so each dropdown shows no selection.
void DebugMenu::RefreshWeaponOptions() {
    PlayerAttacksManager* attacks = _player ? _player->attackManager.Get() : nullptr;
    Fill(meleeDropdown.Get(), _meleeAttacks, attacks != nullptr ? attacks->GetActiveMelee() : nullptr);
    Fill(rangedDropdown.Get(), _rangedAttacks, attacks != nullptr ? attacks->GetActiveRanged() : nullptr);
    Fill(alternateDropdown.Get(), _alternateAttacks, attacks != nullptr ? attacks->GetActiveAlternate() : nullptr);
    Fill(specialDropdown.Get(), _specialAttacks, attacks != nullptr ? attacks->GetActiveSpecial() : nullptr);
}

void DebugMenu::RefreshQualityValues() {
    if (engine::Slider* slider = renderScale.Get()) {
        // The range goes in before the value, so that the current scale is set against the right
        // limits.
        slider->minValue = engine::QualitySettings::kMinRenderScale;
        slider->maxValue = engine::QualitySettings::kMaxRenderScale;
        slider->SetValueWithoutNotify(Quality().renderScale());
    }
    RefreshRenderScaleLabel();
    if (engine::Dropdown* dropdown = qualityLevelDropdown.Get()) {
        dropdown->options = engine::QualitySettings::Names();
        // The quality level serves directly as the option index, so the names must stand in the
        // order of the engine's levels.
        dropdown->SetValueWithoutNotify(Quality().GetQualityLevel());
        dropdown->RefreshShownValue();
    }
}

// The reverse of ChangeSwipeValues: copies the joystick's settings into the widgets. The needed
// width is a percentage from 0 to 100 in both directions.
void DebugMenu::RefreshSwipeValues() {
    GameJoystick* joystick = _joystick.Get();
    if (joystick == nullptr) return;
    if (engine::Toggle* toggle = swipeActive.Get()) toggle->SetIsOnWithoutNotify(joystick->swipeActive);
    if (engine::Toggle* toggle = movementBlocked.Get()) toggle->SetIsOnWithoutNotify(joystick->movementBlocked);
    if (engine::Toggle* toggle = releaseNeeded.Get()) toggle->SetIsOnWithoutNotify(joystick->releaseNeeded);
    // The plain format writes the shortest text that reads back as the same float, such as 0.25,
    // so an untouched field gives back the same time.
    if (engine::InputField* field = timeForSwipeDetection.Get()) field->SetTextWithoutNotify(fmt::format("{}", joystick->timeForSwipeDetection));
    if (engine::Slider* slider = percentageOfWidthNeeded.Get()) {
        slider->minValue = 0.0f;
        slider->maxValue = 100.0f;
        slider->SetValueWithoutNotify(joystick->WidthPercentageNeeded());
    }
}

// Shows two decimals in brackets, so 0.756 reads (0.76). If the slider or the text box is missing,
// the label keeps its old text.
void DebugMenu::RefreshRenderScaleLabel() {
    engine::Slider* slider = renderScale.Get();
    if (ITextBox* label = renderScaleValue.type(); label != nullptr && slider != nullptr) {
        label->SetText(fmt::format("({:.2f})", slider->value()));
    }
}

// Shared by the three currency commands. The text is parsed before a currency is touched, so bad
// input changes nothing and only prints a line. A negative number is valid input and is passed to
// Add with its sign.
void DebugMenu::AddTo(Wallet wallet, const engine::Ref<engine::InputField>& field) {
    PlayerState* state = PlayerState::Instance().Get();
    engine::InputField* live = field.Get();
    if (state == nullptr || live == nullptr) return;
    std::optional<int> amount = ParseWholeNumber(live->text());
    if (!amount) {
        std::cout << "Debug menu: '" << live->text() << "' is not a whole number; nothing was added" << std::endl;
        return;
    }
    // The casts give all three branches the type Currency&, so the result refers to the player's
    // own currency and is not a copy.
    Currency& currency = wallet == Wallet::Coins ? static_cast<Currency&>(state->Coins)
                         : wallet == Wallet::Keys ? static_cast<Currency&>(state->Keys)
                                                  : static_cast<Currency&>(state->Lives);
    currency.Add(*amount);
}

void DebugMenu::AddCoins() { AddTo(Wallet::Coins, coinField); }
void DebugMenu::AddKeys() { AddTo(Wallet::Keys, keysField); }
void DebugMenu::AddLives() { AddTo(Wallet::Lives, livesField); }

// The index is checked against the list filled together with the dropdown. The refresh must follow
// the choice: it clears the list the chosen upgrade is taken from, and then shows what is still
// available.
void DebugMenu::AddUpgrade() {
    engine::Dropdown* dropdown = upgradesDropdown.Get();
    UpgradeSystem* upgrades = UpgradeSystem::Instance().Get();
    if (dropdown == nullptr || upgrades == nullptr) return;
    int index = dropdown->value();
    if (index < 0 || index >= static_cast<int>(_upgradeOptionsList.size())) return;
    upgrades->ChooseUpgrade(_upgradeOptionsList[static_cast<std::size_t>(index)]);
    RefreshUpgradeOptions();
}

// Hides this menu, skips the level, and only then looks up the level's screens to show their debug
// screen. The two lookups are independent, so a missing level controller does not keep that screen
// from showing.
void DebugMenu::SkipLevel() {
    Hide(nullptr, nullptr);
    if (LevelController* level = LevelController::Instance().Get()) level->SkipLevel();
    auto* screens = engine::FindObjectOfType<ILevelScreens>(true);
    if (IScreen* debug = screens != nullptr ? screens->DebugScreen() : nullptr) debug->Show(nullptr, nullptr);
}

// A slot with no valid selection is passed on as -1. The arguments go in the order ranged, melee,
// alternate, special, which is not the order of the fields; all four are int, so a swap would
// compile unnoticed.
void DebugMenu::ChangeWeaponLayout() {
    PlayerState* state = PlayerState::Instance().Get();
    if (state == nullptr) return;
    state->ChangeAttackLayout(SelectedId(rangedDropdown, _rangedAttacks), SelectedId(meleeDropdown, _meleeAttacks),
                              SelectedId(alternateDropdown, _alternateAttacks), SelectedId(specialDropdown, _specialAttacks));
}

void DebugMenu::ChangeSwipeValues() {
    GameJoystick* joystick = _joystick.Get();
    if (joystick == nullptr) return;
    if (engine::Toggle* toggle = swipeActive.Get()) joystick->swipeActive = toggle->isOn();
    if (engine::Toggle* toggle = movementBlocked.Get()) joystick->movementBlocked = toggle->isOn();
    if (engine::Toggle* toggle = releaseNeeded.Get()) joystick->releaseNeeded = toggle->isOn();
    engine::InputField* field = timeForSwipeDetection.Get();
    if (field == nullptr) return;
    float seconds = 0.0f;
    const std::string& text = field->text();
    auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be a number that is not negative: "0.3" passes, while "0.3s", "-1" and
    // an empty field leave the time unchanged.
    if (text.empty() || error != std::errc() || next != text.data() + text.size() || seconds < 0.0f) {
        std::cout << "Debug menu: '" << text << "' is not a number of seconds; the swipe time stays" << std::endl;
        return;
    }
    joystick->timeForSwipeDetection = seconds;
    if (engine::Slider* slider = percentageOfWidthNeeded.Get()) joystick->SetWidthPercentageNeeded(slider->value());
}

// With no level selected, just the slider's scale is applied. Otherwise the level is set between
// two writes of the scale: at 0.8 on the slider, a level that brings 1.0 still ends at 0.8.
void DebugMenu::ChangeQualitySettings() {
    if (engine::Slider* slider = renderScale.Get()) Quality().SetRenderScale(slider->value());
    engine::Dropdown* dropdown = qualityLevelDropdown.Get();
    if (dropdown == nullptr || dropdown->value() < 0) return;
    // Read from the settings and not from the slider, so that without a slider the scale already
    // in force is the one kept.
    float scale = Quality().renderScale();
    Quality().SetQualityLevel(dropdown->value());
    // The slider's scale was asked for explicitly; the level's own does not override it.
    Quality().SetRenderScale(scale);
}

// The attack lists, the upgrade list, the hero and the joystick are not listed, because OnEnable
// finds them again at run time.
void DebugMenu::Reflect(engine::Fields<DebugMenu>& fields) {
    fields.Base<UIScreen>();
    fields.Field("coinField", &DebugMenu::coinField);
    fields.Field("keysField", &DebugMenu::keysField);
    fields.Field("livesField", &DebugMenu::livesField);
    fields.Field("upgradesDropdown", &DebugMenu::upgradesDropdown);
    fields.Field("btnBack", &DebugMenu::btnBack);
    fields.Field("btnDodgeRollParams", &DebugMenu::btnDodgeRollParams);
    fields.Field("meleeDropdown", &DebugMenu::meleeDropdown);
    fields.Field("rangedDropdown", &DebugMenu::rangedDropdown);
    fields.Field("alternateDropdown", &DebugMenu::alternateDropdown);
    fields.Field("specialDropdown", &DebugMenu::specialDropdown);
    fields.Field("swipeActive", &DebugMenu::swipeActive);
    fields.Field("movementBlocked", &DebugMenu::movementBlocked);
    fields.Field("releaseNeeded", &DebugMenu::releaseNeeded);
    fields.Field("timeForSwipeDetection", &DebugMenu::timeForSwipeDetection);
    fields.Field("percentageOfWidthNeeded", &DebugMenu::percentageOfWidthNeeded);
    fields.Field("renderScale", &DebugMenu::renderScale);
    fields.Field("renderScaleValue", &DebugMenu::renderScaleValue);
    fields.Field("qualityLevelDropdown", &DebugMenu::qualityLevelDropdown);
    fields.Field("btnAddCoins", &DebugMenu::btnAddCoins);
    fields.Field("btnAddKeys", &DebugMenu::btnAddKeys);
    fields.Field("btnAddLives", &DebugMenu::btnAddLives);
    fields.Field("btnAddUpgrade", &DebugMenu::btnAddUpgrade);
    fields.Field("btnSkipLevel", &DebugMenu::btnSkipLevel);
    fields.Field("btnChangeWeaponLayout", &DebugMenu::btnChangeWeaponLayout);
    fields.Field("btnChangeSwipeValues", &DebugMenu::btnChangeSwipeValues);
    fields.Field("btnChangeQualitySettings", &DebugMenu::btnChangeQualitySettings);
}

}  // namespace gloam
