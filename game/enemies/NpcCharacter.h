#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/ai/StateMachine.h"
#include "game/combat/Character.h"
#include "game/enemies/INpcCharacter.h"
#include "game/foundation/BoxedValue.h"
#include "game/foundation/EventParam.h"

namespace gloam {

class NpcAnimationEventDispatcher;
class TargetingModuleBase;

// Base of the player-side characters driven by a state machine like the enemies'. Its machine stays paused
// while the level is inactive and, for kinds that need one, until its creator hands it its set-up table.
class NpcCharacter : public Character, public INpcCharacter {
public:
    engine::Ref<TargetingModuleBase> targetingModule;
    engine::Ref<NpcAnimationEventDispatcher> animationEventDispatcher;
    gloam::StateMachine StateMachine;
    bool AdditionalSetupNeeded = false;

    float MaxRange() const override { return _maxRange; }
    // Clears the wait for set-up and unpauses the machine.
    void AdditionalSetup(const SetupTable& table) override;
    // Each kind builds its machine here, ending with the first SetState.
    virtual void SetupStateMachine() = 0;
    // The largest reach of its attacks.
    virtual void PostStart();

    // A transition into a walking state also waits for the movement lock to be off.
    void At(IState& from, IState& to, gloam::StateMachine::Predicate condition);
    void Atm(IState& from, std::vector<IState*> to, std::vector<int> probabilities, gloam::StateMachine::Predicate condition);
    void OnRotationLockChange(bool locked) { SetRotationLock(locked); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void HookToAnimationEvents() override;

    static void Reflect(engine::Fields<NpcCharacter>& fields);

protected:
    NpcCharacter() = default;

private:
    static bool LevelIsActive();
    void OnGameplayLoopStarted(const EventParam&);

    float _maxRange = 0.0f;
    bool listensToLoop_ = false;
};

}  // namespace gloam
