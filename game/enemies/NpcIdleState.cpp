/*
 * Keeps the character turning toward the focus of its targeting module, holding its heading when
 * there is none.
 */
#include "game/enemies/NpcIdleState.h"

#include "game/enemies/NpcCharacter.h"
#include "game/hero/TargetingModuleBase.h"

namespace gloam {

void NpcIdleState::OnEnter() {
    NpcNonMoveState::OnEnter();
    if (Animator == nullptr) return;
    // Triggers left set by an earlier state could otherwise start their clips during idle.
    Animator->ResetTrigger(AttackMelee);
    Animator->ResetTrigger(AttackRanged);
    Animator->ResetTrigger(TakeDamage);
}

void NpcIdleState::Tick() {
    TargetingModuleBase* module = Npc.targetingModule.Get();
    std::shared_ptr<TargetingModuleBase::Focus> focus = module != nullptr ? module->CurrentFocus() : nullptr;
    engine::GameObject* target = focus != nullptr ? focus->FocusObject() : nullptr;
    if (target == nullptr) return;
    const engine::Vector3 d = (target->transform().position() - NpcTransform.position()).normalized();
    // A target straight above or below flattens to a zero vector, which TurnToward ignores.
    TurnToward(engine::Vector3(d.x, 0.0f, d.z));
}

}  // namespace gloam
