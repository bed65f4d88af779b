/*
 * Runs the defeat screen, which either retries the level by itself or offers Give Up and Continue.
 * Show picks the path from the lives held before this loss, starts the delayed steps, and leaves
 * the base screen's Show to the poster's load callback. The life is then taken and saved without
 * waiting for any of these. Delayed steps that touch the screen or its icons hold Refs, because
 * either may be gone when they run.
 */
#include "game/ui/GameOverMenu.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/Tween.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelLoader.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/PlayerState.h"
#include "game/ui/PosterLoader.h"
#include "game/ui/UIFlow.h"

namespace gloam {
namespace {

// Together these put the shake at 1.25 s, the start of the greying at 1.5 s and its end at about
// 1.9 s.
constexpr float kLifeShakeAfterSeconds = 1.25f;
constexpr float kLifeGreyAfterShakeSeconds = 0.25f;
constexpr float kLifeGreySeconds = 0.4f;

engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) {
    engine::Button* live = button.Get();
    return live != nullptr ? &live->gameObject() : nullptr;
}

}  // namespace

// The listeners are added here rather than in Show, so showing the menu again does not stack a
// second set.
void GameOverMenu::Start() {
    if (engine::Button* button = btnContinue.Get()) button->onClick.Add([this] { OnBTNContinueTap(); });
    if (engine::Button* button = btnGiveUp.Get()) button->onClick.Add([this] { OnBTNGiveUpTap(); });
}

void GameOverMenu::Show(engine::GameObject* source, OnDone onDone) {
    PlayerState* state = PlayerState::Instance().Get();
    LevelController* level = LevelController::Instance().Get();
    // This count still includes the life being lost; the choice of path and the icons below both
    // depend on that, so the removal comes later. A missing player state counts as 0.
    int lives = state != nullptr ? state->Lives.amount : 0;
    bool reviveAvailable = level != nullptr && level->reviveAvailable;
    // Both looks are switched off first, so nothing remains from an earlier show that took the
    // other path.
    UtilityFunctions::SetActive(defeatedBackground.Get(), false);
    UtilityFunctions::SetActive(gameOverSlash.Get(), false);
    UtilityFunctions::SetActive(ObjectOf(btnContinue), false);
    UtilityFunctions::SetActive(ObjectOf(btnGiveUp), false);
    // With 2 lives one is left after the loss, so the level is retried; with 1, or when no revive
    // is available, the game is over.
    if (lives > 1 && reviveAvailable) {
        UtilityFunctions::SetActive(defeatedBackground.Get(), true);
        UtilityFunctions::SetActive(actProgressBar ? &actProgressBar->gameObject() : nullptr, false);
        tweens = defeatedTweens;
        ScheduleRetry();
    } else {
        UtilityFunctions::SetActive(gameOverSlash.Get(), true);
        tweens = gameOverTweens;
        ScheduleReveal(btnGiveUp, kGiveUpRevealSeconds);
        ScheduleReveal(btnContinue, kContinueRevealSeconds);
    }
    engine::Ref<GameOverMenu> self(this);
    engine::Ref<engine::GameObject> from(source);
    // The base Show waits for the poster's callback. The menu and source are held as Refs for that
    // time, and if the menu is gone by then, nothing is shown and onDone is not called from here.
    // The lambda is mutable so that onDone can be moved out of it.
    PosterLoader::Load(defeatedPosterImage, PosterLoader::RandomPath(defeatedPostersPaths),
                       [self, from, onDone = std::move(onDone)]() mutable {
                           if (GameOverMenu* menu = self.Get()) menu->UIScreen::Show(from.Get(), std::move(onDone));
                       });
    ColourLifeIcons(lives);
    // Only the icons there are can show the loss: more lives than icons change nothing on screen.
    if (lives >= 1 && static_cast<std::size_t>(lives) <= lifeIcons.size()) {
        // The last coloured icon is the one to lose: with 2 lives that is index 1. The check above
        // keeps lives - 1 from going below zero or past the end of the list.
        CoroutineRunner::Instance()->StartRoutine(LifeLossRoutine(lifeIcons[static_cast<std::size_t>(lives - 1)], lifeIconShakeCSS));
    }
    if (state != nullptr) {
        // Taken only after the old count has been used, and saved at once, so the loss does not
        // depend on the retry or on a button press.
        state->Lives.Remove(1);
        state->Lives.Save();
    }
    if (ActProgressTracker* tracker = actProgressBar.Get()) tracker->InitBar();
}

void GameOverMenu::ScheduleRetry() {
    // The retry needs no tap. The call captures nothing from the menu, and it restores the player
    // and sets the checkpoint flag before the reload that relies on them.
    UtilityFunctions::DelayedCall(
        [] {
            if (SaveSystem* saves = SaveSystem::Instance().Get()) saves->RestorePlayerHealthAndEnergyToFull();
            SaveSystem::SetLoadLastCheckpointOnNextStart(true);
            if (LevelLoader* loader = LevelLoader::Instance().Get()) loader->ReloadLevel(false);
        },
        engine::WaitForSecondsRealtime{kRetrySeconds});
}

// Shows one button after a real-time delay; if the menu or the button has gone by then, nothing
// happens.
void GameOverMenu::ScheduleReveal(engine::Ref<engine::Button> button, float seconds) {
    engine::Ref<GameOverMenu> self(this);
    UtilityFunctions::DelayedCall(
        [self, button] {
            GameOverMenu* menu = self.Get();
            engine::Button* live = button.Get();
            if (menu == nullptr || live == nullptr) return;
            live->gameObject().SetActive(true);
            // Keyboard and gamepad players get the screen's chosen button once it is there.
            if (menu->defaultSelected.Get() == &live->gameObject()) {
                engine::EventSystem::Current().SetSelectedGameObject(&live->gameObject());
            }
            if (auto* tween = live->gameObject().GetComponent<PlayableTween>()) {
                tween->Play();
                // Show assigns tweens afresh each time, so entries added here do not pile up from
                // one show to the next.
                menu->tweens.emplace_back(tween);
            }
        },
        engine::WaitForSecondsRealtime{seconds});
}

void GameOverMenu::ColourLifeIcons(int lives) {
    for (std::size_t i = 0; i < lifeIcons.size(); ++i) {
        // Icon i needs i + 1 lives to keep its colour: with 2 lives, icons 0 and 1 are coloured
        // and icon 2 is grey. The icon about to be lost therefore starts coloured, and
        // LifeLossRoutine greys it.
        if (GrayscaleGroup* icon = lifeIcons[i].Get()) icon->SetGrayscale(lives < static_cast<int>(i) + 1 ? 1.0f : 0.0f);
    }
}

// Both arguments are taken by value, so the routine keeps its own Ref and its share of the shake
// style through the waits.
engine::Routine GameOverMenu::LifeLossRoutine(engine::Ref<GrayscaleGroup> icon, std::shared_ptr<ShakeCSS> shake) {
    co_await engine::WaitForSecondsRealtime{kLifeShakeAfterSeconds};
    GrayscaleGroup* live = icon.Get();
    if (live == nullptr) co_return;
    if (shake != nullptr) {
        // The shake runs as a routine of its own, so the next wait counts from its start, not its
        // end.
        CoroutineRunner::Instance()->StartRoutine(
            Tween::Shake(engine::Ref<engine::Transform>(live->transform()), *shake, false));
    }
    co_await engine::WaitForSecondsRealtime{kLifeGreyAfterShakeSeconds};
    float elapsed = 0.0f;
    while (elapsed <= kLifeGreySeconds) {
        // The grey amount rises in a straight line, for example 0.5 after 0.2 s.
        if (GrayscaleGroup* group = icon.Get()) group->SetGrayscale(elapsed / kLifeGreySeconds);
        co_await engine::NextFrame{};
        // Unscaled time matches the real-time waits above, so the fade goes on even when game time
        // is slowed or stopped.
        elapsed += engine::Time::unscaledDeltaTime();
    }
    // The last frame in the loop may stop short, say at 0.39 s and 0.975, so full grey is set
    // here.
    if (GrayscaleGroup* group = icon.Get()) group->SetGrayscale(1.0f);
}

void GameOverMenu::OnBTNContinueTap() {
    PlayerState* state = PlayerState::Instance().Get();
    LevelController* level = LevelController::Instance().Get();
    if (state != nullptr && level != nullptr && level->settings != nullptr && level->settings->continueGives3Lives) {
        state->Lives.Add(3);
    }
    if (SaveSystem* saves = SaveSystem::Instance().Get()) saves->RestorePlayerHealthAndEnergyToFull();
    if (state != nullptr) {
        state->Lives.Set(3);
        state->Lives.Save();
    }
    // Continue goes back to the starting checkpoint, unlike the automatic retry, which uses the
    // last one. The flag has to be set before ReloadLevel.
    SaveSystem::SetLoadStartingCheckpointOnNextStart(true);
    if (UIFlow* flow = UIFlow::Instance().Get()) flow->CloseActiveScreen(ObjectOf(btnContinue));
    if (LevelLoader* loader = LevelLoader::Instance().Get()) loader->ReloadLevel(true);
}

void GameOverMenu::OnBTNGiveUpTap() {
    // The continue data is cleared before the main menu is loaded, so the run is already given up
    // when that menu starts.
    SaveSystem::ClearContinueData();
    if (UIFlow* flow = UIFlow::Instance().Get()) flow->CloseActiveScreen(ObjectOf(btnGiveUp));
    if (LevelLoader* loader = LevelLoader::Instance().Get()) loader->LoadMainMenu();
}

void GameOverMenu::Reflect(engine::Fields<GameOverMenu>& fields) {
    fields.Base<UIScreen>();
    fields.Field("defeatedPosterImage", &GameOverMenu::defeatedPosterImage);
    fields.Field("defeatedPostersPaths", &GameOverMenu::defeatedPostersPaths);
    fields.Field("defeatedBackground", &GameOverMenu::defeatedBackground);
    fields.Field("gameOverSlash", &GameOverMenu::gameOverSlash);
    fields.Field("btnContinue", &GameOverMenu::btnContinue);
    fields.Field("btnGiveUp", &GameOverMenu::btnGiveUp);
    fields.Field("lifeIcons", &GameOverMenu::lifeIcons);
    fields.Field("lifeIconShakeCSS", &GameOverMenu::lifeIconShakeCSS);
    fields.Field("actProgressBar", &GameOverMenu::actProgressBar);
    // These two lists are the sources Show copies into tweens, so the working list itself is not
    // registered here.
    fields.Field("defeatedTweens", &GameOverMenu::defeatedTweens);
    fields.Field("gameOverTweens", &GameOverMenu::gameOverTweens);
}

}  // namespace gloam
