/*
 * Plays the boss's entrance as several routines that run side by side and are kept in step by time
 * alone. Start places the camera and the boss at their first markers; Sequence then launches the
 * camera flight and the jump, sets the landing animation by its own clock and finally calls
 * StartGameplay. The routines don't wait for each other, so delays and durations must be read from
 * the same settings in each. Missing references are skipped or end the routine concerned.
 */
#include "game/enemies/OctobossIntroCinematic.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/rendering/Camera.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/CameraShaker.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/ShakeCSS.h"
#include "game/foundation/Tween.h"
#include "game/input/GameJoystick.h"
#include "game/levels/LevelController.h"

namespace gloam {
namespace {

// Missing easing settings count as no duration, no delay and a linear curve, so the movement goes
// to its end at once.
float Duration(const std::shared_ptr<EaseCSS>& css) { return css ? css->duration.amount() : 0.0f; }
float Delay(const std::shared_ptr<EaseCSS>& css) { return css ? css->delay.amount() : 0.0f; }
float Curve(const std::shared_ptr<EaseCSS>& css, float t) { return css ? css->curve.Evaluate(t) : t; }

}  // namespace

void OctobossIntroCinematic::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (camera != nullptr) _camera = &camera->transform();
    if (_camera && cameraFrom) {
        _camera->SetPosition(cameraFrom->position());
        _camera->SetRotation(cameraFrom->rotation());
    }
    EnemyCharacter* boss = bossCharacter.Get();
    if (boss != nullptr) {
        // The agent is switched off before the boss is moved, because the jump writes the
        // transform directly and must not compete with path following.
        if (boss->agent) boss->agent->SetEnabled(false);
        if (bossFrom) boss->transform().SetPosition(bossFrom->position());
    }
    StartRoutine(Sequence());
    StartRoutine(DelayedJoystickTurnOff());
    StartRoutine(ShowEncounterBar());
}

// Waits a frame, so the joystick's object is still active during the frame in which Start runs.
engine::Routine OctobossIntroCinematic::DelayedJoystickTurnOff() {
    co_await engine::NextFrame{};
    if (GameJoystick* joystick = gameJoystick.Get()) joystick->gameObject().SetActive(false);
}

engine::Routine OctobossIntroCinematic::Sequence() {
    StartRoutine(CameraFlight());
    co_await engine::WaitForSeconds{0.6f};
    // The cinematic controller has to be in place before the Land trigger is set on the same
    // animator.
    SetBossController(cinematicBossAnimatorController);
    const float delay = Delay(bossJumpCSS);
    const float duration = Duration(bossJumpCSS);
    StartRoutine(BossJump());
    // Mirrors the timing inside BossJump. With a delay of 0.5 and a duration of 2, Land is set 0.5
    // + 1.4 = 1.9 seconds after the jump routine starts, and the remaining 0.6 brings it to the
    // touchdown at 2.5. Gameplay follows delayBeforeGameplay later, by default at about 5.5.
    co_await engine::WaitForSeconds{delay + 0.7f * duration};
    EnemyCharacter* boss = bossCharacter.Get();
    if (boss != nullptr && boss->animator) boss->animator->SetTrigger(Land);
    co_await engine::WaitForSeconds{0.3f * duration};
    co_await engine::WaitForSeconds{delayBeforeGameplay};
    StartGameplay();
}

// Moves the camera through a temporary pivot created at its current pose. The original parent is
// remembered first, since StartGameplay needs it to put the camera back.
engine::Routine OctobossIntroCinematic::CameraFlight() {
    engine::Transform* camera = _camera.Get();
    if (camera == nullptr || !cameraFrom || !cameraTo) co_return;
    _cameraOriginalParent = camera->parent();
    engine::GameObject& pivot = engine::GameObject::Create("CameraIntroPivot");
    pivot.transform().SetPosition(camera->position());
    pivot.transform().SetRotation(camera->rotation());
    pivot.transform().SetLocalScale(camera->localScale());
    _cameraHelperParent = &pivot.transform();
    // Keeping the world pose on reparenting prevents a visible jump as the pivot takes over.
    camera->SetParent(pivot.transform(), true);
    const float delay = Delay(cameraCSS);
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    const float duration = Duration(cameraCSS);
    // A zero duration still makes one pass, with the curve read at 1, which avoids dividing by
    // zero.
    for (float c = 0.0f; c <= duration;) {
        if (!_cameraHelperParent || !cameraFrom || !cameraTo) co_return;
        const float a = Curve(cameraCSS, duration > 0.0f ? c / duration : 1.0f);
        const engine::Vector3 from = cameraFrom->position();
        // The blend is deliberately unclamped, like the rotation below: a curve value of 1.1 on a
        // path from 0 to 10 gives 11, so an easing curve can overshoot.
        _cameraHelperParent->SetPosition(from + (cameraTo->position() - from) * a);
        _cameraHelperParent->SetRotation(engine::Quaternion::SlerpUnclamped(cameraFrom->rotation(), cameraTo->rotation(), a));
        c += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (!_cameraHelperParent || !cameraTo) co_return;
    // The last pass rarely falls exactly on the end. With a duration of 1 and frames of 0.3 the
    // passes are at 0, 0.3, 0.6 and 0.9, so the final pose is set explicitly.
    _cameraHelperParent->SetPosition(cameraTo->position());
    _cameraHelperParent->SetRotation(cameraTo->rotation());
}

// Carries the boss along a curve through its three markers, with the small shake at take-off and
// the big one at landing.
engine::Routine OctobossIntroCinematic::BossJump() {
    const float delay = Delay(bossJumpCSS);
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    if (engine::GameObject* splash = waterSplashParticles.Get()) splash->SetActive(true);
    Shake(shakeSmallCSS);
    const float duration = Duration(bossJumpCSS);
    for (float c = 0.0f; c <= duration;) {
        EnemyCharacter* boss = bossCharacter.Get();
        // Losing the boss or a marker ends the jump here, without the landing shake and dust.
        // Sequence keeps its own time and still starts the gameplay.
        if (boss == nullptr || !bossFrom || !bossMid || !bossTo) co_return;
        const float a = Curve(bossJumpCSS, duration > 0.0f ? c / duration : 1.0f);
        boss->transform().SetPosition(Tween::GetSimpleBezierPoint3(bossFrom->position(), bossMid->position(), bossTo->position(), a));
        c += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    EnemyCharacter* boss = bossCharacter.Get();
    if (boss != nullptr && bossTo) boss->transform().SetPosition(bossTo->position());
    Shake(shakeBigCSS);
    if (engine::GameObject* dust = dustParticles.Get()) dust->SetActive(true);
}

// Hands over to the fight. It is public and is also called at the end of Sequence, so the flag
// makes every call after the first do nothing.
void OctobossIntroCinematic::StartGameplay() {
    if (_gameplayStarted) return;
    _gameplayStarted = true;
    if (engine::GameObject* dust = dustParticles.Get()) engine::Object::Destroy(dust);
    if (engine::GameObject* splash = waterSplashParticles.Get()) engine::Object::Destroy(splash);
    // The default controller is restored before the boss is enabled, so its own logic starts with
    // the animator it expects.
    SetBossController(defaultBossAnimatorController);
    if (EnemyCharacter* boss = bossCharacter.Get()) boss->SetEnabled(true);
    // A set pivot means that the flight took the camera from its parent. The camera returns with a
    // cleared local pose, so it sits exactly where that parent is; without a flight it is left
    // alone.
    if (engine::Transform* camera = _camera.Get(); camera != nullptr && _cameraHelperParent) {
        camera->SetParent(_cameraOriginalParent.Get(), false);
        camera->SetLocalPosition(engine::Vector3::zero());
        camera->SetLocalRotation(engine::Quaternion::identity());
        camera->SetLocalScale(engine::Vector3::one());
    }
    if (CameraMovement* rig = cameraMovement.Get()) {
        rig->isFollowing = true;
        rig->SetEnabled(true);
    }
    GameJoystick* joystick = gameJoystick.Get();
    // The joystick comes back for mobile play alone; for other gameplay types it stays hidden.
    if (joystick != nullptr && LevelController::CurrentGameplayType() == GameplayType::MOBILE) joystick->gameObject().SetActive(true);
}

void OctobossIntroCinematic::SetBossController(const std::shared_ptr<const engine::AnimatorController>& controller) {
    EnemyCharacter* boss = bossCharacter.Get();
    // A missing controller leaves the current one in place instead of clearing the animator.
    if (boss == nullptr || !boss->animator || !controller) return;
    boss->animator->SetRuntimeAnimatorController(controller);
}

void OctobossIntroCinematic::Shake(const std::shared_ptr<ShakeCSS>& css) const {
    CameraShaker* shaker = CameraShaker::Instance().Get();
    if (shaker != nullptr && css) shaker->Shake(css.get());
}

// Registers the scene references and tuning values. The private references are left out because
// Start and CameraFlight fill them in at run time.
void OctobossIntroCinematic::Reflect(engine::Fields<OctobossIntroCinematic>& fields) {
    fields.Base<BossIntroCinematicBase>();
    fields.Field("cameraMovement", &OctobossIntroCinematic::cameraMovement);
    fields.Field("cameraFrom", &OctobossIntroCinematic::cameraFrom);
    fields.Field("cameraTo", &OctobossIntroCinematic::cameraTo);
    fields.Field("cameraCSS", &OctobossIntroCinematic::cameraCSS);
    fields.Field("shakeSmallCSS", &OctobossIntroCinematic::shakeSmallCSS);
    fields.Field("shakeBigCSS", &OctobossIntroCinematic::shakeBigCSS);
    fields.Field("bossFrom", &OctobossIntroCinematic::bossFrom);
    fields.Field("bossMid", &OctobossIntroCinematic::bossMid);
    fields.Field("bossTo", &OctobossIntroCinematic::bossTo);
    fields.Field("bossJumpCSS", &OctobossIntroCinematic::bossJumpCSS);
    fields.Field("dustParticles", &OctobossIntroCinematic::dustParticles);
    fields.Field("waterSplashParticles", &OctobossIntroCinematic::waterSplashParticles);
    fields.Field("defaultBossAnimatorController", &OctobossIntroCinematic::defaultBossAnimatorController);
    fields.Field("cinematicBossAnimatorController", &OctobossIntroCinematic::cinematicBossAnimatorController);
    fields.Field("gameJoystick", &OctobossIntroCinematic::gameJoystick);
    fields.Field("delayBeforeGameplay", &OctobossIntroCinematic::delayBeforeGameplay);
}

}  // namespace gloam
