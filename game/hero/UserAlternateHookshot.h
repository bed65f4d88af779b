#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/foundation/ShakeCSS.h"
#include "game/hero/TargetingModuleBase.h"
#include "game/hero/UserAlternateAttack.h"

namespace gloam {

class HookRopeVFX;
class HookshotGripPoint;
class PlayerCharacter;

// Throws a hook along a rope and pulls: an ordinary enemy to the hero, or the hero to an immovable enemy or
// to a grip point of the level (which needs no focus and costs no energy), or only as far as the navigation
// mesh reaches toward an enemy it cannot walk to. While the hook is out the hero cannot move, its collider
// and agent are off, and the ranged weapon and the hookshot are disarmed until the hook is back. The attack
// completes when the pull ends; a pull also ends when its target dies or is destroyed or when it runs past
// its time limit, and ending the attack early stops the hook and the pull at once.
class UserAlternateHookshot final : public UserAlternateAttack {
public:
    using DragTick = std::function<void(PlayerCharacter&, gloam::Character&, float)>;

    float hookSpeed = 20.0f;
    float dragSpeed = 5.0f;
    engine::Ref<HookRopeVFX> hook;
    std::shared_ptr<ShakeCSS> hookImpactShakeCSS;
    // Seconds the hook's flight or a pull may last before it gives up.
    float maxDragTime = 4.0f;
    // Every frame of a pull that involves an enemy, with the distance moved in that frame.
    DragTick onDragTick;

    using UserAlternateAttack::PerformAttack;
    void PerformAttack() override;
    void PreAttack(AttackTargetingData data) override;
    void PostAttack() override;
    // The clip's OnAlternate: the throw; the pull completes the attack.
    void ConfirmAttack() override { PerformAttack(); }
    void CancelAttack() override;
    // A grip point in range, or the energy, arming and a focus.
    bool HasResources() override;
    bool SkipIfNoResources() override;
    void Start() override;

    HookshotGripPoint* gripTarget() const { return gripTarget_.Get(); }
    static int HookCancelTrigger();
    static int HookPullSelfTrigger();
    static int HookPullBackTrigger();
    static void Reflect(engine::Fields<UserAlternateHookshot>& fields);

private:
    using Self = engine::Ref<UserAlternateHookshot>;

    HookshotGripPoint* FindGripPoint();
    static engine::Routine HookRoutine(Self self, engine::Ref<engine::GameObject> target);
    static engine::Routine EnemyPull(Self self, engine::Ref<gloam::Character> enemy, engine::Vector3 heightPoint);
    static engine::Routine HeroPull(Self self, engine::Ref<engine::GameObject> target, engine::Vector3 heightPoint,
                                    engine::Ref<gloam::Character> enemy, bool partial, engine::Vector3 hitPosition);
    static engine::Routine HookReturn(Self self);
    // The pull is over: the hook lets go and the attack completes.
    void FinishPull();
    void StopRoutines();
    void RestoreDraggedEnemy();
    void SetArmed(bool armed);
    void AddDragSlow(gloam::Character& enemy);
    engine::Transform* AttachPoint() const;

    engine::Ref<HookshotGripPoint> gripTarget_;
    engine::Ref<engine::GameObject> focusedObject;
    std::shared_ptr<TargetingModuleBase::Focus> cachedFocus;
    engine::Plane distanceCheckerPlane;
    engine::NavMeshPath dragPath;
    engine::RoutineHandle hookRoutine_;
    engine::RoutineHandle pullRoutine_;
    engine::RoutineHandle returnRoutine_;
    // The run was refused at its start (energy short): its throw event does nothing.
    bool refused_ = false;
    engine::Ref<engine::Collider> playerCharacterCollider;
    bool playerCharacterColliderEnabled = false;
    bool playerCharacterNavmeshAgentEnabled = false;
    // The hero's state is held while the hook is out, and given back once.
    bool holdingHero_ = false;
    // The enemy being pulled, and what to give back to it.
    engine::Ref<gloam::Character> dragged_;
    bool draggedCollider_ = false;
    bool draggedAgent_ = false;
    bool draggedObstacle_ = false;
};

}  // namespace gloam
