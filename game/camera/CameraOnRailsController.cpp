/*
 * Runs the camera pivot along its own path while the hero is on a rails stretch, and eases the
 * smoothing rates on the way in and out. Regions report through OnEntry and OnExit, which decide
 * when StartCameraRailing installs CameraOnRails as the rig's custom mover and when
 * StopCameraRailing removes it. Start has to find the rig first; until then both calls return
 * without effect. The entry and exit ramps share one handle on the shared routine host, so
 * starting either one stops the other.
 */
#include "game/camera/CameraOnRailsController.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "game/camera/CameraOnRailsRegion.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

using engine::EndOfPathInstruction;
using engine::Quaternion;
using engine::Vector3;

namespace {

// A missing style counts as zero length, so its ramp holds the starting rate for one frame and
// then takes the final one.
float DurationOf(const std::shared_ptr<EaseCSS>& css) { return css ? css->duration.amount() : 0.0f; }

// The style's curve at c / d; a style without duration has already run.
float EasedAt(const std::shared_ptr<EaseCSS>& css, float counter, float duration) {
    // The duration test also prevents a division by zero. With a duration of 2 and a counter of
    // 0.5 the curve is read at 0.25.
    return css && duration > 0.0f ? css->curve.Evaluate(counter / duration) : 1.0f;
}

}  // namespace

void CameraOnRailsController::Start() {
    cameraController_ = engine::FindObjectOfType<CameraMovement>();
    // The regions report through this reference, so it has to be set before the hero can trigger
    // them.
    for (CameraOnRailsRegion* region : {entryA.Get(), entryB.Get()}) {
        if (region != nullptr) region->controller = this;
    }
    // With both entries or neither set, singleRegion keeps the value it already had.
    if (BothRegions() || (!entryA && !entryB)) return;
    singleRegion = entryA ? entryA : entryB;
}

void CameraOnRailsController::OnDestroy() {
    // A rails stretch that goes away hands the camera back (without a ramp: the scene may be ending).
    CameraMovement* rig = cameraController_.Get();
    // Without the isRailing_ test, destroying an idle controller would clear a custom movement
    // that something else had put on the rig.
    if (isRailing_ && rig != nullptr) rig->SetCustomCameraMovement(nullptr);
}

void CameraOnRailsController::SetModes(EntryMode mode) {
    for (CameraOnRailsRegion* region : {entryA.Get(), entryB.Get()}) {
        if (region != nullptr) region->entryMode = mode;
    }
}

const engine::BezierPath* CameraOnRailsController::PlayerPath() const {
    const engine::BezierPathComponent* path = playerPath.Get();
    return path != nullptr ? &path->path() : nullptr;
}

// Until a hero has entered, or once that hero is gone, this object's own position stands in.
Vector3 CameraOnRailsController::HeroPosition() const {
    const PlayerCharacter* hero = playerCharacter_.Get();
    return hero != nullptr ? hero->transform().position() : transform().position();
}

// With two regions, a mode of NONE means the stretch is idle, and only then does an entry start
// the rails. With fewer than two, every entry starts them and the modes are not consulted.
void CameraOnRailsController::OnEntry(CameraOnRailsRegion& region, PlayerCharacter& hero) {
    if (BothRegions()) {
        // Already on the rails: the hero walked into the far end from inside.
        if (region.entryMode != EntryMode::NONE) return;
        // Both regions are set to EXIT first and the entered one is then overwritten; the other
        // order would lose the ENTRY mark.
        SetModes(EntryMode::EXIT);
        region.entryMode = EntryMode::ENTRY;
    }
    // Stored before the rails start, so the mover's first call measures from this hero and not
    // from the controller's position.
    playerCharacter_ = &hero;
    StartCameraRailing();
}

// With fewer than two regions, leaving stops the rails at once. With two, the hero's side of a
// plane through the region decides, since a region can be left inward as well as outward.
void CameraOnRailsController::OnExit(CameraOnRailsRegion& region, PlayerCharacter& hero) {
    if (!BothRegions()) {
        StopCameraRailing();
        return;
    }
    if (region.entryMode == EntryMode::NONE) return;
    const engine::BezierPath* path = PlayerPath();
    if (path == nullptr) return;
    const Vector3 at = region.transform().position();
    const float t = path->GetClosestTimeOnPath(at);
    // The tangent at the end of the rail the region sits at, pointing out of the stretch.
    const bool nearEnd = t > 0.5f;
    const Vector3 tangent = path->GetTangentAtTime(nearEnd ? 1.0f : 0.0f, EndOfPathInstruction::Stop);
    // The tangent follows increasing path time, so it points out of the stretch at the far end and
    // into it at the start. A region at t = 0.1 therefore uses the tangent at 0 times -1, and one
    // at t = 0.9 the tangent at 1 unchanged.
    const engine::Plane outward(tangent * (nearEnd ? 1.0f : -1.0f), at);
    // Stepping back onto the stretch keeps the rails on.
    if (!outward.GetSide(hero.transform().position())) return;
    StopCameraRailing();
    // Back to NONE, so the next entry at either end can start the rails. The early return above
    // leaves the modes set, and OnEntry then ignores the hero until a real exit.
    SetModes(EntryMode::NONE);
}

void CameraOnRailsController::StartCameraRailing() {
    CameraMovement* rig = cameraController_.Get();
    if (rig == nullptr) return;
    isRailing_ = true;
    // The rig may outlive this controller, so the mover holds a Ref and looks it up on each call.
    rig->SetCustomCameraMovement([self = engine::Ref<CameraOnRailsController>(this)] {
        if (CameraOnRailsController* rails = self.Get()) rails->CameraOnRails();
    });
    // Capturing plain this is enough here: the function is a member and is called only by
    // CameraOnRails on the same object.
    switch (followMode) {
        case FollowMode::PATH: getCameraLookAtPosition_ = [this] { return GetPathPosition(); }; break;
        case FollowMode::MIX: getCameraLookAtPosition_ = [this] { return GetMixPosition(); }; break;
        default: getCameraLookAtPosition_ = [this] { return GetPlayerPosition(); }; break;
    }
    RestartRamp(TweenEntrySmoothness(this, entrySmoothness, entryCSS));
}

void CameraOnRailsController::StopCameraRailing() {
    CameraMovement* rig = cameraController_.Get();
    // A second stop does nothing, so it can't clear a mover installed by others or restart the
    // exit ramp.
    if (rig == nullptr || !isRailing_) return;
    isRailing_ = false;
    rig->SetCustomCameraMovement(nullptr);
    engine::Transform* pivot = rig->pivot.Get();
    // The world pose is read before the rig moves, because moving the rig would carry along a
    // pivot parented to it.
    const Vector3 pivotPosition = pivot != nullptr ? pivot->position() : Vector3::zero();
    const Quaternion pivotRotation = pivot != nullptr ? pivot->rotation() : Quaternion::identity();
    // The rails moved only the pivot, so the rig itself is set to its focus and yaw here for the
    // normal follow to start from.
    rig->transform().SetPosition(rig->focusPosition());
    rig->transform().SetRotation(Quaternion::Euler(0.0f, rig->currentParameters().angleY, 0.0f));
    // The view stays where it was; the default mover brings the pivot back to its offset and pitch.
    if (pivot != nullptr) pivot->SetPositionAndRotation(pivotPosition, pivotRotation);
    RestartRamp(TweenExitSmoothness(this, exitSmoothness, exitCSS));
}

void CameraOnRailsController::RestartRamp(engine::Routine ramp) {
    CoroutineRunner* host = CoroutineRunner::Instance().Get();
    if (host == nullptr) return;
    // The previous ramp has to end first, or two routines could go on writing smoothing rates at
    // once.
    host->StopCoroutineHandle(ramp_);
    ramp_ = host->StartRoutine(std::move(ramp));
}

void CameraOnRailsController::CameraOnRails() {
    CameraMovement* rig = cameraController_.Get();
    const engine::BezierPath* heroPath = PlayerPath();
    const engine::BezierPathComponent* camera = cameraPath.Get();
    engine::Transform* pivot = rig != nullptr ? rig->pivot.Get() : nullptr;
    if (heroPath == nullptr || camera == nullptr || pivot == nullptr) return;
    const float dt = engine::Time::deltaTime();
    // One path time drives both paths: a hero at t = 0.25 on the hero path aims the camera at t =
    // 0.25 on the camera path, however different their lengths are.
    const float t = heroPath->GetClosestTimeOnPath(HeroPosition());
    onBezierPoint_ = heroPath->GetPointAtTime(t, EndOfPathInstruction::Loop);
    const Vector3 onCameraPath = camera->path().GetPointAtTime(t, EndOfPathInstruction::Stop);
    // Each frame closes a share of the remaining gap: at dt = 0.02 and a rate of 3 that is 6
    // percent, so the pivot slows as it nears its target.
    pivot->SetPosition(Vector3::Lerp(pivot->position(), onCameraPath, dt * translationSmoothness));
    const Vector3 look = getCameraLookAtPosition_ ? getCameraLookAtPosition_() : GetPlayerPosition();
    // Measured after the pivot has moved, so the rotation fits this frame's position.
    const Vector3 toLook = look - pivot->position();
    // A zero vector has no direction to look along; the pivot then keeps its rotation.
    if (toLook.sqrMagnitude() > 0.0f) {
        pivot->SetRotation(
            Quaternion::Slerp(pivot->rotation(), Quaternion::LookRotation(toLook, Vector3::up()), dt * lookAtSmoothness));
    }
    // The pivot's own yaw in the world: up on the stick stays camera-forward whatever the rig's yaw.
    rig->UpdateInputHandlersAngle(pivot->eulerAngles().y);
}

Vector3 CameraOnRailsController::GetPlayerPosition() const {
    const CameraMovement* rig = cameraController_.Get();
    return rig != nullptr ? rig->focusPosition() : HeroPosition();
}

Vector3 CameraOnRailsController::GetPathPosition() const {
    const engine::BezierPath* path = PlayerPath();
    return path != nullptr ? path->GetClosestPointOnPath(HeroPosition()) : HeroPosition();
}

// The factor runs from the path point to the focus: with the path point at x = 0, the focus at x =
// 4 and a factor of 0.25 the result is x = 1. Clamping keeps the result between the two.
Vector3 CameraOnRailsController::GetMixPosition() const {
    return Vector3::Lerp(GetPathPosition(), GetPlayerPosition(), engine::Mathf::Clamp01(mixModeFactor));
}

engine::Routine CameraOnRailsController::TweenEntrySmoothness(engine::Ref<CameraOnRailsController> self, float from,
                                                              std::shared_ptr<EaseCSS> css) {
    const float duration = DurationOf(css);
    float counter = 0.0f;
    float eased = 0.0f;
    // The test includes equality, so the body runs once even when the duration is zero.
    while (counter <= duration) {
        // Looked up again after each wait, because the controller can be destroyed while the
        // routine is suspended on the shared host.
        CameraOnRailsController* rails = self.Get();
        if (rails == nullptr) co_return;
        // The target is read every frame, so changing it during the ramp takes effect. From 0.75
        // toward 3 at an eased value of 0.5 the rate is 1.875.
        rails->translationSmoothness = engine::Mathf::Lerp(from, rails->railsTranslationSmoothness, eased);
        rails->lookAtSmoothness = engine::Mathf::Lerp(from, rails->railsLookAtSmoothness, eased);
        co_await engine::NextFrame{};
        counter += engine::Time::deltaTime();
        eased = EasedAt(css, counter, duration);
    }
    // The loop ends before using its last eased value, so the final rates are set exactly here,
    // whatever value the curve ends on.
    if (CameraOnRailsController* rails = self.Get()) {
        rails->translationSmoothness = rails->railsTranslationSmoothness;
        rails->lookAtSmoothness = rails->railsLookAtSmoothness;
    }
}

engine::Routine CameraOnRailsController::TweenExitSmoothness(engine::Ref<CameraOnRailsController> self, float from,
                                                             std::shared_ptr<EaseCSS> css) {
    CameraOnRailsController* start = self.Get();
    // After this the routine needs only the rig, so the exit ramp can finish even if the
    // controller is destroyed meanwhile.
    engine::Ref<CameraMovement> rig = start != nullptr ? start->cameraController_ : engine::Ref<CameraMovement>();
    if (!rig) co_return;
    // The goal comes from the rig's own setting and not from the current rate, so an earlier ramp
    // cut off halfway doesn't shift it.
    const float to = rig->pivotSmoothness;
    const float duration = DurationOf(css);
    float counter = 0.0f;
    float eased = 0.0f;
    while (counter <= duration) {
        if (!rig) co_return;
        rig->currentPivotSmoothness = engine::Mathf::Lerp(from, to, eased);
        co_await engine::NextFrame{};
        counter += engine::Time::deltaTime();
        eased = EasedAt(css, counter, duration);
    }
    if (rig) rig->currentPivotSmoothness = to;
}

// Runtime state such as the hero, the ramp handle and isRailing_ is not registered.
void CameraOnRailsController::Reflect(engine::Fields<CameraOnRailsController>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("entryA", &CameraOnRailsController::entryA);
    fields.Field("entryB", &CameraOnRailsController::entryB);
    fields.Field("singleRegion", &CameraOnRailsController::singleRegion);
    fields.Field("playerPath", &CameraOnRailsController::playerPath);
    fields.Field("cameraPath", &CameraOnRailsController::cameraPath);
    fields.Field("followMode", &CameraOnRailsController::followMode);
    fields.Field("mixModeFactor", &CameraOnRailsController::mixModeFactor);
    fields.Field("railsTranslationSmoothness", &CameraOnRailsController::railsTranslationSmoothness);
    fields.Field("railsLookAtSmoothness", &CameraOnRailsController::railsLookAtSmoothness);
    fields.Field("translationSmoothness", &CameraOnRailsController::translationSmoothness);
    fields.Field("lookAtSmoothness", &CameraOnRailsController::lookAtSmoothness);
    fields.Field("entrySmoothness", &CameraOnRailsController::entrySmoothness);
    fields.Field("entryCSS", &CameraOnRailsController::entryCSS);
    fields.Field("exitSmoothness", &CameraOnRailsController::exitSmoothness);
    fields.Field("exitCSS", &CameraOnRailsController::exitCSS);
}

}  // namespace gloam
