/*
 * Plays the end-of-act screen as one timed coroutine. Show starts it, hides the parts to be
 * revealed, lights the stars of the old best score and saves a better one; Presentation then reads
 * the session's counts and reveals one part after another. The stars it awards are collected in
 * earned_, whose order decides which locator a star flies to. OnContinue finally rebuilds the
 * menu's screen stack.
 */
#include "game/ui/ActCompletedScreen.h"

#include <fmt/format.h>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/routines/Waits.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/Tween.h"
#include "game/progression/ActManager.h"
#include "game/progression/ActSessionState.h"
#include "game/ui/MenuController.h"
#include "game/ui/UIFlow.h"

namespace gloam {
namespace {

constexpr float kStep = 0.3f;
// Seconds per number while a count runs up: 5 lives lost take 5 * 0.06 = 0.3 s.
constexpr float kCountStep = 0.06f;

void ShowObject(const engine::Ref<PlayableTween>& tween, bool shown) {
    if (PlayableTween* live = tween.Get()) live->gameObject().SetActive(shown);
}

// Activates the object before Play because Show may have switched it off; an unset or destroyed
// tween is skipped.
void Reveal(const engine::Ref<PlayableTween>& tween) {
    PlayableTween* live = tween.Get();
    if (live == nullptr) return;
    live->gameObject().SetActive(true);
    live->Play();
}

void SetText(SerializableInterface<ITextBox>& box, const std::string& text) {
    if (ITextBox* live = box.type()) live->SetText(text);
}

void ShowStar(const engine::Ref<UIActStarAnimated>& star) {
    if (UIActStarAnimated* live = star.Get()) {
        live->gameObject().SetActive(true);
        live->Explode();
    }
}

}  // namespace

void ActCompletedScreen::Show(engine::GameObject*, OnDone) {
    // The routine runs on CoroutineRunner, not on this screen, whose own object is switched on
    // inside Presentation. It begins with a wait, so the hiding below is done before anything is
    // revealed.
    CoroutineRunner::Instance()->StartRoutine(Presentation(engine::Ref<ActCompletedScreen>(this)));
    for (auto* tween : {&heroPortraitTween, &livesLostTabTweens, &questsCompletedTabTweens, &scoreTabTweens,
                        &previousBestGroup, &slashTweens, &btnContinueTween}) {
        ShowObject(*tween, false);
    }
    if (UIActStarAnimated* star = actStar.Get()) star->gameObject().SetActive(false);
    auto act = ActManager::Instance()->currentAct();
    if (act == nullptr) return;
    // Lights the stars of the best score before this run, so it has to precede the update below:
    // with an old best of 2 and a score of 3, two stars light up here and 3 is then stored. Either
    // list may be shorter than the score.
    for (int i = 0; i < act->previousBestScore; ++i) {
        auto index = static_cast<std::size_t>(i);
        if (index < prevBestStarGrayscales.size() && prevBestStarGrayscales[index]) prevBestStarGrayscales[index]->SetEffectFactor(0.0f);
        if (index < prevBestStarImages.size() && prevBestStarImages[index]) prevBestStarImages[index]->SetColor(engine::Color::white());
    }
    if (act->previousBestScore < act->score) {
        act->previousBestScore = act->score;
        ActManager::Instance()->SaveAct(act);
    }
    if (act->config != nullptr) SetText(actHeaderTitle, act->config->title);
}

// The order of calls matters: a star's index in earned_ picks its locator in the flight loop.
void ActCompletedScreen::Earn(const engine::Ref<UIActStarAnimated>& star) {
    ShowStar(star);
    earned_.push_back(star);
}

void ActCompletedScreen::Impact() {
    if (impactShakeCSS == nullptr) return;
    CoroutineRunner::Instance()->StartRoutine(Tween::Shake(engine::Ref<engine::Transform>(&transform()), *impactShakeCSS, false));
}

// Static and holding a Ref, because the screen can be destroyed during a wait. The pointer is
// fetched again after a co_await before the screen is used; a new step needs the same check.
engine::Routine ActCompletedScreen::Presentation(engine::Ref<ActCompletedScreen> self) {
    co_await engine::WaitForSeconds{kStep};
    // The counts are copied to locals, so the session may go away later. With no session all are
    // 0, which leads into both the no-life-lost and the all-quests branches, as 0 == 0.
    ActSessionState* found = ActSessionState::Instance().Get();
    int livesLost = found != nullptr ? found->livesLost : 0;
    int started = found != nullptr ? found->questsStarted() : 0;
    int completed = found != nullptr ? found->questsCompleted() : 0;
    co_await engine::WaitForSeconds{kStep};
    ActCompletedScreen* screen = self.Get();
    if (screen == nullptr) co_return;
    // Starts the list afresh with the act star, which is shown below by ShowStar and not by Earn,
    // so that it is listed once.
    screen->earned_ = {screen->actStar};
    screen->gameObject().SetActive(true);
    if (PlayableTween* stretch = screen->actCompletedStretch.Get()) stretch->Play();
    co_await engine::WaitForSeconds{0.5f};
    if ((screen = self.Get()) == nullptr) co_return;
    ShowStar(screen->actStar);
    co_await engine::WaitForSeconds{0.4f};
    if ((screen = self.Get()) == nullptr) co_return;
    Reveal(screen->slashTweens);
    co_await engine::WaitForSeconds{kStep};
    if ((screen = self.Get()) == nullptr) co_return;
    Reveal(screen->heroPortraitTween);
    SetText(screen->livesLostCountText, "0");
    SetText(screen->questCountText, fmt::format("0/{}", started));
    co_await engine::WaitForSeconds{kStep};
    if ((screen = self.Get()) == nullptr) co_return;
    if (engine::GameObject* panel = screen->livesLostCompletedPanel.Get()) panel->SetActive(livesLost == 0);
    Reveal(screen->livesLostTabTweens);
    co_await engine::WaitForSeconds{kStep};
    if ((screen = self.Get()) == nullptr) co_return;
    if (engine::GameObject* panel = screen->questsCompletedPanel.Get()) panel->SetActive(completed == started);
    Reveal(screen->questsCompletedTabTweens);
    co_await engine::WaitForSeconds{kStep};
    if ((screen = self.Get()) == nullptr) co_return;
    Reveal(screen->scoreTabTweens);
    // No loss earns the star at once. Otherwise the number runs up from 1, so 3 lives lost show 1,
    // 2, 3, and the tab with the requirement follows.
    if (livesLost == 0) {
        screen->Earn(screen->livesStar);
        co_await engine::WaitForSeconds{kStep};
    } else {
        for (int n = 1; n <= livesLost; ++n) {
            if ((screen = self.Get()) == nullptr) co_return;
            SetText(screen->livesLostCountText, std::to_string(n));
            co_await engine::WaitForSeconds{kCountStep};
        }
        if ((screen = self.Get()) == nullptr) co_return;
        Reveal(screen->livesRequiredTabTween);
        co_await engine::WaitForSeconds{kStep};
    }
    for (int n = 1; n <= completed; ++n) {
        if ((screen = self.Get()) == nullptr) co_return;
        SetText(screen->questCountText, fmt::format("{}/{}", n, started));
        co_await engine::WaitForSeconds{kCountStep};
    }
    if ((screen = self.Get()) == nullptr) co_return;
    if (completed == started) {
        screen->Earn(screen->questsStar);
    } else {
        SetText(screen->questsRequiredCount, fmt::format("required {}/{}", started, started));
        Reveal(screen->questsRequiredTabTween);
    }
    co_await engine::WaitForSeconds{1.0f};
    // A destroyed screen gives a count of 0, which skips the flight; the check after the next wait
    // then ends the routine.
    std::size_t count = (screen = self.Get()) != nullptr ? screen->earned_.size() : 0;
    for (std::size_t k = 0; k < count; ++k) {
        if ((screen = self.Get()) == nullptr) co_return;
        UIActStarAnimated* star = screen->earned_[k].Get();
        // Slots are matched by index in earned_: if the lives star was missed, the quests star is
        // second and takes locator 1, leaving no gap. A star past the end of the list gets an
        // empty slot.
        engine::Ref<engine::Transform> slot = k < screen->scoreStarLocators.size() ? screen->scoreStarLocators[k] : nullptr;
        if (star != nullptr) {
            engine::Ref<UIActStarAnimated> flying(star);
            // The callback captures Refs because the star or the screen may be gone by the
            // landing. The star explodes even without the screen, but the shake needs it.
            star->FlyToward(slot, [self, flying] {
                UIActStarAnimated* landed = flying.Get();
                if (landed == nullptr) return;
                landed->Explode();
                if (ShinyElement* shine = landed->shinyStar.Get()) shine->canShineRandomly = true;
                if (ActCompletedScreen* owner = self.Get()) owner->Impact();
            });
        }
        co_await engine::WaitForSeconds{kStep};
    }
    co_await engine::WaitForSeconds{2.0f};
    if ((screen = self.Get()) == nullptr) co_return;
    Reveal(screen->previousBestGroup);
    co_await engine::WaitForSeconds{kStep};
    if ((screen = self.Get()) == nullptr) co_return;
    if (engine::Button* button = screen->btnContinue.Get()) {
        button->gameObject().SetActive(true);
        engine::EventSystem::Current().SetSelectedGameObject(&button->gameObject());
        button->onClick.Add([self] {
            if (ActCompletedScreen* owner = self.Get()) owner->OnContinue();
        });
    }
    Reveal(screen->btnContinueTween);
}

// Lays the destination screens on an emptied stack, puts this screen on top of them and closes it,
// so that what lies beneath comes next: the act selection after an unlock, otherwise the main
// menu. Without the menu or the flow nothing happens.
void ActCompletedScreen::OnContinue() {
    MenuController* menu = MenuController::Instance().Get();
    UIFlow* flow = UIFlow::Instance().Get();
    if (menu == nullptr || flow == nullptr) return;
    engine::GameObject* source = btnContinue ? &btnContinue->gameObject() : nullptr;
    // Read once, so that the pushes and the timing of the portal agree. After an unlock the portal
    // plays before the stack changes, otherwise after the close; it plays once either way.
    bool unlocked = !ActManager::Instance()->pendingUnlockedActs.empty();
    if (unlocked) menu->PlayPortal();
    flow->ClearScreenStack();
    flow->Push(menu->mainMenuScreen.type(), false);
    if (unlocked) {
        flow->Push(menu->selectModeScreen.type(), false);
        flow->Push(menu->selectActScreen.type(), false);
    }
    flow->Push(this, false);
    flow->CloseActiveScreen(source);
    if (!unlocked) menu->PlayPortal();
}

// The strings are the names the fields go by in reflection. earned_ is left out because
// Presentation fills it at run time.
void ActCompletedScreen::Reflect(engine::Fields<ActCompletedScreen>& fields) {
    fields.Base<UIScreen>();
    fields.Field("slashTweens", &ActCompletedScreen::slashTweens);
    fields.Field("heroPortraitTween", &ActCompletedScreen::heroPortraitTween);
    fields.Field("livesLostTabTweens", &ActCompletedScreen::livesLostTabTweens);
    fields.Field("livesRequiredTabTween", &ActCompletedScreen::livesRequiredTabTween);
    fields.Field("questsCompletedTabTweens", &ActCompletedScreen::questsCompletedTabTweens);
    fields.Field("questsRequiredTabTween", &ActCompletedScreen::questsRequiredTabTween);
    fields.Field("scoreTabTweens", &ActCompletedScreen::scoreTabTweens);
    fields.Field("previousBestGroup", &ActCompletedScreen::previousBestGroup);
    fields.Field("actCompletedStretch", &ActCompletedScreen::actCompletedStretch);
    fields.Field("btnContinueTween", &ActCompletedScreen::btnContinueTween);
    fields.Field("btnContinue", &ActCompletedScreen::btnContinue);
    fields.Field("actHeaderTitle", &ActCompletedScreen::actHeaderTitle);
    fields.Field("actStar", &ActCompletedScreen::actStar);
    fields.Field("livesStar", &ActCompletedScreen::livesStar);
    fields.Field("questsStar", &ActCompletedScreen::questsStar);
    fields.Field("livesLostCompletedPanel", &ActCompletedScreen::livesLostCompletedPanel);
    fields.Field("questsCompletedPanel", &ActCompletedScreen::questsCompletedPanel);
    fields.Field("livesLostCountText", &ActCompletedScreen::livesLostCountText);
    fields.Field("questCountText", &ActCompletedScreen::questCountText);
    fields.Field("questsRequiredCount", &ActCompletedScreen::questsRequiredCount);
    fields.Field("scoreStarLocators", &ActCompletedScreen::scoreStarLocators);
    fields.Field("impactShakeCSS", &ActCompletedScreen::impactShakeCSS);
    fields.Field("prevBestStarGrayscales", &ActCompletedScreen::prevBestStarGrayscales);
    fields.Field("prevBestStarImages", &ActCompletedScreen::prevBestStarImages);
}

}  // namespace gloam
