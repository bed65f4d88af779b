/*
 * Moves the camera rig after the hero and blends it between looks. LateUpdate sets the speed
 * limit, runs the current mover and then stores the focus and hero positions for the next frame.
 * CameraTween starts a routine that changes the working parameters over several frames; the mover
 * reads these same values and eases the rig toward them, so position and angles are smoothed twice
 * while the field of view is set directly. Start must load the working copy and find the hero
 * before Snap can place the rig.
 */
#include "game/camera/CameraMovement.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "game/enemies/IEnemy.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/TargetingModuleBase.h"
#include "game/input/PlayerInputHandler.h"

namespace gloam {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr int kUILayerMask = 1 << 5;
constexpr int kUIRendererIndex = 2;
constexpr float kStandingSpeed = 0.01f;
// Squared, so it stands for 0.1 units of movement between frames.
constexpr float kStandingSquaredDistance = 0.01f;

// The working copy carries the name of the set it follows, so "Near" becomes "Near(Copy)".
void Rename(CameraParameters& copy, const CameraParameters& of) { copy.SetIdentity(of.name() + "(Copy)", "", -1); }

}  // namespace

engine::Camera* CameraMovement::MainCamera() const {
    // Falls back to a camera under the pivot when none is registered as main.
    if (engine::Camera* main = engine::Camera::main()) return main;
    return pivot ? pivot->GetComponentInChildren<engine::Camera>() : nullptr;
}

void CameraMovement::SetFieldOfView(float fieldOfView) {
    engine::Camera* main = MainCamera();
    if (main == nullptr) return;
    main->fieldOfView = fieldOfView;
    // Kept equal so the overlay has the same lens as the view beneath it.
    if (uiCamera) uiCamera->fieldOfView = main->fieldOfView;
}

void CameraMovement::MakeUICamera(engine::Camera& mainCamera) {
    // A child with no offset, turn or scaling of its own, so it moves exactly with the main
    // camera.
    auto& object = engine::GameObject::Create("UICamera", mainCamera.transform());
    object.transform().SetLocalPosition(Vector3::zero());
    object.transform().SetLocalRotation(Quaternion::identity());
    object.transform().SetLocalScale(Vector3::one());
    auto& camera = object.AddComponent<engine::Camera>();
    camera.renderShadows = false;
    camera.renderType = engine::CameraRenderType::Overlay;
    camera.rendererIndex = kUIRendererIndex;
    camera.cullingMask = kUILayerMask;
    mainCamera.cameraStack.emplace_back(&camera);
    uiCamera = &camera;
}

void CameraMovement::Start() {
    engine::Camera* main = MainCamera();
    if (!uiCamera && main != nullptr) MakeUICamera(*main);
    engine::Time::SetTargetFrameRate(60);
    if (defaultParameters) {
        // Tweens write into the working copy, so the defaults are copied rather than shared and
        // the asset keeps its values.
        currentParameters_->Copy(*defaultParameters);
        Rename(*currentParameters_, *defaultParameters);
    }
    targetParameters_ = defaultParameters;

    engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
    if (hero == nullptr) throw std::invalid_argument("The camera rig needs an object tagged Player");
    playerCharacterTransform_ = &hero->transform();
    playerCharacter_ = hero->GetComponent<PlayerCharacter>();
    playerInputHandlers_.clear();
    for (PlayerInputHandler* handler : hero->GetComponentsInChildren<PlayerInputHandler>(true)) {
        playerInputHandlers_.emplace_back(handler);
    }
    Snap();
    // Set without a check, so a custom mover given before Start is replaced here.
    lateUpdater_ = [this] { MoveCameraDefault(); };
}

void CameraMovement::Snap() {
    if (!playerCharacterTransform_) return;
    const CameraParameters& p = *currentParameters_;
    const engine::Transform& hero = *playerCharacterTransform_;
    Vector3 focus = hero.position() + hero.forward() * p.unitsInFrontOfPlayer;
    transform().SetPosition(focus);
    transform().SetRotation(Quaternion::Euler(0.0f, p.angleY, 0.0f));
    if (pivot) {
        pivot->SetLocalRotation(Quaternion::Euler(p.angleX, 0.0f, 0.0f));
        pivot->SetLocalPosition(Vector3(0.0f, p.height, p.distance));
    }
    // Gives the standing test in focusPosition a valid previous frame; otherwise a hero standing
    // still could send the rig to a stale point.
    prevFocusPosition_ = focus;
    prevPlayerPosition_ = hero.position();
    SetFieldOfView(p.fieldOfView);
    UpdateInputHandlersAngle(p.angleY);
}

void CameraMovement::SetCustomCameraMovement(std::function<void()> movement) {
    // A custom mover replaces only the movement: LateUpdate still refreshes the speed limit and
    // previous positions, but the yaw reaches the input handlers only if the mover passes it on.
    lateUpdater_ = movement ? std::move(movement) : std::function<void()>([this] { MoveCameraDefault(); });
}

void CameraMovement::UpdateInputHandlersAngle(float inputAngle) {
    for (const auto& handler : playerInputHandlers_) {
        if (PlayerInputHandler* live = handler.Get()) live->ChangeInputAngle(inputAngle);
    }
}

bool CameraMovement::hasTarget() const {
    PlayerCharacter* hero = playerCharacter_.Get();
    TargetingModuleBase* module = hero != nullptr ? hero->ActiveTargetingModule() : nullptr;
    if (module == nullptr) return false;
    auto focus = module->CurrentFocus();
    engine::GameObject* object = focus ? focus->FocusObject() : nullptr;
    // Any missing link, from hero to module to focus to object, counts as no target.
    return object != nullptr && object->GetComponent<IEnemy>() != nullptr;
}

Vector3 CameraMovement::focusPosition() const {
    const engine::Transform& hero = *playerCharacterTransform_;
    const CameraParameters& p = *currentParameters_;
    if (hasTarget()) {
        // hasTarget has just checked every link of this chain, so it can be followed without
        // tests.
        Vector3 enemy = playerCharacter_->ActiveTargetingModule()->CurrentFocus()->FocusObject()->transform().position();
        float k = p.percentageOfDistanceTowardEnemy;
        // Weighted point between the two: with k = 0.3, an enemy at x = 10 and the hero at x = 0,
        // the focus is at x = 3.
        return enemy * k + hero.position() * (1.0f - k);
    }
    PlayerCharacter* character = playerCharacter_.Get();
    float speed = character != nullptr ? character->GetCurrentMovementSpeed() : 0.0f;
    // While standing, the old focus is kept, so turning on the spot does not swing the camera. The
    // distance test still lets the focus follow a hero that is moved without its own speed.
    if (speed < kStandingSpeed && (hero.position() - prevPlayerPosition_).sqrMagnitude() < kStandingSquaredDistance) {
        return prevFocusPosition_;
    }
    return hero.position() + hero.forward() * p.unitsInFrontOfPlayer;
}

void CameraMovement::LateUpdate() {
    if (!isFollowing || !playerCharacterTransform_ || !playerCharacterTransform_->gameObject().activeInHierarchy()) {
        return;
    }
    Vector3 heroPosition = playerCharacterTransform_->position();
    const CameraParameters& p = *currentParameters_;
    float heroSpeed = playerCharacter_ ? playerCharacter_->movementSpeed.currentValue() : 0.0f;
    // The hero's speed is added so that the rig can keep up: a limit of 5 and a hero speed of 6
    // allow 11.
    cameraMaxSpeed_ = (hasTarget() ? p.maxSpeedWithTarget : p.maxSpeedWithDirection) + heroSpeed;
    if (lateUpdater_) lateUpdater_();
    // Must come after the mover and before the hero position is stored: focusPosition compares
    // with the previous position, and storing first would make that distance 0.
    prevFocusPosition_ = focusPosition();
    prevPlayerPosition_ = heroPosition;
}

void CameraMovement::MoveCameraDefault() {
    const CameraParameters& p = *currentParameters_;
    float dt = engine::Time::deltaTime();
    // SmoothDamp carries its speed from frame to frame in velocity_, so that field must not be
    // reset between calls.
    transform().SetPosition(
        Vector3::SmoothDamp(transform().position(), focusPosition(), velocity_, p.smoothness, cameraMaxSpeed_, dt));
    // The share of the remaining way covered this frame: 3 at 60 frames a second gives 0.05, or
    // 5%.
    float s = currentPivotSmoothness * dt;
    transform().SetRotation(Quaternion::Slerp(transform().rotation(), Quaternion::Euler(0.0f, p.angleY, 0.0f), s));
    if (pivot) {
        pivot->SetLocalPosition(Vector3::Lerp(pivot->localPosition(), Vector3(0.0f, p.height, p.distance), s));
        pivot->SetLocalRotation(Quaternion::Slerp(pivot->localRotation(), Quaternion::Euler(p.angleX, 0.0f, 0.0f), s));
    }
    // Sends the yaw the rig has really reached, not the one it is heading for, so input matches
    // what is on screen.
    UpdateInputHandlersAngle(transform().eulerAngles().y);
}

void CameraMovement::CameraTween(std::shared_ptr<CameraParameters> to, std::shared_ptr<EaseCSS> easeCSS,
                                 bool overrideSmoothness, float smoothnessValue) {
    // Compares the asset itself, not its values: a different asset with equal numbers still starts
    // a tween.
    if (locked || !to || to == targetParameters_) return;
    targetParameters_ = to;
    Rename(*currentParameters_, *to);
    // Two tweens would write to the same working copy, so the old one stops first; the new one
    // goes on from the values reached so far.
    StopRoutine(tween_);
    tween_ = StartRoutine(TweenRoutine(std::move(to), std::move(easeCSS), overrideSmoothness, smoothnessValue));
}

void CameraMovement::CameraToDefaultTween() { CameraTween(defaultParameters, defaultEaseCSS, false, 0.1f); }

engine::Routine CameraMovement::TweenRoutine(std::shared_ptr<CameraParameters> to, std::shared_ptr<EaseCSS> easeCSS,
                                             bool overrideSmoothness, float smoothnessValue) {
    float delay = easeCSS ? easeCSS->delay.amount() : 0.0f;
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    engine::Camera* main = MainCamera();
    // Read after the delay, so the lens blend starts from what the camera shows by then.
    float startFieldOfView = main != nullptr ? main->fieldOfView : to->fieldOfView;
    CameraParameters& work = *currentParameters_;
    if (overrideSmoothness) work.smoothness = smoothnessValue;
    float counter = 0.0f;
    float eased = 0.0f;
    float duration = easeCSS ? easeCSS->duration.amount() : 0.0f;
    bool unscaled = easeCSS && easeCSS->useUnscaledDeltaTime;
    // Runs at least once, with eased at 0, so the first pass leaves the values where they are.
    // With no style or a zero duration, the end values follow as soon as time has advanced.
    while (counter <= duration) {
        if (!overrideSmoothness) work.smoothness = engine::Mathf::Lerp(work.smoothness, to->smoothness, eased);
        for (float CameraParameters::*field :
             {&CameraParameters::maxSpeedWithTarget, &CameraParameters::maxSpeedWithDirection,
              &CameraParameters::thresholdZ, &CameraParameters::thresholdX, &CameraParameters::height,
              &CameraParameters::distance, &CameraParameters::angleX, &CameraParameters::angleY,
              &CameraParameters::percentageOfDistanceTowardEnemy, &CameraParameters::unitsInFrontOfPlayer}) {
            // Blends from the current working value, not from a fixed start, so steps add up: from
            // 10 to 20, an eased value of 0.5 twice gives 15, then 17.5.
            work.*field = engine::Mathf::Lerp(work.*field, (*to).*field, eased);
        }
        // Unlike the fields above, this starts from a fixed value, so it follows the curve
        // directly: from 60 to 40, an eased value of 0.5 gives 50.
        SetFieldOfView(engine::Mathf::Lerp(startFieldOfView, to->fieldOfView, eased));
        UpdateInputHandlersAngle(work.angleY);
        co_await engine::NextFrame{};
        // Unscaled time lets the blend go on while game time is slowed or stopped.
        counter += unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        eased = easeCSS && duration > 0.0f ? easeCSS->curve.Evaluate(counter / duration) : 1.0f;
    }
    float fieldOfView = work.fieldOfView;
    // The last pass may stop short of the target, so the values are taken over whole.
    work.Copy(*to);
    work.fieldOfView = fieldOfView;  // the working copy keeps its lens; the camera takes the new one
    SetFieldOfView(to->fieldOfView);
    UpdateInputHandlersAngle(to->angleY);
}

void CameraMovement::Reflect(engine::Fields<CameraMovement>& fields) {
    // The working copy and the target are not listed, because Start sets both from
    // defaultParameters.
    fields.Base<engine::Behaviour>();
    fields.Field("locked", &CameraMovement::locked);
    fields.Field("isFollowing", &CameraMovement::isFollowing);
    fields.Field("pivot", &CameraMovement::pivot);
    fields.Field("uiCamera", &CameraMovement::uiCamera);
    fields.Field("defaultEaseCSS", &CameraMovement::defaultEaseCSS);
    fields.Field("defaultParameters", &CameraMovement::defaultParameters);
    fields.Field("pivotSmoothness", &CameraMovement::pivotSmoothness);
    fields.Field("currentPivotSmoothness", &CameraMovement::currentPivotSmoothness);
}

}  // namespace gloam
