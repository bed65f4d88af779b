/*
 * Wires the main menu's buttons and starts levels from them. Init adds the click handlers and, in
 * the PC menu, may reveal Continue. Play and Continue each leave a flag in SaveSystem for the next
 * scene and then ask LevelLoader for that scene.
 */
#include "game/ui/MainMenuScreen.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Navigation.h"
#include "game/levels/LevelLoader.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/ActManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/UIFlow.h"

namespace gloam {

void MainMenuScreen::Init() {
    // Once per visit: a second Init would run Play twice a click.
    if (initialized_) return;
    initialized_ = true;
    if (engine::Button* button = btnContinue.Get()) button->onClick.Add([this] { ContinueGame(); });
    if (engine::Button* button = btnPlay.Get()) button->onClick.Add([this] { PlayGame(); });
    if (engine::Button* button = btnSelectMode.Get()) {
        engine::Ref<engine::Button> source(button);
        // The menu and flow are looked up at the click, not at Init, and a click does nothing if
        // either or the target screen is absent.
        button->onClick.Add([source] {
            MenuController* menu = MenuController::Instance().Get();
            UIFlow* flow = UIFlow::Instance().Get();
            engine::Button* live = source.Get();
            if (menu == nullptr || flow == nullptr || menu->selectModeScreen.type() == nullptr) return;
            flow->GoToScreen(live != nullptr ? &live->gameObject() : nullptr, menu->selectModeScreen.type(), false);
        });
    }
    // Outside the PC menu Continue is not revealed here; MenuController opens a separate screen
    // for a game in progress on mobile.
    if (!LevelLoader::isInMainMenuPC()) return;
    bool continueData = SaveSystem::hasContinueData();
    bool updated = SaveSystem::isNewVersionInstalled();
    // Continue data is not offered when a new version has been installed.
    if (continueData && !updated) OfferContinue();
}

void MainMenuScreen::OfferContinue() {
    engine::Button* button = btnContinue.Get();
    if (button == nullptr) return;
    button->gameObject().SetActive(true);
    // MenuController calls Init before it first goes to this screen, so the tween is already at
    // the front of the list by then.
    if (auto* tween = button->gameObject().GetComponent<PlayableTween>()) tweens.insert(tweens.begin(), engine::Ref<PlayableTween>(tween));
    // Explicit links fit the revealed button into the vertical order Heroes, Town, Continue, Play.
    // Town's downward link has to change with it, or moving down from Town would not lead to
    // Continue. Left and right lead nowhere on both buttons.
    button->navigation.mode = engine::Navigation::Mode::Explicit;
    button->navigation.selectOnUp = engine::Ref<engine::Selectable>(btnTown.Get());
    button->navigation.selectOnDown = engine::Ref<engine::Selectable>(btnPlay.Get());
    button->navigation.selectOnLeft = nullptr;
    button->navigation.selectOnRight = nullptr;
    if (engine::Button* town = btnTown.Get()) {
        town->navigation.mode = engine::Navigation::Mode::Explicit;
        town->navigation.selectOnUp = engine::Ref<engine::Selectable>(btnHeroes.Get());
        town->navigation.selectOnDown = engine::Ref<engine::Selectable>(button);
        town->navigation.selectOnLeft = nullptr;
        town->navigation.selectOnRight = nullptr;
    }
}

void MainMenuScreen::PlayGame() {
    auto act = ActManager::Instance()->currentAct();
    LevelLoader* loader = LevelLoader::Instance().Get();
    // Everything is checked before the flag is set, so a refused click leaves no flag behind for a
    // later load.
    if (act == nullptr || act->config == nullptr || act->config->levels.empty() || loader == nullptr) return;
    SaveSystem::SetSetStartingLives(true);
    loader->LoadSpecificScene(act->config->levels.front().sceneBuildIndex, true);
}

void MainMenuScreen::ContinueGame() {
    LevelLoader* loader = LevelLoader::Instance().Get();
    if (loader == nullptr || !SaveSystem::hasContinueData()) return;
    // Set before the load, so that the flag is in place when the next scene starts.
    SaveSystem::SetLoadLastCheckpointOnNextStart(true);
    loader->LoadSpecificScene(SaveSystem::continueSceneIndex(), true);
}

void MainMenuScreen::Reflect(engine::Fields<MainMenuScreen>& fields) {
    fields.Base<UIScreen>();
    fields.Field("btnContinue", &MainMenuScreen::btnContinue);
    fields.Field("btnPlay", &MainMenuScreen::btnPlay);
    fields.Field("btnSelectMode", &MainMenuScreen::btnSelectMode);
    fields.Field("btnHeroes", &MainMenuScreen::btnHeroes);
    fields.Field("btnTown", &MainMenuScreen::btnTown);
}

}  // namespace gloam
