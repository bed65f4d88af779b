/*
 * Picks the nearest living, visible enemy for a summoned ally and keeps it while it stays in reach
 * and in sight. Start finds the carrier up the parent chain and distances are measured from it;
 * with no carrier a search does nothing. UpdateClosestEnemy first asks KeepFocus and, on a
 * refusal, refills candidates_ through PopulatePotentialTargets, drops the old focus, ranks the
 * list by distance and stores the winner. FocusDirty forces a new search and is cleared at its
 * end.
 */
#include "game/hero/TargetingModuleGhostSummon.h"

#include <limits>

#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"
#include "game/enemies/INpcCharacter.h"
#include "game/foundation/EventManager.h"
#include "game/hero/TargetingModulePlayer.h"

namespace gloam {

void TargetingModuleGhostSummon::Start() {
    TargetingModuleBase::Start();
    // The walk starts at the module's own object. A lookup that finds no component casts to null,
    // so the loop moves on to the parent.
    for (engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
        auto* npc = dynamic_cast<Character*>(t->gameObject().GetComponent<INpcCharacter>());
        if (npc == nullptr) continue;
        _npc = npc;
        _npcTransform = &npc->transform();
        return;
    }
}

void TargetingModuleGhostSummon::HookToEvents() { Listen(EventManager::CharacterDeath, &TargetingModuleGhostSummon::CharacterDeath, true); }

void TargetingModuleGhostSummon::UnhookFromEvents() {
    Listen(EventManager::CharacterDeath, &TargetingModuleGhostSummon::CharacterDeath, false);
}

// Without a carrier the range is 0, and the strict "less than" tests then let no target in.
float TargetingModuleGhostSummon::AllyRange() const {
    const auto* npc = dynamic_cast<const INpcCharacter*>(_npc.Get());
    return npc != nullptr ? npc->MaxRange() : 0.0f;
}

void TargetingModuleGhostSummon::PopulatePotentialTargets(UserMeleeAttack*) {
    ClearCandidates();
    const Character* npc = _npc.Get();
    if (npc == nullptr) return;
    const float range = AllyRange();
    for (std::string_view tag : {"Enemy", "Boss"}) {
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
            if (engine::Vector3::Distance(object->transform().position(), npc->transform().position()) < range) {
                AddCandidate(*object);
            }
        }
    }
}

// The caller must have checked _npc, which is dereferenced here without a test.
bool TargetingModuleGhostSummon::KeepFocus() {
    if (_currentFocus == nullptr || FocusDirty) return false;
    engine::GameObject* focusObject = _currentFocus->FocusObject();
    Character* enemy = focusObject != nullptr ? TargetingModulePlayer::EnemyOf(*focusObject) : nullptr;
    if (enemy == nullptr) return false;
    const float d = engine::Vector3::Distance(focusObject->transform().position(), _npc->transform().position());
    _currentFocus->UpdateDistance(d);
    return d < AllyRange() && KeepsSight(*_npc, *focusObject, enemy->AgentHeight(), d + 1.0f);
}

void TargetingModuleGhostSummon::UpdateClosestEnemy() {
    Character* npc = _npc.Get();
    if (npc == nullptr || KeepFocus()) return;
    PopulatePotentialTargets(nullptr);
    SetCurrentFocus(nullptr);
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    float bestHeight = 0.0f;
    for (const Candidate& candidate : candidates_) {
        engine::GameObject* object = candidate.object.Get();
        Character* enemy = object != nullptr ? candidate.Enemy() : nullptr;
        if (enemy == nullptr || enemy->IsDead()) continue;
        const float d = engine::Vector3::Distance(object->transform().position(), npc->transform().position());
        // On equal distances the earlier candidate stays, so an enemy wins over a boss. Sight is
        // tested afterwards, just for those that would take the lead.
        if (best != nullptr && !(d < bestDistance)) continue;
        const float h = candidate.Height();
        if (!LineOfSight(*npc, *object, h, d + 1.0f)) continue;
        best = object;
        bestDistance = d;
        bestHeight = h;
    }
    if (best != nullptr) SetCurrentFocus(std::make_shared<Focus>(best, bestDistance, bestHeight, false));
    // Raised at the end of each search, with null when nothing was found.
    RaiseEnemyFocused(best);
    FocusDirty = false;
}

std::vector<engine::Ref<engine::GameObject>> TargetingModuleGhostSummon::CheckMeleeHit(float, float) {
    throw std::logic_error("TargetingModuleGhostSummon::CheckMeleeHit is not implemented: the ally has no sword");
}

void TargetingModuleGhostSummon::Reflect(engine::Fields<TargetingModuleGhostSummon>& fields) {
    fields.Base<TargetingModuleBase>();
}

}  // namespace gloam
