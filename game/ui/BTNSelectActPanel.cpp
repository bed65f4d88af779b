/*
 * Shows one act as locked or open from the state the act manager holds, and selects the act on a
 * click. Start reads that state once: an open act is wired for clicks right away, while one whose
 * unlock is still pending is first drawn locked and handed to UnlockAnimation, which opens it step
 * by step. ShowLocked changes the look and the button's lock, WireSelection adds the click, and
 * unlocked_ follows only when the whole sequence is through.
 */
#include "game/ui/BTNSelectActPanel.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/Tween.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/progression/ActManager.h"
#include "game/ui/MainMenuBackgroundMobile.h"
#include "game/ui/MenuController.h"
#include "game/ui/PosterLoader.h"
#include "game/ui/SelectActScreen.h"

namespace gloam {
namespace {

constexpr float kUnlockedShownSeconds = 0.06f;

float Duration(const std::shared_ptr<ShakeCSS>& css) { return css != nullptr ? css->duration.amount() : 0.0f; }

// A missing flash or css gives 0, so the sequence moves on without a flash to wait for.
float FlashSeconds(const engine::Ref<PlayableTween>& flash) {
    PlayableTween* tween = flash.Get();
    return tween != nullptr && tween->css != nullptr ? tween->css->duration.amount() : 0.0f;
}

}  // namespace

std::string BTNSelectActPanel::LockText() const {
    // The fallback covers both a panel without an act and an act that names no requirement.
    if (actConfig == nullptr || actConfig->unlockRequirement == nullptr) return kComingSoon;
    return actConfig->unlockRequirement->description();
}

void BTNSelectActPanel::Start() {
    if (actConfig == nullptr) return;
    auto act = ActManager::Instance()->FindAct(actConfig->key);
    // A pending unlock still counts as locked here, so that the animation has a locked panel to
    // open. An act the manager does not know is locked too.
    unlocked_ = act != nullptr && act->unlocked && !act->unlockPending;
    if (ITextBox* title = actTitleText.type()) title->SetText(actConfig->title);
    ShowLocked(!unlocked_);
    if (unlocked_) WireSelection();
    if (act == nullptr || !act->unlockPending) return;
    // Cleared and saved before the animation starts. If the panel goes away halfway, the next
    // Start finds the act simply unlocked and does not play the sequence again.
    act->unlockPending = false;
    ActManager::Instance()->SaveAct(act);
    // The routine runs on the shared runner and can outlive the panel, so it gets a Ref instead of
    // a bare pointer.
    CoroutineRunner::Instance()->StartRoutine(UnlockAnimation(engine::Ref<BTNSelectActPanel>(this), kUnlockDelaySeconds));
}

// Sets the look and the button's lock together, but leaves unlocked_ and the click listener to the
// callers. The requirement text is written only when locking, as its label is hidden otherwise.
void BTNSelectActPanel::ShowLocked(bool locked) {
    if (GrayscaleGroup* group = grayscaleGroup.Get()) group->SetGrayscale(locked ? 1.0f : 0.0f);
    if (UIButton* live = button.Get()) live->locked = locked;
    UtilityFunctions::SetActive(comingSoonLabel.Get(), locked);
    if (ITextBox* text = comingSoonMultitext.type(); text != nullptr && locked) text->SetText(LockText());
    UtilityFunctions::SetActive(starCounter.Get(), !locked);
    if (engine::Image* lock = iconLock.Get()) lock->gameObject().SetActive(locked);
}

void BTNSelectActPanel::WireSelection() {
    UIButton* live = button.Get();
    // Both Start and UnlockAnimation come here; a second listener would run Select twice per
    // click. With no button the mark stays false, so a later call can still wire it.
    if (live == nullptr || wired_) return;
    wired_ = true;
    live->onClick.Add([this] { Select(); });
}

void BTNSelectActPanel::Select() {
    // Closing comes before switching on this panel's own toggle; the other way round it could be
    // switched off again.
    if (SelectActScreen* screen = selectActScreen.Get()) screen->CloseAllToggles();
    UtilityFunctions::SetActive(toggle.Get(), true);
    // The act is selected before the background reloads, so that a reload that reads the selection
    // finds the new act.
    ActManager::Instance()->SelectAct(actConfig);
    MenuController* menu = MenuController::Instance().Get();
    engine::GameObject* title = menu != nullptr ? menu->mainMenuBackgroundScreen.gameObject.Get() : nullptr;
    if (auto* mobile = title != nullptr ? title->GetComponent<MainMenuBackgroundMobile>() : nullptr) mobile->ReloadBackground(nullptr);
}

void BTNSelectActPanel::LoadCover() {
    PosterLoader::Load(coverImage, actConfig != nullptr ? actConfig->coverIcon.path : std::string(), nullptr);
}

// Plays shake, flash, reveal and shine in turn. The panel may be destroyed during any wait, so the
// pointer is fetched again after each one and the routine ends when it is gone.
engine::Routine BTNSelectActPanel::UnlockAnimation(engine::Ref<BTNSelectActPanel> self, float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    BTNSelectActPanel* panel = self.Get();
    if (panel == nullptr) co_return;
    UtilityFunctions::SetActive(panel->unlockContainer.Get(), true);
    if (panel->unlockShakeTransform && panel->unlockShakeCSS != nullptr) {
        CoroutineRunner::Instance()->StartRoutine(Tween::Shake(panel->unlockShakeTransform, *panel->unlockShakeCSS, false));
    }
    // The shake runs as a routine of its own and is not awaited: with a shake of 1 second the
    // flash starts at 0.7, over its last 0.3 seconds.
    co_await engine::WaitForSeconds{0.7f * Duration(panel->unlockShakeCSS)};
    if ((panel = self.Get()) == nullptr) co_return;
    if (PlayableTween* flash = panel->unlockFlash.Get()) flash->Play();
    co_await engine::WaitForSeconds{FlashSeconds(panel->unlockFlash)};
    if ((panel = self.Get()) == nullptr) co_return;
    // The look changes once the flash has had its full duration, so the flash covers the switch
    // from grey to colour.
    panel->ShowLocked(false);
    // ShowLocked has just freed the button; it is locked again because the click is not wired
    // until the end of the sequence.
    if (UIButton* live = panel->button.Get()) live->locked = true;
    if (engine::ParticleSystem* particles = panel->unlockParticles.Get()) particles->Play();
    co_await engine::WaitForSeconds{kUnlockedShownSeconds};
    if ((panel = self.Get()) == nullptr) co_return;
    if (PlayableTween* flash = panel->unlockFlash.Get()) flash->PlayReverse();
    co_await engine::WaitForSeconds{FlashSeconds(panel->unlockFlash)};
    if ((panel = self.Get()) == nullptr) co_return;
    if (ShinyElement* shine = panel->unlockShine.Get()) shine->Shine();
    if (UIButton* live = panel->button.Get()) live->locked = false;
    // Set at the very end, so unlocked() stays false throughout the animation.
    panel->unlocked_ = true;
    panel->WireSelection();
}

void BTNSelectActPanel::Reflect(engine::Fields<BTNSelectActPanel>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("actConfig", &BTNSelectActPanel::actConfig);
    fields.Field("button", &BTNSelectActPanel::button);
    fields.Field("selectActScreen", &BTNSelectActPanel::selectActScreen);
    fields.Field("coverImage", &BTNSelectActPanel::coverImage);
    fields.Field("grayscaleGroup", &BTNSelectActPanel::grayscaleGroup);
    fields.Field("actTitleText", &BTNSelectActPanel::actTitleText);
    fields.Field("iconLock", &BTNSelectActPanel::iconLock);
    fields.Field("comingSoonLabel", &BTNSelectActPanel::comingSoonLabel);
    fields.Field("comingSoonMultitext", &BTNSelectActPanel::comingSoonMultitext);
    fields.Field("starCounter", &BTNSelectActPanel::starCounter);
    fields.Field("unlockShakeTransform", &BTNSelectActPanel::unlockShakeTransform);
    fields.Field("unlockShakeCSS", &BTNSelectActPanel::unlockShakeCSS);
    fields.Field("unlockContainer", &BTNSelectActPanel::unlockContainer);
    fields.Field("unlockFlash", &BTNSelectActPanel::unlockFlash);
    fields.Field("unlockShine", &BTNSelectActPanel::unlockShine);
    fields.Field("unlockParticles", &BTNSelectActPanel::unlockParticles);
    fields.Field("toggle", &BTNSelectActPanel::toggle);
}

}  // namespace gloam
