/*
 * Chooses what the hero aims at and what a melee swing hits. Update runs once the hero is found,
 * marks the focus dirty while there is move input and, unless paused, calls UpdateClosestEnemy,
 * which derived modules replace with their own search. A search fills the shared candidates_ list
 * through PopulatePotentialTargets, filters it with LiveTarget and hands the winner to
 * SetCurrentFocus. CheckMeleeHit refills the same list for its own test, so the list's contents
 * last just until the next search or swing.
 */
#include "game/hero/TargetingModulePlayer.h"

#include <limits>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObjects.h"
#include "game/combat/BreakableObject.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserMeleeAttack.h"
#include "game/input/IPlayerInputHandler.h"

namespace gloam {
namespace {

// Multiplies the swing's reach against a character with PushbackActive: a range of 2 becomes 10.
constexpr float kPushedReachFactor = 5.0f;

// The active objects tagged "Enemy", "Boss" and "BreakableObstacles", each list in hierarchy order, from one
// pass over the loaded scenes' objects.
struct Tagged {
    std::vector<engine::GameObject*> enemies;
    std::vector<engine::GameObject*> bosses;
    std::vector<engine::GameObject*> breakables;
};

// Entries whose object is gone are skipped. The lists hold raw pointers, so use them at once and
// do not store them across frames.
Tagged FindTagged() {
    Tagged found;
    for (const engine::Ref<engine::GameObject>& entry : engine::SceneObjects::Active()) {
        engine::GameObject* object = entry.Get();
        if (object == nullptr) continue;
        if (object->CompareTag("Enemy")) {
            found.enemies.push_back(object);
        } else if (object->CompareTag("Boss")) {
            found.bosses.push_back(object);
        } else if (object->CompareTag("BreakableObstacles")) {
            found.breakables.push_back(object);
        }
    }
    return found;
}

}  // namespace

// The cast goes sideways from the interface to the character class. It gives null both when there
// is no IEnemy and when the IEnemy is not a Character.
Character* TargetingModulePlayer::EnemyOf(const engine::GameObject& object) {
    return dynamic_cast<Character*>(object.GetComponent<IEnemy>());
}

void TargetingModulePlayer::FindPlayer() {
    _player = GetComponentInParent<PlayerCharacter>(true);
    if (PlayerCharacter* hero = _player.Get()) _playerTransform = &hero->transform();
}

void TargetingModulePlayer::Start() {
    TargetingModuleBase::Start();
    FindPlayer();
}

void TargetingModulePlayer::HookToEvents() {
    Listen(EventManager::CharacterDeath, &TargetingModulePlayer::CharacterDeath, true);
    Listen(EventManager::ObjectBroken, &TargetingModulePlayer::ObjectBroken, true);
}

void TargetingModulePlayer::UnhookFromEvents() {
    Listen(EventManager::CharacterDeath, &TargetingModulePlayer::CharacterDeath, false);
    Listen(EventManager::ObjectBroken, &TargetingModulePlayer::ObjectBroken, false);
}

// Focuses are compared by pointer, so a new Focus on the same object counts as a change. The event
// goes out before the member is assigned: a listener that reads the stored focus still sees the
// old one and should take the target from the event.
void TargetingModulePlayer::SetCurrentFocus(std::shared_ptr<Focus> focus) {
    if (focus != _currentFocus) {
        engine::Ref<engine::GameObject> target = focus != nullptr ? focus->FocusObject() : nullptr;
        EventManager::TriggerEvent(EventManager::PlayerFocusChanged, EventParam(&gameObject(), target));
    }
    _currentFocus = std::move(focus);
}

void TargetingModulePlayer::Update() {
    // The lookup in Start may come up empty, so it is repeated here until a hero turns up.
    if (!_player) FindPlayer();
    PlayerCharacter* hero = _player.Get();
    if (hero == nullptr) return;
    _playerTransform = &hero->transform();
    IPlayerInputHandler* handler = hero->ActiveInputHandler();
    // The flag makes KeepFocus refuse, which is what turns movement into a fresh search each
    // frame.
    if (handler != nullptr && handler->LastMoveInputVector().sqrMagnitude() > 0.0f) FocusDirty = true;
    if (!IsPaused) UpdateClosestEnemy();
}

void TargetingModulePlayer::PopulatePotentialTargets(UserMeleeAttack* melee) {
    PlayerCharacter* hero = _player.Get();
    // Cleared before the hero test, so that without a hero the callers loop over an empty list and
    // not over the previous one.
    ClearCandidates();
    if (hero == nullptr) return;
    const engine::Vector3 from = hero->transform().position();
    const float range = hero->MaxRange();
    const Tagged tagged = FindTagged();
    for (const auto* list : {&tagged.enemies, &tagged.bosses}) {
        for (engine::GameObject* object : *list) {
            if (engine::Vector3::Distance(object->transform().position(), from) < range) AddCandidate(*object);
        }
    }
    // No active melee attack means a reach of 0. The comparison below is strict, so melee-only
    // breakables then stay out of the list.
    const float meleeReach = melee != nullptr ? melee->MeleeRange() : 0.0f;
    for (engine::GameObject* object : tagged.breakables) {
        const auto* breakable = object->GetComponent<BreakableObject>();
        if (breakable == nullptr) continue;
        // A kind matched by neither branch keeps the limit 0 and is not added. With a melee reach
        // of 2 and a range of 8, an obstacle at distance 5 is added if it is RangedAndMelee and
        // left out if it is MeleeOnly.
        float limit = 0.0f;
        if (breakable->targetableBy == BreakableObject::TargetableBy::MeleeOnly) {
            limit = meleeReach;
        } else if (breakable->targetableBy == BreakableObject::TargetableBy::RangedAndMelee) {
            limit = range;
        }
        if (limit > engine::Vector3::Distance(object->transform().position(), from)) AddCandidate(*object);
    }
}

// The focus stands while it is a breakable, or a live, vulnerable enemy in range whose sight line first meets a
// layer of retargetingIgnoreLayer. A focus whose object is gone is searched again rather than kept.
bool TargetingModulePlayer::KeepFocus() {
    if (_currentFocus == nullptr || FocusDirty) return false;
    engine::GameObject* focusObject = _currentFocus->FocusObject();
    if (focusObject == nullptr) return false;
    if (_currentFocus->IsBreakableObject()) return true;
    // UpdateClosestEnemy has already ruled out a missing hero, and the code below relies on that.
    PlayerCharacter* hero = _player.Get();
    Character* enemy = EnemyOf(*focusObject);
    if (enemy == nullptr) return false;
    const float d = engine::Vector3::Distance(focusObject->transform().position(), hero->transform().position());
    // Refreshed before the tests that may drop the focus. The sight check then gets one unit more
    // than this distance: for a target at 6 it is given 7.
    _currentFocus->UpdateDistance(d);
    if (enemy->Invulnerable || d >= hero->MaxRange()) return false;
    return KeepsSight(*hero, *focusObject, enemy->AgentHeight(), d + 1.0f);
}

// Searches in two passes. The first ranks enemies and the obstacles that ranged attacks can also
// target; the second lets melee-only obstacles compete with that result. The melee attack is
// fetched once and serves both the candidate list and the reach of the second pass.
void TargetingModulePlayer::UpdateClosestEnemy() {
    PlayerCharacter* hero = _player.Get();
    if (hero == nullptr || KeepFocus()) return;
    UserMeleeAttack* melee = hero->attackManager ? hero->attackManager->GetActiveMelee() : nullptr;
    PopulatePotentialTargets(melee);
    // The old focus is dropped first, so a search that finds nothing leaves none. Finding the same
    // enemy again therefore raises PlayerFocusChanged twice: once with no target, once with the
    // enemy.
    SetCurrentFocus(nullptr);
    const engine::Vector3 from = hero->transform().position();
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    float bestHeight = 0.0f;
    bool breakable = false;
    for (const Candidate& candidate : candidates_) {
        engine::GameObject* object = LiveTarget(candidate);
        if (object == nullptr) continue;
        Character* enemy = candidate.Enemy();
        const BreakableObject* obstacle = candidate.breakable.Get();
        // LiveTarget lets through an enemy or a breakable, so with no enemy the obstacle pointer
        // is set.
        if (enemy == nullptr && obstacle->targetableBy == BreakableObject::TargetableBy::MeleeOnly) continue;
        const float d = engine::Vector3::Distance(object->transform().position(), from);
        // A tie keeps the earlier candidate, and the list runs enemies, bosses, breakables. The
        // sight test comes after this one, so it is spent on candidates that would take the lead.
        if (best != nullptr && !(d < bestDistance)) continue;
        const float h = candidate.Height();
        if (!LineOfSight(*hero, *object, h, d + 1.0f)) continue;
        best = object;
        bestDistance = d;
        bestHeight = h;
        breakable = enemy == nullptr;
    }
    // The reach for melee-only obstacles depends on the first pass: MeleeRange when it found
    // nothing, MeleeRangeForObstacles when there is already a target, and 0 without a melee
    // attack.
    const float reach = melee == nullptr ? 0.0f : best == nullptr ? melee->MeleeRange() : melee->MeleeRangeForObstacles();
    for (const Candidate& candidate : candidates_) {
        engine::GameObject* object = candidate.object.Get();
        const BreakableObject* obstacle = candidate.breakable.Get();
        if (object == nullptr || obstacle == nullptr || obstacle->targetableBy != BreakableObject::TargetableBy::MeleeOnly) continue;
        const float d = engine::Vector3::Distance(object->transform().position(), from);
        if (!obstacle->TargetableByPlayer || d > reach || obstacle->IsBroken()) continue;
        // bestDistance carries over from the first pass. With an enemy at 3, an obstacle at 2
        // takes the focus and one at 3 does not.
        if (best != nullptr && !(d < bestDistance)) continue;
        const float h = obstacle->GetHeight();
        if (!LineOfSight(*hero, *object, h, d + 1.0f)) continue;
        best = object;
        bestDistance = d;
        bestHeight = h;
        breakable = true;
    }
    if (best != nullptr) SetCurrentFocus(std::make_shared<Focus>(best, bestDistance, bestHeight, breakable));
    RaiseEnemyFocused(best);
    FocusDirty = false;
}

// Shared filter of the searches. Death and invulnerability are asked of enemies; a breakable
// passes as long as its object exists.
engine::GameObject* TargetingModulePlayer::LiveTarget(const Candidate& candidate) {
    engine::GameObject* object = candidate.object.Get();
    if (object == nullptr) return nullptr;
    Character* enemy = candidate.Enemy();
    if (enemy == nullptr && !candidate.breakable) return nullptr;
    if (enemy != nullptr && (enemy->IsDead() || enemy->Invulnerable)) return nullptr;
    return object;
}

void TargetingModulePlayer::EndSearch(engine::GameObject* best, float distance, float height, bool breakable) {
    engine::GameObject* current = _currentFocus != nullptr ? _currentFocus->FocusObject() : nullptr;
    // Compares objects and not Focus pointers. When the search finds the present target again, the
    // stored Focus stays as it is, with its old distance, and no event is raised.
    if (best != current) {
        SetCurrentFocus(best != nullptr ? std::make_shared<Focus>(best, distance, height, breakable) : nullptr);
        RaiseEnemyFocused(best);
    }
    FocusDirty = false;
}

std::vector<engine::Ref<engine::GameObject>> TargetingModulePlayer::CheckMeleeHit(float meleeRange, float meleeAngle) {
    std::vector<engine::Ref<engine::GameObject>> hits;
    PlayerCharacter* hero = _player.Get();
    if (hero == nullptr) return hits;
    // Read what stands there as the swing lands: a module may not have searched for a while.
    PopulatePotentialTargets(hero->attackManager ? hero->attackManager->GetActiveMelee() : nullptr);
    const engine::Vector3 from = hero->transform().position();
    const engine::Vector3 forward = hero->transform().forward();
    for (const Candidate& candidate : candidates_) {
        engine::GameObject* object = candidate.object.Get();
        if (object == nullptr) continue;
        const engine::Vector3 offset = object->transform().position() - from;
        const Character* character = candidate.character.Get();
        // The candidates are already limited by the hero's MaxRange, which caps the longer reach
        // too: with a swing of 2 and a MaxRange of 8, a pushed enemy at 9 is not in the list.
        const float reach = character != nullptr && character->PushbackActive ? meleeRange * kPushedReachFactor : meleeRange;
        if (offset.sqrMagnitude() > reach * reach) continue;
        // Height counts in the distance above but not in the angle. meleeAngle is the full width
        // of the arc, so 90 accepts up to 45 degrees on either side of forward.
        const engine::Vector3 flat(offset.x, 0.0f, offset.z);
        if (engine::Vector3::Angle(forward, flat) <= meleeAngle / 2.0f) hits.emplace_back(object);
    }
    return hits;
}

void TargetingModulePlayer::Reflect(engine::Fields<TargetingModulePlayer>& fields) { fields.Base<TargetingModuleBase>(); }

}  // namespace gloam
