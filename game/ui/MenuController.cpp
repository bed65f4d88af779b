/*
 * Runs the main menu scene from its opening to the first screen. Start launches one routine that
 * resets time, prepares the screens and then either shows the act-completed screen and stops, or
 * shows the title, whose callback leads to the main menu. After that, each screen shown through
 * UIFlow reports to OnScreenShowed, which keeps the backdrop in step.
 */
#include "game/ui/MenuController.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "game/foundation/AudioSettings.h"
#include "game/levels/LevelLoader.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/ActManager.h"
#include "game/ui/IInitializable.h"
#include "game/ui/QualitySettingsManager.h"
#include "game/ui/UIFlow.h"

namespace gloam {
namespace {

constexpr int kMenuFrameRate = 60;

// A screen with no object, or with no IInitializable on it, is skipped.
void InitOn(SerializableInterface<IScreen>& screen) {
    engine::GameObject* object = screen.gameObject.Get();
    if (object == nullptr) return;
    if (auto* initializable = object->GetComponent<IInitializable>()) initializable->Init();
}

}  // namespace

void MenuController::Start() { StartRoutine(StartUpRoutine()); }

engine::Routine MenuController::StartUpRoutine() {
    engine::Time::SetTargetFrameRate(kMenuFrameRate);
    // A level left while paused may have stopped the time scale, and the scaled waits below would
    // then never end.
    engine::Time::SetTimeScale(1.0f);
    if (SaveSystem::firstTimeUser()) SaveSystem::SetFirstTimeUser(false);
    if (QualitySettingsManager* quality = QualitySettingsManager::Instance().Get()) quality->ApplyMainMenuPreset();
    if (PlayableTween* tween = zapCurrencyTween.Get()) tween->Play();
    if (PlayableTween* tween = gemCurrencyTween.Get()) tween->Play();
    if (UIFlow* flow = UIFlow::Instance().Get()) {
        engine::Ref<MenuController> self(this);
        // Added before the first GoToScreen, so the backdrop follows from the first screen on. The
        // Ref covers a flow that outlives this menu.
        flow->onScreenShowed.Add([self](IScreen* screen) {
            if (MenuController* menu = self.Get()) menu->OnScreenShowed(screen);
        });
    }
    AudioSettings* audio = AudioSettings::Instance().Get();
    if (audio != nullptr && !audio->MusicOn()) {
        if (engine::AudioSource* music = menuMusicSource.Get()) music->Stop();
    }
    // Both must be initialised before they are shown; the main menu sets up its buttons there.
    InitOn(selectActScreen);
    InitOn(mainMenuScreen);
    co_await engine::WaitForSeconds{kOpeningSeconds};
    auto act = ActManager::Instance()->currentAct();
    if (act != nullptr && act->completedActInPreviousRun) {
        // Cleared and saved before the screen opens, so the completion is announced only once.
        act->completedActInPreviousRun = false;
        ActManager::Instance()->SaveAct(act);
        UIFlow* flow = UIFlow::Instance().Get();
        if (flow != nullptr && actCompletedScreen.type() != nullptr) flow->GoToScreen(nullptr, actCompletedScreen.type(), false);
        // This visit ends here: neither the title nor the portal is played.
        co_return;
    }
    if (IScreen* title = mainMenuBackgroundScreen.type()) {
        engine::Ref<MenuController> self(this);
        title->Show(nullptr, [self] {
            if (MenuController* menu = self.Get()) menu->OnTitleShown();
        });
    } else {
        // With no title configured, the main menu opens directly.
        OnTitleShown();
    }
    // Counted from the return of Show, whether or not the title's callback has run yet.
    co_await engine::WaitForSeconds{kPortalAfterTitleSeconds};
    PlayPortal();
}

void MenuController::OnTitleShown() {
    UIFlow* flow = UIFlow::Instance().Get();
    if (flow == nullptr) return;
    if (IScreen* menu = mainMenuScreen.type()) flow->GoToScreen(nullptr, menu, false);
    bool continueData = SaveSystem::hasContinueData();
    bool updated = SaveSystem::isNewVersionInstalled();
    // On mobile an unfinished game is offered as a screen of its own, opened after the main menu.
    // The data conditions match those for the Continue button in MainMenuScreen.
    if (continueData && !updated && LevelLoader::isInMainMenuMobile() && gameInProgressScreen.type() != nullptr) {
        flow->GoToScreen(nullptr, gameInProgressScreen.type(), true);
    }
}

void MenuController::PlayPortal() {
    PlayableTween* portal = portalTween.Get();
    if (portal == nullptr) return;
    portal->gameObject().SetActive(true);
    portal->Play();
}

// Plays the backdrop only when the view changes between the main menu and other screens. Going
// from the main menu to two other screens in turn plays it once, and coming back reverses it once.
// A null screen counts as not being the main menu.
void MenuController::OnScreenShowed(IScreen* screen) {
    // The game-in-progress screen leaves the backdrop as it is.
    if (screen != nullptr && screen == gameInProgressScreen.type()) return;
    bool mainMenu = screen != nullptr && screen == mainMenuScreen.type();
    PlayableTween* backdrop = backgroundTween.Get();
    if (!mainMenu && !showingBlueBackground_) {
        if (backdrop != nullptr) backdrop->Play();
        showingBlueBackground_ = true;
    } else if (mainMenu && showingBlueBackground_) {
        if (backdrop != nullptr) backdrop->PlayReverse();
        showingBlueBackground_ = false;
    }
}

void MenuController::Reflect(engine::Fields<MenuController>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("mainMenuBackgroundScreen", &MenuController::mainMenuBackgroundScreen);
    fields.Field("mainMenuScreen", &MenuController::mainMenuScreen);
    fields.Field("selectModeScreen", &MenuController::selectModeScreen);
    fields.Field("selectActScreen", &MenuController::selectActScreen);
    fields.Field("actCompletedScreen", &MenuController::actCompletedScreen);
    fields.Field("gameInProgressScreen", &MenuController::gameInProgressScreen);
    fields.Field("zapCurrencyTween", &MenuController::zapCurrencyTween);
    fields.Field("gemCurrencyTween", &MenuController::gemCurrencyTween);
    fields.Field("backgroundTween", &MenuController::backgroundTween);
    fields.Field("portalTween", &MenuController::portalTween);
    fields.Field("menuMusicSource", &MenuController::menuMusicSource);
}

}  // namespace gloam
