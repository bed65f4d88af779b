/*
 * Sets up a summoned ghost that cannot be hurt and attacks for as long as its targeting module has
 * a focus. Its attack strength comes from outside: a setup table names the summoner and the level
 * data, and both feed the damage of its ranged attack. The state machine then switches between
 * idling and attacking.
 */
#include "game/enemies/GhostSummonCharacter.h"

#include "engine/assets/Reflection.h"
#include "game/enemies/NpcIdleState.h"
#include "game/enemies/NpcRangedAttack.h"
#include "game/enemies/NpcRangedAttackState.h"
#include "game/hero/GhostSummonLevel.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/TargetingModuleBase.h"

namespace gloam {

void GhostSummonCharacter::Awake() {
    NpcCharacter::Awake();
    // Marks the ghost as waiting for the table that AdditionalSetup takes.
    AdditionalSetupNeeded = true;
}

void GhostSummonCharacter::AdditionalSetup(const SetupTable& table) {
    NpcCharacter::AdditionalSetup(table);
    auto* attack = GetComponent<NpcRangedAttack>();
    auto summoner = table.find("summoner");
    auto levelData = table.find("levelData");
    // Without the attack or either entry, or with an entry of the wrong type below, the attack's
    // damage is left as it was and no error is raised.
    if (attack == nullptr || summoner == table.end() || levelData == table.end()) return;
    const auto* hero = summoner->second.As<engine::Ref<PlayerCharacter>>();
    std::shared_ptr<GhostSummonLevel> level = levelData->second.Shared<GhostSummonLevel>();
    if (hero == nullptr || level == nullptr) return;
    attack->npcDamage.Set(level->damageStat, hero->Get());
}

void GhostSummonCharacter::SetupStateMachine() {
    Invulnerable = true;
    auto& idle = StateMachine.Make<NpcIdleState>(*this);
    auto& rangedAttack = StateMachine.Make<NpcRangedAttackState>(*this, animationEventDispatcher.Get(), targetingModule.Get());
    auto hasFocus = [this] {
        TargetingModuleBase* module = targetingModule.Get();
        // Holding the shared pointer keeps the focus alive while its object is checked; a focus
        // whose object is gone counts as none.
        std::shared_ptr<TargetingModuleBase::Focus> focus = module != nullptr ? module->CurrentFocus() : nullptr;
        return focus != nullptr && focus->FocusObject() != nullptr;
    };
    auto attackComplete = [&rangedAttack] { return rangedAttack.AttackFinished(); };
    At(idle, rangedAttack, hasFocus);
    // The attack state follows itself while a focus remains, so the ghost goes from one attack to
    // the next without idling. The focus is tested only after an attack finishes, so losing it
    // does not cut an attack short through these transitions.
    At(rangedAttack, rangedAttack, [=] { return attackComplete() && hasFocus(); });
    At(rangedAttack, idle, [=] { return attackComplete() && !hasFocus(); });
    StateMachine.SetState(idle);
}

void GhostSummonCharacter::Reflect(engine::Fields<GhostSummonCharacter>& fields) { fields.Base<NpcCharacter>(); }

}  // namespace gloam
