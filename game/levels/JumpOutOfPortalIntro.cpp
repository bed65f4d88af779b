/*
 * Plays the hero's arrival as one routine: hide the model and the HUD, place and show the portal,
 * roll the model from it to the hero's spot, then give back control and announce the end. Only the
 * model flies, while the hero itself stays in place and is turned to face the portal. The movement
 * and fades run as separate routines on the CoroutineRunner, so this one times its steps with
 * waits. Objects may vanish during a wait, so the hero is held by reference and fetched again
 * before use.
 */
#include "game/levels/JumpOutOfPortalIntro.h"

#include <optional>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "game/combat/CharacterModel.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/Tween.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/PlayerCharacter.h"
#include "game/input/PlayerInputHandler.h"
#include "game/levels/Checkpoint.h"
#include "game/ui/LevelHUDController.h"

namespace gloam {
namespace {

// Looked up afresh at each use; null when there is no HUD or no fade tween, and callers then skip
// the HUD steps.
engine::CanvasGroup* HudCanvasGroup() {
    LevelHUDController* hud = LevelHUDController::Instance().Get();
    if (hud == nullptr || !hud->fadeTween) return nullptr;
    return hud->fadeTween->canvasGroup.Get();
}

engine::Quaternion YawTowards(engine::Vector3 direction) {
    direction.y = 0.0f;
    // A direction straight up or down, such as (0, 3, 0), flattens to zero and has no yaw to look
    // along, so it gives the identity.
    if (direction.sqrMagnitude() < 1e-8f) return engine::Quaternion::identity();
    return engine::Quaternion::LookRotation(direction);
}

// Freeing and holding go through both the navigation agent and the input handler. Immobilized is
// the opposite of free, and a handler of another kind is left alone.
void SetHeroFree(PlayerCharacter& hero, bool free) {
    if (auto* agent = hero.GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(free);
    if (auto* handler = dynamic_cast<PlayerInputHandler*>(hero.ActiveInputHandler())) handler->Immobilized = !free;
}

// The hero's model flies from the portal to where the hero stands.
engine::Routine RollModel(engine::Ref<engine::Transform> model, engine::Vector3 from, engine::Vector3 to, float duration,
                          float delay, std::optional<engine::AnimationCurve> curve, bool unscaled) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    float elapsed = 0.0f;
    // A duration of zero skips the loop, and with it the division, and the model lands at once.
    while (elapsed < duration) {
        float t = elapsed / duration;
        // Without a curve the motion is linear: 0.25 seconds into a duration of 0.5 puts the model
        // halfway.
        float eased = curve ? curve->Evaluate(t) : t;
        if (engine::Transform* live = model.Get()) live->SetPosition(from + (to - from) * eased);
        co_await engine::NextFrame{};
        elapsed += unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    }
    // Lands exactly on the end point, since the last step in the loop falls short of t = 1 and a
    // curve need not end at 1.
    if (engine::Transform* live = model.Get()) live->SetPosition(to);
}

}  // namespace

Checkpoint* JumpOutOfPortalIntro::FindNearestCheckpoint(engine::Vector3 position) {
    Checkpoint* nearest = nullptr;
    // The limit is a squared distance, like the values compared with it, so no square root is
    // needed. Starting from the limit means a checkpoint beyond it is never chosen, and the result
    // is null if none is within it. For offsets of (3, 0, 0) and (0, 0, 2) the values are 9 and 4,
    // and the second wins.
    float best = kCheckpointSqrRange;
    for (Checkpoint* checkpoint : engine::FindObjectsOfType<Checkpoint>()) {
        float distance = (checkpoint->transform().position() - position).sqrMagnitude();
        if (distance > best) continue;
        best = distance;
        nearest = checkpoint;
    }
    return nearest;
}

void JumpOutOfPortalIntro::Start() { StartRoutine(IntroRoutine()); }

engine::Routine JumpOutOfPortalIntro::IntroRoutine() {
    if (portal) portal->gameObject().SetActive(false);
    PlayerCharacter* hero = engine::FindObjectOfType<PlayerCharacter>();
    if (hero == nullptr) co_return;
    engine::Ref<PlayerCharacter> heroRef(*hero);
    CharacterModel* model = hero->GetComponentInChildren<CharacterModel>();
    engine::Ref<engine::Transform> modelTransform;
    if (model != nullptr) modelTransform = model->transform();
    if (modelTransform) modelTransform->gameObject().SetActive(false);
    UtilityFunctions::SetActive(hero->selectionCircleDecal.Get(), false);
    // Taken before the wait, so the portal can later be placed relative to wherever the hero
    // stands by then.
    engine::Vector3 offset = transform().position() - hero->transform().position();
    engine::Quaternion portalRotation = YawTowards(offset);
    if (engine::CanvasGroup* group = HudCanvasGroup()) {
        group->SetAlpha(0.0f);
        group->blocksRaycasts = false;
    }
    co_await engine::WaitForSeconds{0.7f};
    // The raw pointer may be stale after a wait; the reference tells whether the hero still
    // exists.
    hero = heroRef.Get();
    if (hero == nullptr || !portal) co_return;

    engine::Transform& portalTransform = portal->transform();
    if (Checkpoint* checkpoint = FindNearestCheckpoint(hero->transform().position())) {
        // Used when the checkpoint names no portal location. With an offset of (3, 0, 0) and the
        // hero now at (10, 0, 5), the portal goes to (13, 0, 5), then one unit up. With no
        // checkpoint in range the portal is not moved.
        engine::Vector3 at = hero->transform().position() + offset;
        if (checkpoint->portalLocation) {
            at = checkpoint->portalLocation->position();
            portalRotation = checkpoint->portalLocation->rotation();
        }
        portalTransform.SetPosition(at + engine::Vector3::up());
    }
    portalTransform.SetRotation(portalRotation);
    portal->Show();
    SetHeroFree(*hero, false);

    engine::RaycastHit hit;
    // Starting 5 above the portal, the 50 long ray reaches 45 below it. For a portal at height 1
    // over ground at 0, the jump starts at 1.5. If nothing is hit, the portal's own position
    // serves as ground.
    engine::Vector3 above = portalTransform.position() + engine::Vector3::up() * 5.0f;
    engine::Vector3 ground = engine::Physics::Raycast(above, engine::Vector3::down(), hit, 50.0f, kGroundMask)
                                 ? hit.point
                                 : portalTransform.position();
    engine::Vector3 jumpStart = ground + engine::Vector3::up() * 1.5f;
    // Must be read before the model is moved to the jump start, as this is where it has to land.
    engine::Vector3 jumpEnd = modelTransform ? modelTransform->position() : hero->transform().position();
    hero->transform().SetRotation(YawTowards(portalTransform.position() - hero->transform().position()));
    co_await engine::WaitForSeconds{0.7f};

    float duration = jumpCSS != nullptr ? jumpCSS->duration.amount() : 0.0f;
    float delay = jumpCSS != nullptr ? jumpCSS->delay.amount() : 0.0f;
    if (modelTransform) {
        // Read before the scale tween starts from zero, or the model's proper size would be lost.
        engine::Vector3 scale = modelTransform->localScale();
        modelTransform->gameObject().SetActive(true);
        if (hero = heroRef.Get(); hero != nullptr && hero->animator) hero->animator->SetTrigger("BackRoll");
        // There is no wait between activating the model and this move, so the routine does not
        // pause with the model showing at its landing spot.
        modelTransform->SetPosition(jumpStart);
        std::optional<engine::AnimationCurve> curve;
        if (jumpCSS != nullptr) curve = jumpCSS->curve;
        bool unscaled = jumpCSS != nullptr && jumpCSS->useUnscaledDeltaTime;
        // Not awaited: the roll and the scaling run side by side while this routine goes on.
        // RollModel takes its arguments by value because it outlives this statement.
        CoroutineRunner::Instance()->StartRoutine(
            RollModel(modelTransform, jumpStart, jumpEnd, duration, delay, curve, unscaled));
        CoroutineRunner::Instance()->StartRoutine(Tween::TransformScale(
            modelTransform, engine::Vector3::zero(), scale, 0.4f, 0.2f, 0.0f, false, Tween::Ease(), false));
    }
    float rolledDuration = jumpCSS != nullptr ? jumpCSS->duration.amount() : 0.0f;
    float rolledDelay = jumpCSS != nullptr ? jumpCSS->delay.amount() : 0.0f;
    // Matches the roll's own delay and duration: 0.2 and 0.6 make a wait of 0.8. Without jumpCSS
    // both are zero.
    co_await engine::WaitForSeconds{rolledDuration + rolledDelay};

    hero = heroRef.Get();
    if (hero == nullptr) co_return;
    UtilityFunctions::SetActive(hero->selectionCircleDecal.Get(), true);
    if (portal) portal->Hide();
    // The HUD starts to reappear here, but it takes no input until the hero is free.
    if (engine::CanvasGroup* group = HudCanvasGroup()) {
        CoroutineRunner::Instance()->StartRoutine(Tween::CanvasGroupAlpha(engine::Ref<engine::CanvasGroup>(*group), 0.0f,
                                                                          1.0f, 1.0f, 0.0f, 0.0f, false, Tween::Ease(),
                                                                          false));
        engine::Ref<engine::Transform> groupTransform(group->transform());
        CoroutineRunner::Instance()->StartRoutine(Tween::TransformScale(groupTransform, engine::Vector3::one() * 1.2f,
                                                                        engine::Vector3::one(), 0.3f, 0.0f, 0.0f, false,
                                                                        Tween::Ease(), false));
    }
    co_await engine::NextFrame{};
    hero = heroRef.Get();
    if (hero == nullptr) co_return;
    SetHeroFree(*hero, true);
    if (engine::CanvasGroup* group = HudCanvasGroup()) group->blocksRaycasts = true;
    // Sent last, so listeners find the hero released and the HUD accepting input.
    EventManager::TriggerEvent(EventManager::PlayerJumpOutOfPortalCompleted, EventParam::NewInstance(gameObject(), {}));
}

void JumpOutOfPortalIntro::Reflect(engine::Fields<JumpOutOfPortalIntro>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("portal", &JumpOutOfPortalIntro::portal);
    fields.Field("jumpCSS", &JumpOutOfPortalIntro::jumpCSS);
}

}  // namespace gloam
