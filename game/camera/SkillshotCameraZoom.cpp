/*
 * Zooms the camera out when a joystick hold starts and back when it is canceled or finished, as
 * long as the active special attack asks for it. Start finds the joystick and the rig where they
 * are not set, hooks the hold events and listens for the game events that make RefreshActive
 * decide again. ZoomOut saves the current look in tempCamParams, and ZoomIn tweens back to it, so
 * a zoom-in needs an earlier zoom-out.
 */
#include "game/camera/SkillshotCameraZoom.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserSpecialAttack.h"
#include "game/input/Joystick.h"

namespace gloam {

void SkillshotCameraZoom::Start() {
    if (!joystick) joystick = engine::FindObjectOfType<Joystick>(true);
    if (!cameraMovement) cameraMovement = engine::FindObjectOfType<CameraMovement>();
    if (Joystick* stick = joystick.Get()) {
        // The callbacks hold a Ref and not a plain pointer, so one that fires after this object is
        // gone does nothing.
        engine::Ref<SkillshotCameraZoom> self(this);
        hooks_[0] = stick->onHoldStart.Add([self] {
            if (SkillshotCameraZoom* live = self.Get()) live->ZoomOut();
        });
        hooks_[1] = stick->onHoldCanceled.Add([self] {
            if (SkillshotCameraZoom* live = self.Get()) live->ZoomIn();
        });
        hooks_[2] = stick->onHoldFinish.Add([self] {
            if (SkillshotCameraZoom* live = self.Get()) live->ZoomIn();
        });
    }
    Listen(true);
}

void SkillshotCameraZoom::OnDestroy() {
    // Undoes what Start set up. The joystick may already be gone when the scene ends, so it is
    // looked up again before its hooks are removed.
    Listen(false);
    if (Joystick* stick = joystick.Get()) {
        stick->onHoldStart.Remove(hooks_[0]);
        stick->onHoldCanceled.Remove(hooks_[1]);
        stick->onHoldFinish.Remove(hooks_[2]);
    }
}

void SkillshotCameraZoom::Listen(bool listen) {
    // Repeated calls with the same value change nothing, so a handler isn't registered twice.
    if (listen == listening_) return;
    listening_ = listen;
    const EventHandler handler = EventHandler::Bind(*this, &SkillshotCameraZoom::RefreshActive);
    if (listen) {
        EventManager::StartListening(EventManager::GameplayLoopStarted, handler);
        EventManager::StartListening(EventManager::PlayerAttacksChanged, handler);
    } else {
        EventManager::StopListening(EventManager::GameplayLoopStarted, handler);
        EventManager::StopListening(EventManager::PlayerAttacksChanged, handler);
    }
}

// A missing hero, attack manager or active special turns the zoom off. From the first event on,
// the result replaces the value isActive was set to before.
void SkillshotCameraZoom::RefreshActive(const EventParam&) {
    const PlayerCharacter* hero = GetComponent<PlayerCharacter>();
    const PlayerAttacksManager* manager = hero != nullptr ? hero->attackManager.Get() : nullptr;
    const UserSpecialAttack* special = manager != nullptr ? manager->GetActiveSpecial() : nullptr;
    isActive = special != nullptr && special->useCameraZoom;
}

void SkillshotCameraZoom::ZoomOut() {
    CameraMovement* rig = cameraMovement.Get();
    if (!isActive || rig == nullptr) return;
    // A copy is needed because the tween that follows changes the rig's current parameters; a
    // plain reference would end up holding the zoomed-out look.
    tempCamParams = engine::DataAsset::Clone(rig->currentParameters());
    tempCamParams->SetIdentity(rig->currentParameters().name() + "(Copy)", "", -1);
    rig->CameraTween(zoomOutParameters, zoomOutEase, false, 0.1f);
}

void SkillshotCameraZoom::ZoomIn() {
    CameraMovement* rig = cameraMovement.Get();
    // Before the first zoom-out there is no saved look to return to.
    if (!isActive || rig == nullptr || tempCamParams == nullptr) return;
    // The way back uses the rig's default ease; zoomOutEase shapes only the way out.
    rig->CameraTween(tempCamParams, rig->defaultEaseCSS, false, 0.1f);
}

// The saved look is runtime state and is not registered.
void SkillshotCameraZoom::Reflect(engine::Fields<SkillshotCameraZoom>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("isActive", &SkillshotCameraZoom::isActive);
    fields.Field("joystick", &SkillshotCameraZoom::joystick);
    fields.Field("cameraMovement", &SkillshotCameraZoom::cameraMovement);
    fields.Field("zoomOutParameters", &SkillshotCameraZoom::zoomOutParameters);
    fields.Field("zoomOutEase", &SkillshotCameraZoom::zoomOutEase);
}

}  // namespace gloam
