/*
 * Gives upgrades null-tolerant access to the hero's active weapons, the weapon switch and
 * templates loaded by path.
 */
#include "game/progression/HeroLoadout.h"

#include "engine/assets/Resources.h"
#include "game/progression/PlayerState.h"

namespace gloam {

UserMeleeAttack* HeroLoadout::ActiveMelee(const PlayerCharacter& hero) {
    PlayerAttacksManager* attacks = hero.attackManager.Get();
    // A null result can mean no attack manager or whatever the manager returns for no active
    // weapon, so callers must check it.
    return attacks != nullptr ? attacks->GetActiveMelee() : nullptr;
}

UserAlternateAttack* HeroLoadout::ActiveAlternate(const PlayerCharacter& hero) {
    PlayerAttacksManager* attacks = hero.attackManager.Get();
    return attacks != nullptr ? attacks->GetActiveAlternate() : nullptr;
}

void HeroLoadout::ChangeAttack(AttackType slot, int modeId) {
    if (PlayerState* state = PlayerState::Instance().Get()) state->ChangeAttack(slot, modeId);
}

engine::Ref<engine::GameObject> HeroLoadout::LoadTemplate(const AssetPath<engine::GameObject>& path) {
    // An empty path means no template is configured, so no load is tried.
    if (path.path.empty()) return {};
    return engine::Resources::Load<engine::GameObject>(path.path).Get();
}

}  // namespace gloam
