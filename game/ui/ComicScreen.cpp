/*
 * Plays a comic from loading to closing. Open stores the comic's path and duration on the level's
 * screen and sends it through UIFlow; Show then starts ComicRoutine and picks the hint for the
 * controls in use. The routine loads and places the template, waits out the intro, counts the
 * display time, plays the hide animation and calls Close. It runs on the shared CoroutineRunner,
 * so it looks the screen up again after each wait and ends if the screen is gone.
 */
#include "game/ui/ComicScreen.h"

#include <fmt/format.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/Resources.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/AnimatorHashCache.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/GRLogger.h"
#include "game/input/InputManager.h"
#include "game/levels/LevelController.h"
#include "game/ui/AspectFixer.h"
#include "game/ui/LevelHUDController.h"
#include "game/ui/UIFlow.h"

namespace gloam {
namespace {

// Reads as not held when there is no input manager or player input, so the comic then runs at
// normal speed.
bool SpeedUpHeld() {
    InputManager* manager = InputManager::Instance().Get();
    if (manager == nullptr || manager->playerInput == nullptr) return false;
    return manager->playerInput->UI().ComicSpeedUp().IsPressed();
}

}  // namespace

bool ComicScreen::Open(const std::string& comicId, float duration) {
    LevelHUDController* hud = LevelHUDController::Instance().Get();
    engine::GameObject* object = hud != nullptr ? hud->comicScreen.gameObject.Get() : nullptr;
    auto* screen = object != nullptr ? object->GetComponent<ComicScreen>() : nullptr;
    UIFlow* flow = UIFlow::Instance().Get();
    if (screen == nullptr || flow == nullptr) {
        GRLogger::Warning(fmt::format("No comic screen in this level to play '{}'", comicId));
        return false;
    }
    // Both values must be written before GoToScreen, because the routine started by Show reads
    // them from the screen.
    screen->currentComicID = comicId;
    screen->comicDuration = duration;
    flow->GoToScreen(nullptr, screen, false);
    return true;
}

// Has to run before Show: without a handler, a PC level shows no hint and does not follow scheme
// changes.
void ComicScreen::Init() { playerInputHandlerPC = engine::FindObjectOfType<PlayerInputHandlerPC>(); }

void ComicScreen::Show(engine::GameObject* source, OnDone onDone) {
    CoroutineRunner::Instance()->StartRoutine(ComicRoutine(*this, source, std::move(onDone)));
    // Starts with all hints off, since one from the previous comic may still be on.
    for (const auto* hint : {&holdToSkipMobile, &holdToSkipPC, &holdToSkipJoystick}) {
        if (engine::GameObject* object = hint->Get()) object->SetActive(false);
    }
    if (LevelController::CurrentGameplayType() != GameplayType::PC) {
        if (engine::GameObject* hint = holdToSkipMobile.Get()) hint->SetActive(true);
        return;
    }
    PlayerInputHandlerPC* handler = playerInputHandlerPC.Get();
    if (handler == nullptr) return;
    // The listener below reports only changes, so the current scheme is applied by hand first.
    ChangeTextPC(handler->CurrentControlScheme());
    // Remembers the handler that was subscribed to, so Close removes the listener from that same
    // one even if playerInputHandlerPC is reassigned.
    listenedHandler_ = handler;
    schemeListener_ = handler->OnControlSchemeChanged.Add(
        [self = engine::Ref<ComicScreen>(*this)](ControlScheme scheme) {
            if (ComicScreen* screen = self.Get()) screen->ChangeTextPC(scheme);
        });
}

void ComicScreen::ChangeTextPC(ControlScheme scheme) {
    engine::GameObject* keyboard = holdToSkipPC.Get();
    engine::GameObject* gamepad = holdToSkipJoystick.Get();
    if (keyboard != nullptr) keyboard->SetActive(false);
    if (gamepad != nullptr) gamepad->SetActive(false);
    // Any scheme other than Gamepad gets the keyboard hint.
    engine::GameObject* shown = scheme == ControlScheme::Gamepad ? gamepad : keyboard;
    if (shown != nullptr) shown->SetActive(true);
}

// Copies the template first and checks the copy: it needs a Canvas on its root and a
// ComicDescriptor somewhere below or on it. A copy that fails is destroyed, and comic_ and
// descriptor_ are set only on success.
bool ComicScreen::PlaceComic(const engine::GameObject& original) {
    engine::GameObject& copy = engine::Instantiate(original, transform());
    auto* canvas = copy.GetComponent<engine::Canvas>();
    auto* descriptor = copy.GetComponentInChildren<ComicDescriptor>(true);
    if (canvas == nullptr || descriptor == nullptr) {
        engine::Object::Destroy(copy);
        return false;
    }
    copy.transform().SetLocalPosition(engine::Vector3::zero());
    copy.transform().SetLocalRotation(engine::Quaternion::identity());
    copy.transform().SetLocalScale(engine::Vector3::one());
    copy.AddComponent<AspectFixer>();
    comic_ = copy;
    descriptor_ = descriptor;
    return true;
}

void ComicScreen::SetComicSpeed(float speed) {
    ComicDescriptor* descriptor = descriptor_.Get();
    engine::Animator* animator = descriptor != nullptr ? descriptor->animator.Get() : nullptr;
    if (animator != nullptr) animator->SetSpeed(speed);
}

// Emptying descriptor_ also ends a ComicRoutine still in its intro or display loop, as both check
// it every frame.
void ComicScreen::Close() {
    if (engine::GameObject* comic = comic_.Get()) engine::Object::Destroy(comic);
    comic_.Reset();
    descriptor_.Reset();
    if (PlayerInputHandlerPC* handler = listenedHandler_.Get()) handler->OnControlSchemeChanged.Remove(schemeListener_);
    listenedHandler_.Reset();
    if (UIFlow* flow = UIFlow::Instance().Get()) flow->CloseActiveScreen(nullptr);
    currentComicID.clear();
}

engine::Routine ComicScreen::ComicRoutine(engine::Ref<ComicScreen> self, engine::Ref<engine::GameObject> source,
                                          OnDone onDone) {
    // Loading spans frames, so the level stays under this screen with no comic yet; the base Show
    // follows once the comic is placed.
    auto request = engine::Resources::LoadAsync<engine::GameObject>(self.Get()->currentComicID);
    co_await request;
    ComicScreen* screen = self.Get();
    if (screen == nullptr) co_return;
    const engine::GameObject* original = request->asset().Get();
    if (original == nullptr || !screen->PlaceComic(*original)) {
        // Closing keeps the level from staying paused under a screen that shows nothing.
        GRLogger::Warning(fmt::format("No comic template at '{}'; the comic screen closes", screen->currentComicID));
        screen->Close();
        co_return;
    }
    screen->UIScreen::Show(source.Get(), std::move(onDone));
    if (PlayableTween* tween = screen->holdToSkipTween.Get()) tween->Play();

    float counter = 0.0f;
    while (true) {
        screen = self.Get();
        ComicDescriptor* descriptor = screen != nullptr ? screen->descriptor_.Get() : nullptr;
        if (descriptor == nullptr) co_return;
        counter += engine::Time::unscaledDeltaTime();
        // The speed-up is ignored for the first two seconds; after that the speed is set each
        // frame, so releasing the button returns it to 1.
        if (counter > kIntroSeconds) screen->SetComicSpeed(SpeedUpHeld() ? kSpeedUp : 1.0f);
        // Both conditions must hold: an intro that finishes after 1.2 seconds still stays until
        // the counter passes 2.
        if (descriptor->finishedIntroAnimation && counter > kIntroSeconds) break;
        co_await engine::NextFrame{};
    }

    // The display time starts at zero here, so the intro does not count towards comicDuration.
    counter = 0.0f;
    while (true) {
        screen = self.Get();
        if (screen == nullptr || !screen->descriptor_) co_return;
        if (counter >= screen->comicDuration) break;
        const float speed = SpeedUpHeld() ? kSpeedUp : 1.0f;
        screen->SetComicSpeed(speed);
        // Counts comic time, not real time. With a duration of 10, holding the speed-up for half a
        // second adds 5 and leaves 5 seconds at normal speed.
        counter += speed * engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }

    // descriptor_ needs no check here: the loop has just tested it and no wait lies between.
    engine::Animator* animator = screen->descriptor_->animator.Get();
    if (animator != nullptr) animator->Play(AnimatorHashCache::ANIMATOR_HIDE);
    if (PlayableTween* tween = screen->holdToSkipTween.Get()) tween->PlayReverse();
    // Gives the animator a frame to enter the hide state, so that the length read below belongs to
    // it.
    co_await engine::NextFrame{};
    screen = self.Get();
    if (screen == nullptr) co_return;
    animator = screen->descriptor_ ? screen->descriptor_->animator.Get() : nullptr;
    const float hideSeconds = animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    // Closes at nine tenths of the hide animation: a length of 1 second waits 0.9. Without an
    // animator the wait is 0.
    co_await engine::WaitForSecondsRealtime{0.9f * hideSeconds};
    if (ComicScreen* closing = self.Get()) closing->Close();
}

// Only the configurable fields are registered; the placed comic and the listener belong to a
// single showing.
void ComicScreen::Reflect(engine::Fields<ComicScreen>& fields) {
    fields.Base<UIScreen>();
    fields.Field("currentComicID", &ComicScreen::currentComicID);
    fields.Field("comicDuration", &ComicScreen::comicDuration);
    fields.Field("holdToSkipTween", &ComicScreen::holdToSkipTween);
    fields.Field("holdToSkipMobile", &ComicScreen::holdToSkipMobile);
    fields.Field("holdToSkipPC", &ComicScreen::holdToSkipPC);
    fields.Field("holdToSkipJoystick", &ComicScreen::holdToSkipJoystick);
    fields.Field("playerInputHandlerPC", &ComicScreen::playerInputHandlerPC);
}

}  // namespace gloam
