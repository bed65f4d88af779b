/*
 * Ties the level's screens to its events and its pause state. Start first swaps touch screens and
 * panels for PC ones where the gameplay type asks for it, then sets up the comic screen, and last
 * subscribes to the level's failure and to UIFlow. A failure opens the game-over screen after a
 * delay. When UIFlow reports a screen, OnStackChanged looks at whether the stack is empty and from
 * that pauses or unpauses the level and fades the background. The debug menu goes round the stack,
 * so opening it does not pause.
 */
#include "game/ui/LevelHUDController.h"

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/routines/Waits.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/levels/LevelController.h"
#include "game/ui/IInitializable.h"
#include "game/ui/UIFlow.h"

namespace gloam {
namespace {

// The PC template of an object: "UI/" + its name + "PC"; none (with a warning) when the resources lack it.
engine::GameObject* PcTemplate(const engine::GameObject& original) {
    // An object named Shop looks for UI/ShopPC, so renaming the object in the scene also changes
    // the template it needs.
    std::string path = "UI/" + original.name + "PC";
    engine::GameObject* found = engine::Resources::Load<engine::GameObject>(path).Get();
    if (found == nullptr) engine::Log::Warning("LevelHUDController: no PC template '" + path + "'; the touch one stays");
    return found;
}

}  // namespace

// Puts the PC version under the same parent and at the same place, and points the field at the
// copy so that later readers open that one. With no object or no template the field is left as it
// is.
void LevelHUDController::ReplaceScreenForPC(SerializableInterface<IScreen>& whichScreen) {
    engine::GameObject* old = whichScreen.gameObject.Get();
    if (old == nullptr) return;
    engine::GameObject* pcTemplate = PcTemplate(*old);
    if (pcTemplate == nullptr) return;
    engine::Transform* parent = old->transform().parent();
    // Noted before the old object is destroyed, because the copy takes over its place among the
    // siblings.
    int place = old->transform().GetSiblingIndex();
    engine::GameObject& copy = parent ? engine::Instantiate(*pcTemplate, *parent) : engine::Instantiate(*pcTemplate);
    engine::Object::Destroy(*old);
    whichScreen.gameObject = engine::Ref<engine::GameObject>(copy);
    copy.transform().SetSiblingIndex(place);
    // A screen starts hidden whatever state its template was saved in; a swapped UI element takes
    // the state of the one it replaces instead.
    copy.SetActive(false);
}

void LevelHUDController::ReplaceUIElementForPC(engine::Ref<engine::RectTransform>& whichElement) {
    engine::RectTransform* element = whichElement.Get();
    if (element == nullptr) return;
    engine::GameObject& old = element->gameObject();
    engine::GameObject* pcTemplate = PcTemplate(old);
    if (pcTemplate == nullptr) return;
    engine::Transform* parent = old.transform().parent();
    int place = old.transform().GetSiblingIndex();
    engine::GameObject& copy = parent ? engine::Instantiate(*pcTemplate, *parent) : engine::Instantiate(*pcTemplate);
    copy.transform().SetSiblingIndex(place);
    // Reads the old element's state, so the destruction has to come after it.
    copy.SetActive(old.activeSelf());
    // The field keeps naming the destroyed element: nothing reads it after the swap.
    engine::Object::Destroy(old);
}

void LevelHUDController::Start() {
    if (LevelController::CurrentGameplayType() == GameplayType::PC) {
        // The debug and comic screens are not in this list and keep the same version on every
        // gameplay type. The swap comes before the rest of Start, so the fields already name the
        // PC copies when a handler reads them.
        for (SerializableInterface<IScreen>* screen : {&gameOverScreen, &upgradesScreen, &victoryScreen, &shopScreen,
                                                       &battleZone, &giveUpScreen, &settingsScreen}) {
            ReplaceScreenForPC(*screen);
        }
        ReplaceUIElementForPC(encounterBar);
        ReplaceUIElementForPC(characterInfoPanel);
    }
    if (engine::GameObject* comic = comicScreen.gameObject.Get()) {
        // Looked up on the screen's object, since IScreen itself has no Init; a screen without one
        // still works as far as this method goes and is just logged.
        if (auto* initializable = comic->GetComponent<IInitializable>()) {
            initializable->Init();
        } else {
            engine::Log::Warning("LevelHUDController: the comic screen has no one-time set-up");
        }
    }
    // Subscribed ahead of the UIFlow check below, as the handler looks the stack up again for
    // itself when the delay has run out.
    EventManager::StartListening(EventManager::LevelFailed, EventHandler::Bind(*this, &LevelHUDController::OnLevelFailed));
    UIFlow* flow = UIFlow::Instance().Get();
    if (flow == nullptr) {
        engine::Log::Warning("LevelHUDController: the level has no navigation stack; screens will not pause it");
        return;
    }
    engine::Ref<LevelHUDController> self(this);
    // Holds a Ref and not the bare pointer, so a call that comes after the HUD has gone does
    // nothing. The screen passed in is ignored because OnStackChanged reads the stack itself.
    flow->onScreenShowed.Add([self](IScreen*) {
        if (LevelHUDController* hud = self.Get()) hud->OnStackChanged();
    });
}

// On real time, so a failure that froze the game (time scale 0) still brings the game-over screen.
void LevelHUDController::OnLevelFailed(const EventParam&) {
    engine::Ref<LevelHUDController> self(this);
    UtilityFunctions::DelayedCall(
        [self] {
            // Everything is looked up when the delay ends, not when the level fails: the HUD or
            // the stack may have gone in between, and then no screen is opened.
            LevelHUDController* hud = self.Get();
            UIFlow* flow = UIFlow::Instance().Get();
            IScreen* screen = hud ? hud->gameOverScreen.type() : nullptr;
            if (flow != nullptr && screen != nullptr) flow->GoToScreen(nullptr, screen, false);
        },
        engine::WaitForSecondsRealtime{kGameOverDelaySeconds});
}

void LevelHUDController::OnStackChanged() {
    UIFlow* flow = UIFlow::Instance().Get();
    LevelController* level = LevelController::Instance().Get();
    // No UIFlow counts as closed, so the level is unpaused and the background hidden.
    bool open = flow != nullptr && !flow->screenStack.empty();
    if (level != nullptr) {
        // Runs on each report, even if the stack was open before: a second screen on top of the
        // first calls Pause again, so Pause has to bear repeated calls.
        if (open) {
            level->Pause();
        } else {
            level->Unpause();
        }
    }
    // The background moves when the stack turns from empty to filled or back. Going from one open
    // screen to two keeps open at true, so the fade is not played a second time.
    if (open == showingBackground_) return;
    showingBackground_ = open;
    if (PlayableTween* tween = backgroundTween.Get()) {
        if (open) {
            tween->Play();
        } else {
            tween->PlayReverse();
        }
    }
    // While a screen is open the background catches the pointer, so presses do not reach what lies
    // behind it; once closed it lets them through, even while its fade is still playing back.
    if (engine::CanvasGroup* group = backgroundCanvasGroup.Get()) group->blocksRaycasts = open;
}

void LevelHUDController::Update() {
    auto* keyboard = engine::InputSystem::Current().GetDevice<engine::Keyboard>();
    // There may be no keyboard, as on a touch device, hence the null check.
    if (keyboard != nullptr && keyboard->WasPressedThisFrame(kDebugMenuKey)) ToggleDebugMenu();
}

// Shown and hidden directly: the level goes on underneath.
void LevelHUDController::ToggleDebugMenu() {
    IScreen* debug = debugScreen.type();
    // The interface gives no access to the object, so the cast goes to the component behind it. A
    // null screen casts to null as well, so the one check below covers both cases.
    auto* component = dynamic_cast<engine::Component*>(debug);
    if (component == nullptr) return;
    // The object's own active flag serves as the open state; no separate flag is kept that could
    // fall out of step with it.
    if (component->gameObject().activeSelf()) {
        debug->Hide(nullptr, nullptr);
    } else {
        debug->Show(nullptr, nullptr);
    }
}

// Opens the settings screen as the pause screen. Nothing is paused here: that follows from
// OnStackChanged once UIFlow reports the screen, so without a stack the call does nothing.
void LevelHUDController::OpenPauseScreen() {
    UIFlow* flow = UIFlow::Instance().Get();
    IScreen* screen = settingsScreen.type();
    if (flow != nullptr && screen != nullptr) flow->GoToScreen(nullptr, screen, false);
}

// Ties each authored name to its member; the strings are what the lookup goes by, so a member can
// be renamed while its string stays.
void LevelHUDController::Reflect(engine::Fields<LevelHUDController>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("fadeTween", &LevelHUDController::fadeTween);
    fields.Field("gameOverScreen", &LevelHUDController::gameOverScreen);
    fields.Field("upgradesScreen", &LevelHUDController::upgradesScreen);
    fields.Field("debugScreen", &LevelHUDController::debugScreen);
    fields.Field("victoryScreen", &LevelHUDController::victoryScreen);
    fields.Field("shopScreen", &LevelHUDController::shopScreen);
    fields.Field("battleZone", &LevelHUDController::battleZone);
    fields.Field("giveUpScreen", &LevelHUDController::giveUpScreen);
    fields.Field("settingsScreen", &LevelHUDController::settingsScreen);
    fields.Field("comicScreen", &LevelHUDController::comicScreen);
    fields.Field("encounterBar", &LevelHUDController::encounterBar);
    fields.Field("characterInfoPanel", &LevelHUDController::characterInfoPanel);
    fields.Field("backgroundTween", &LevelHUDController::backgroundTween);
    fields.Field("backgroundCanvasGroup", &LevelHUDController::backgroundCanvasGroup);
    fields.Field("playerCharacterBuffDisplay", &LevelHUDController::playerCharacterBuffDisplay);
}

}  // namespace gloam
