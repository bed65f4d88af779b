/*
 * Runs the life cycle of a player-side character around its state machine. Awake pauses or frees
 * the machine by the level's state and listens for the gameplay loop, Start lets the concrete kind
 * build its states, and Update ticks them while the character lives. OnDestroy undoes the
 * subscriptions.
 */
#include "game/enemies/NpcCharacter.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "game/enemies/MoveState.h"
#include "game/enemies/NpcAnimationEventDispatcher.h"
#include "game/enemies/NpcAttack.h"
#include "game/foundation/EventManager.h"
#include "game/hero/TargetingModuleBase.h"
#include "game/levels/LevelController.h"

namespace gloam {

bool NpcCharacter::LevelIsActive() {
    LevelController* level = LevelController::Instance().Get();
    // Without a level controller the level counts as active, so the machine can run in a scene
    // that has none.
    return level == nullptr || level->IsLevelActive();
}

void NpcCharacter::Awake() {
    StateMachine.IsPaused = !LevelIsActive();
    EventManager::StartListening(EventManager::GameplayLoopStarted, EventHandler::Bind(*this, &NpcCharacter::OnGameplayLoopStarted));
    listensToLoop_ = true;
}

void NpcCharacter::OnGameplayLoopStarted(const EventParam&) { StateMachine.IsPaused = !LevelIsActive(); }

void NpcCharacter::AdditionalSetup(const SetupTable&) {
    AdditionalSetupNeeded = false;
    StateMachine.IsPaused = false;
}

void NpcCharacter::Start() {
    Character::Start();
    SetAgentHeight(2.0f);
    SetupStateMachine();
    // The flag is read after the machine is built. A creator that called AdditionalSetup before
    // Start has already cleared it, so the machine is not paused again.
    if (AdditionalSetupNeeded) StateMachine.IsPaused = true;
    PostStart();
}

void NpcCharacter::Update() {
    Character::Update();
    // IsDead is read after the base update, so a death during that update already stops this
    // frame's tick.
    if (!IsDead()) StateMachine.Tick();
}

void NpcCharacter::HookToAnimationEvents() {
    if (NpcAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get()) {
        dispatcher->onRotationLockDelegate.Add(Handler<bool>::Bind(*this, &NpcCharacter::OnRotationLockChange));
    }
}

void NpcCharacter::PostStart() {
    // Start calls this after SetupStateMachine, so MaxRange() still returns 0 while the states are
    // built. Attacks with ranges 0, 6 and 4 give 6.
    for (NpcAttack* attack : gameObject().GetComponentsInChildren<NpcAttack>(true)) _maxRange = std::max(_maxRange, attack->GetRange());
}

void NpcCharacter::At(IState& from, IState& to, gloam::StateMachine::Predicate condition) {
    if (dynamic_cast<MoveState*>(&to) == nullptr) {
        StateMachine.AddTransition(from, to, std::move(condition));
        return;
    }
    // The lock is tested first, so the condition is not evaluated while movement is locked.
    StateMachine.AddTransition(from, to, [this, condition = std::move(condition)] { return !MovementLock() && condition(); });
}

void NpcCharacter::Atm(IState& from, std::vector<IState*> to, std::vector<int> probabilities, gloam::StateMachine::Predicate condition) {
    // Unlike At, this adds no movement-lock test, even when a walking state is among the choices.
    StateMachine.AddTransitionMultipleChoice(from, std::move(to), std::move(probabilities), std::move(condition));
}

// Its states subscribe to the dispatcher by plain pointer, so they go with it.
void NpcCharacter::OnDestroy() {
    if (listensToLoop_) {
        EventManager::StopListening(EventManager::GameplayLoopStarted, EventHandler::Bind(*this, &NpcCharacter::OnGameplayLoopStarted));
    }
    if (NpcAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get()) dispatcher->ClearAll();
}

void NpcCharacter::Reflect(engine::Fields<NpcCharacter>& fields) {
    fields.Base<Character>();
    fields.Field("targetingModule", &NpcCharacter::targetingModule);
    fields.Field("animationEventDispatcher", &NpcCharacter::animationEventDispatcher);
}

}  // namespace gloam
