/*
 * Builds the act panels, marks the current act and stores the chosen difficulty. Init completes
 * the panel list and starts the covers; Start restores the stored difficulty, wires the buttons
 * and turns on one toggle. A difficulty tap goes through ChooseDifficulty, which moves both
 * buttons, saves, and returns to the main menu after a short delay. The settings store is shared
 * through gameSettingsDB.
 */
#include "game/ui/SelectActScreen.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/levels/GameDifficulty.h"
#include "game/progression/ActManager.h"
#include "game/ui/BTNSelectActPanel.h"
#include "game/ui/MenuController.h"
#include "game/ui/UIFlow.h"

namespace gloam {

StowSpecificPathSaveHelper& SelectActScreen::gameSettingsDB() {
    // Created on the first call and kept for the rest of the run, so each caller works on the same
    // helper.
    static StowSpecificPathSaveHelper db{"GameSettings.stow"};
    return db;
}

BTNGameDifficultyTween* SelectActScreen::TweenOf(const engine::Ref<UIButton>& button) {
    UIButton* live = button.Get();
    return live != nullptr ? live->gameObject().GetComponent<BTNGameDifficultyTween>() : nullptr;
}

void SelectActScreen::Init() {
    // Must come before the loop, so that the copies get their covers loaded as well.
    MakeMissingPanels();
    for (const auto& panel : actPanels) {
        if (BTNSelectActPanel* live = panel.Get()) live->LoadCover();
    }
}

void SelectActScreen::MakeMissingPanels() {
    BTNSelectActPanel* source = panelTemplate.Get();
    // Without a template the screen shows just its authored panels.
    if (source == nullptr) return;
    engine::Transform* holder = panelsHolder.Get();
    for (const auto& act : ActManager::Instance()->acts()) {
        // Panels are matched to acts by configuration key. Copies join `actPanels` too, so a
        // second run finds them and adds no duplicates.
        bool shown = std::any_of(actPanels.begin(), actPanels.end(), [&](const auto& panel) {
            return panel && panel->actConfig != nullptr && panel->actConfig->key == act->config->key;
        });
        if (shown) continue;
        engine::GameObject& copy = holder != nullptr ? engine::Instantiate(source->gameObject(), *holder)
                                                     : engine::Instantiate(source->gameObject());
        copy.name = "Act " + act->config->key;
        auto* panel = copy.GetComponent<BTNSelectActPanel>();
        // The act and the screen are set before the copy is activated, so code that runs on
        // activation finds them in place. Activating it also shows copies of an inactive template.
        panel->actConfig = act->config;
        panel->selectActScreen = engine::Ref<SelectActScreen>(this);
        copy.SetActive(true);
        actPanels.emplace_back(panel);
    }
}

void SelectActScreen::Start() {
    int stored = gameSettingsDB().Load(gameSettingsGameDifficultyKey, 0);
    BTNGameDifficultyTween* hard = TweenOf(btnHard);
    BTNGameDifficultyTween* normal = TweenOf(btnNormal);
    // Any stored value other than HARD, including the default 0 when HARD has another value,
    // selects the Normal button.
    bool isHard = stored == static_cast<int>(GameDifficulty::HARD);
    if (hard != nullptr) isHard ? hard->ToUpperInstant() : hard->ToLowerInstant();
    if (normal != nullptr) isHard ? normal->ToLowerInstant() : normal->ToUpperInstant();
    if (UIButton* back = btnBack.Get()) {
        back->onClick.Add([this] {
            if (UIFlow* flow = UIFlow::Instance().Get(); flow != nullptr && btnBack) flow->CloseActiveScreen(&btnBack->gameObject());
        });
    }
    if (UIButton* button = btnHard.Get()) button->onClick.Add([this] { ChooseDifficulty(true); });
    if (UIButton* button = btnNormal.Get()) button->onClick.Add([this] { ChooseDifficulty(false); });
    // All toggles are cleared first because authored panels may start with theirs on; the loop
    // then turns on at most one. With no current act they all stay off.
    CloseAllToggles();
    auto current = ActManager::Instance()->currentAct();
    for (const auto& panel : actPanels) {
        BTNSelectActPanel* live = panel.Get();
        if (live == nullptr || current == nullptr || live->actConfig == nullptr || live->actConfig->key != current->config->key) continue;
        UtilityFunctions::SetActive(live->toggle.Get(), true);
        break;
    }
}

// Raises the chosen button, lowers the other and saves at once, so the choice is stored before the
// menu returns.
void SelectActScreen::ChooseDifficulty(bool hard) {
    const engine::Ref<UIButton>& chosen = hard ? btnHard : btnNormal;
    BTNGameDifficultyTween* up = TweenOf(chosen);
    BTNGameDifficultyTween* down = TweenOf(hard ? btnNormal : btnHard);
    // OnClickTween runs only when ToUpper returns false, so the chosen button plays one of the two
    // responses.
    if (up != nullptr && !up->ToUpper() && chosen) chosen->OnClickTween();
    if (down != nullptr) down->ToLower();
    gameSettingsDB().Save(gameSettingsGameDifficultyKey, static_cast<int>(hard ? GameDifficulty::HARD : GameDifficulty::NORMAL));
    // The callback captures nothing and looks up the menu and the flow when it runs, so it does
    // not depend on this screen still existing 0.36 seconds later. If either is gone by then, no
    // navigation happens.
    UtilityFunctions::DelayedCall(
        [] {
            MenuController* menu = MenuController::Instance().Get();
            UIFlow* flow = UIFlow::Instance().Get();
            if (menu != nullptr && flow != nullptr && menu->mainMenuScreen.type() != nullptr) {
                flow->GoToScreen(nullptr, menu->mainMenuScreen.type(), false);
            }
        },
        kBackToMenuSeconds);
}

void SelectActScreen::CloseAllToggles() {
    // Destroyed or unassigned panels are skipped, so the list may contain empty entries.
    for (const auto& panel : actPanels) {
        if (BTNSelectActPanel* live = panel.Get()) UtilityFunctions::SetActive(live->toggle.Get(), false);
    }
}

void SelectActScreen::Reflect(engine::Fields<SelectActScreen>& fields) {
    fields.Base<UIScreen>();
    fields.Field("btnBack", &SelectActScreen::btnBack);
    fields.Field("btnNormal", &SelectActScreen::btnNormal);
    fields.Field("btnHard", &SelectActScreen::btnHard);
    fields.Field("actPanels", &SelectActScreen::actPanels);
    fields.Field("panelTemplate", &SelectActScreen::panelTemplate);
    fields.Field("panelsHolder", &SelectActScreen::panelsHolder);
}

}  // namespace gloam
