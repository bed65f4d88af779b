/*
 * Switches the input maps between menu and gameplay control and sets up the system cursor.
 * PostAwake builds the input wrapper, which Start then relies on to choose the first set of maps.
 * In a level, Start also subscribes to the navigation stack, whose events drive later switches; in
 * the main menu the UI map simply stays on. The cursor is set once from Start and is not touched
 * by those switches.
 */
#include "game/input/InputManager.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/ui/EventSystem.h"
#include "game/levels/LevelLoader.h"
#include "game/ui/UIFlow.h"

namespace gloam {
namespace {

GameplayType CurrentGameplayType() {
    LevelLoader* loader = LevelLoader::Instance().Get();
    // The fallback to MOBILE means a scene without these settings hides the cursor.
    if (loader == nullptr || !loader->gameSettings) {
        engine::Log::Warning("InputManager: no level loader with game settings; the cursor follows MOBILE");
        return GameplayType::MOBILE;
    }
    return loader->gameSettings->GameplayType;
}

}  // namespace

// The UI map's Navigate, Submit and Cancel drive the UI selection whenever that map is enabled.
void InputManager::PostAwake() {
    playerInput = std::make_unique<GloamreachInputAsset>();
    engine::EventSystem::Current().SetNavigationActions(playerInput->asset(), "UI");
}

void InputManager::Start() {
    if (LevelLoader::isInMainMenu()) {
        EnableUIControls();
    } else {
        EnableGameplayControls();
        HookNavigationStack();
    }
    SetCursor();
    // Confinement is set outside SetCursor because that returns early on two paths; it therefore
    // applies to a hidden cursor as well.
    engine::Cursor::Current().lockState = engine::CursorLockMode::Confined;
}

void InputManager::HookNavigationStack() {
    UIFlow* flow = UIFlow::Instance().Get();
    if (flow == nullptr) {
        engine::Log::Warning("InputManager: the level has no navigation stack; screens will not switch the maps");
        return;
    }
    // The subscriptions end with the scene; the manager may go first, so each call checks it is still there.
    engine::Ref<InputManager> self(this);
    flow->onScreenStartedFlow.Add([self](IScreen*) {
        if (InputManager* manager = self.Get()) manager->EnableUIControls();
    });
    // Within this class, nothing else restores the gameplay maps once a screen has started.
    flow->onLastScreenDeactivated.Add([self] {
        if (InputManager* manager = self.Get()) manager->EnableGameplayControls();
    });
}

void InputManager::EnableUIControls() {
    // Without a wrapper its construction has already been reported; there are no maps to switch.
    if (!playerInput) return;
    playerInput->UI().Enable();
    playerInput->Gameplay().Disable();
    playerInput->Movement().Disable();
}

void InputManager::EnableGameplayControls() {
    if (!playerInput) return;
    playerInput->UI().Disable();
    playerInput->Gameplay().Enable();
    playerInput->Movement().Enable();
}

void InputManager::SetCursor() {
    engine::Cursor& cursor = engine::Cursor::Current();
    if (CurrentGameplayType() == GameplayType::MOBILE) {
        cursor.visible = false;
        return;
    }
    cursor.visible = true;
    const auto& texture = LevelLoader::isInMainMenu() ? mainMenuCursorImage : gameplayCursorImage;
    if (!texture) {
        cursor.SetCursor(nullptr, engine::Vector2::zero(), engine::CursorMode::Auto);
        return;
    }
    // The hotspot is the image's centre, so a 64 by 32 texture gets (32, 16) and points with its
    // middle, not its top left corner.
    engine::Vector2 hotspot(static_cast<float>(texture->width) * 0.5f, static_cast<float>(texture->height) * 0.5f);
    cursor.SetCursor(texture, hotspot, engine::CursorMode::Auto);
}

void InputManager::Reflect(engine::Fields<InputManager>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
