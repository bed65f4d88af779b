/*
 * Declares the entrance's scene markers, easing settings and effects together with the routines
 * that use them. Start sets the routines going, and StartGameplay ends the sequence and makes
 * GameplayStarted() true.
 */
#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/BossIntroCinematicBase.h"

namespace gloam {

class CameraMovement;
class EaseCSS;
class GameJoystick;
class ShakeCSS;

// The octopus boss's entrance: the camera flies in, the boss jumps onto the arena with shakes and splashes,
// and then the player and the boss are handed the fight.
class OctobossIntroCinematic final : public BossIntroCinematicBase {
public:
    static constexpr int Land = engine::Animator::StringToHash("Land");

    engine::Ref<CameraMovement> cameraMovement;
    // Start and end poses of the flight; both position and rotation are used. They are read again
    // each frame, so moving markers are followed.
    engine::Ref<engine::Transform> cameraFrom;
    engine::Ref<engine::Transform> cameraTo;
    std::shared_ptr<EaseCSS> cameraCSS;
    std::shared_ptr<ShakeCSS> shakeSmallCSS;
    std::shared_ptr<ShakeCSS> shakeBigCSS;
    engine::Ref<engine::Transform> bossFrom;
    // Shapes the arc between bossFrom and bossTo.
    engine::Ref<engine::Transform> bossMid;
    engine::Ref<engine::Transform> bossTo;
    // Used by both Sequence and BossJump, which must agree on its delay and duration.
    std::shared_ptr<EaseCSS> bossJumpCSS;
    engine::Ref<engine::GameObject> dustParticles;
    engine::Ref<engine::GameObject> waterSplashParticles;
    std::shared_ptr<const engine::AnimatorController> defaultBossAnimatorController;
    std::shared_ptr<const engine::AnimatorController> cinematicBossAnimatorController;
    engine::Ref<GameJoystick> gameJoystick;
    // Seconds between the end of the jump and the start of the fight.
    float delayBeforeGameplay = 3.0f;

    void Start() override;
    void StartGameplay();
    bool GameplayStarted() const { return _gameplayStarted; }

    static void Reflect(engine::Fields<OctobossIntroCinematic>& fields);

private:
    engine::Routine Sequence();
    engine::Routine DelayedJoystickTurnOff();
    engine::Routine CameraFlight();
    engine::Routine BossJump();
    void SetBossController(const std::shared_ptr<const engine::AnimatorController>& controller);
    void Shake(const std::shared_ptr<ShakeCSS>& css) const;

    // Set by CameraFlight before it reparents the camera, and read by StartGameplay to undo that.
    engine::Ref<engine::Transform> _cameraOriginalParent;
    // The pivot that moves during the flight; empty as long as no flight has begun.
    engine::Ref<engine::Transform> _cameraHelperParent;
    engine::Ref<engine::Transform> _camera;
    bool _gameplayStarted = false;
};

}  // namespace gloam
