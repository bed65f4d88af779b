/*
 * Takes over the hero's tap while it stands in the region and turns that tap into a scripted jump.
 * Entry installs the tap override, exit removes it, and OnTap retires the region and starts
 * JumpRoutine. The routine locks the hero, turns it, moves it along the arc and then gives control
 * back. It runs on the shared runner with its own copy of the arc, and looks the hero up again
 * after its waits because the hero may be gone by then.
 */
#include "game/world/JumpRegion.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/TargetingModuleBase.h"
#include "game/input/PlayerInputHandler.h"

namespace gloam {
namespace {

PlayerInputHandler* InputOf(PlayerCharacter& hero) { return dynamic_cast<PlayerInputHandler*>(hero.ActiveInputHandler()); }

void Hold(PlayerCharacter& hero, bool held) {
    if (PlayerInputHandler* input = InputOf(hero)) input->Immobilized = held;
    hero.SetMovementLock(held);
    hero.SetRotationLock(held);
}

}  // namespace

void JumpRegion::OnEnterRegion(PlayerCharacter& hero) {
    playerCharacter_ = hero;
    PlayerInputHandler* input = InputOf(hero);
    if (input == nullptr) return;
    // Holds a Ref instead of a bare pointer, so a tap after the region is gone does nothing.
    input->overrideTapCommand = [self = engine::Ref<JumpRegion>(*this)]() {
        if (JumpRegion* live = self.Get()) live->OnTap();
    };
}

void JumpRegion::OnExitRegion(PlayerCharacter&) {
    PlayerCharacter* hero = playerCharacter_.Get();
    if (hero == nullptr) return;
    if (PlayerInputHandler* input = InputOf(*hero)) input->overrideTapCommand = nullptr;
}

void JumpRegion::OnTap() {
    PlayerCharacter* hero = playerCharacter_.Get();
    if (hero == nullptr) return;
    // Cleared first, so one tap starts only one jump.
    if (PlayerInputHandler* input = InputOf(*hero)) input->overrideTapCommand = nullptr;
    SetIsInteractable(false);
    if (IRegionIndicator* marker = indicator.type()) marker->Stop();
    CoroutineRunner::Instance()->StartRoutine(JumpRoutine(playerCharacter_, Arc()));
}

engine::Routine JumpRegion::JumpRoutine(engine::Ref<PlayerCharacter> heroRef, JumpArc arc) {
    PlayerCharacter* hero = heroRef.Get();
    if (hero == nullptr) co_return;
    const engine::Vector3 takeOff = hero->transform().position();
    auto* collider = hero->GetComponent<engine::Collider>();
    auto* agent = hero->GetComponent<engine::NavMeshAgent>();
    // The earlier states are kept so that landing does not switch on a component that was already
    // off.
    bool colliderEnabled = collider != nullptr && collider->enabled();
    bool agentEnabled = agent != nullptr && agent->enabled();
    if (collider != nullptr) collider->SetEnabled(false);
    if (agent != nullptr) agent->SetEnabled(false);
    Hold(*hero, true);
    if (TargetingModuleBase* targeting = hero->ActiveTargetingModule()) targeting->PauseModule();
    if (hero->animator) hero->animator->SetTrigger("JumpStart");

    // Read once so that both halves match: a delay of 0.4 gives 0.2 seconds of turning and 0.2 of
    // waiting.
    float halfDelay = arc.css() != nullptr ? arc.css()->delay.amount() * 0.5f : 0.0f;
    engine::Quaternion from = hero->transform().rotation();
    engine::Vector3 toward = arc.landing() - takeOff;
    // A landing point within 0.0001 units gives no usable direction, so the hero keeps its
    // rotation.
    engine::Quaternion to = toward.sqrMagnitude() > 1e-8f ? engine::Quaternion::LookRotation(toward) : from;
    // A zero delay turns at once instead of dividing by it.
    for (float elapsed = 0.0f; elapsed <= halfDelay && halfDelay > 0.0f; elapsed += engine::Time::deltaTime()) {
        if (PlayerCharacter* live = heroRef.Get()) live->transform().SetRotation(engine::Quaternion::Slerp(from, to, elapsed / halfDelay));
        co_await engine::NextFrame{};
    }
    // The loop can stop short of the full turn: with a half delay of 0.2 and frames of 0.08, its
    // last step is at 0.8.
    if (PlayerCharacter* live = heroRef.Get()) live->transform().SetRotation(to);
    if (halfDelay > 0.0f) co_await engine::WaitForSeconds{halfDelay};

    arc.TakeOff(takeOff);
    bool landingAnnounced = false;
    while (arc.Flying()) {
        PlayerCharacter* live = heroRef.Get();
        if (live == nullptr) co_return;
        live->transform().SetPosition(arc.Position());
        // This is progress from the curve, not elapsed time, so easing shifts the moment.
        if (arc.progress() > 0.7f && !landingAnnounced) {
            landingAnnounced = true;
            if (live->animator) live->animator->SetTrigger("JumpEnd");
        }
        co_await engine::NextFrame{};
        arc.Advance(engine::Time::deltaTime());
    }
    hero = heroRef.Get();
    if (hero == nullptr) co_return;
    // Covers a flight of no length and one whose drawn frames never passed 0.7.
    if (!landingAnnounced && hero->animator) hero->animator->SetTrigger("JumpEnd");
    arc.Land(hero->transform());
    // The pointer was taken before the waits, so it is used only if the hero still has that same
    // component.
    if (collider != nullptr && hero->GetComponent<engine::Collider>() == collider) collider->SetEnabled(colliderEnabled);
    if (agent != nullptr && hero->GetComponent<engine::NavMeshAgent>() == agent) {
        agent->SetEnabled(agentEnabled);
        if (agentEnabled) agent->Warp(arc.landing());
    }
    Hold(*hero, false);
    UtilityFunctions::DelayedCall(
        [heroRef]() {
            PlayerCharacter* live = heroRef.Get();
            if (live == nullptr) return;
            if (TargetingModuleBase* targeting = live->ActiveTargetingModule()) targeting->UnpauseModule();
        },
        0.1f);
}

void JumpRegion::Reflect(engine::Fields<JumpRegion>& fields) {
    fields.Base<JumpArcRegion<PlayerCharacterInteractableRegion>>();
}

}  // namespace gloam
