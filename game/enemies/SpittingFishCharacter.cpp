/*
 * Builds a loop of three states: the fish waits submerged, makes one leap, and returns to the
 * water when that leap is done. The choice between a spitting and a plain leap is made once per
 * wait, at the moment the wait ends.
 */
#include "game/enemies/SpittingFishCharacter.h"

#include "engine/assets/Reflection.h"
#include "game/enemies/EnemyParabolicRangedAttack.h"
#include "game/enemies/JumpState.h"
#include "game/enemies/MissingComponent.h"
#include "game/enemies/StayState.h"

namespace gloam {

void SpittingFishCharacter::SetupStateMachine() {
    // It looks from 2.5 above its position, over the water.
    SetAgentHeight(5.0f);
    // Copied once at setup, so a later change to the attack's maxRange doesn't reach the leap
    // choice.
    _rangedAttackRange = RequireComponent<EnemyParabolicRangedAttack>(*this, "EnemyParabolicRangedAttack").maxRange;
    gloam::StateMachine& machine = StateMachine;
    EnemyAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get();
    auto& spitLeap = machine.Make<JumpState>(*this, dispatcher, true, true, Player);
    auto& plainLeap = machine.Make<JumpState>(*this, dispatcher, false, false);
    auto& submerged = machine.Make<StayState>(*this, timeBetweenJumps);

    auto stayDone = [this] { return CurrentStayDone(); };
    // The limit is inclusive: with a range of 10, a hero at exactly 10 still counts.
    auto canAttackRanged = [this] { return DistanceToPlayer() <= _rangedAttackRange && IsPlayerVisible() && !IsPlayerDead(); };
    auto jumpDone = [this] {
        JumpState* jumping = CurrentAs<JumpState>();
        return jumping != nullptr && jumping->JumpDone();
    };
    At(submerged, spitLeap, [stayDone, canAttackRanged] { return stayDone() && canAttackRanged(); });
    // The exact opposite of the test above, so a finished wait always leads to a leap.
    At(submerged, plainLeap, [stayDone, canAttackRanged] { return stayDone() && !canAttackRanged(); });
    At(spitLeap, submerged, jumpDone);
    At(plainLeap, submerged, jumpDone);
    machine.SetState(submerged);
}

void SpittingFishCharacter::Reflect(engine::Fields<SpittingFishCharacter>& fields) {
    fields.Base<EnemyCharacter>();
    fields.Field("timeBetweenJumps", &SpittingFishCharacter::timeBetweenJumps);
}

}  // namespace gloam
