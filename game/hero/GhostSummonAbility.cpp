/*
 * Spawns ghosts in answer to a subclass's event and keeps their number within a limit. An event
 * that passes Summons leads to TrySummonGhost, which checks the shared count, looks for a place
 * with FindSpawnPoint, sets the ghost up, raises the count and starts RemoveAfter, which lowers it
 * again when the time is up. Activate must run first, since it supplies the summoner and starts
 * the listening. The count is static and tied to the current CoroutineRunner, so components share
 * it and a new scene starts from zero.
 */
#include "game/hero/GhostSummonAbility.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Waits.h"
#include "game/combat/Character.h"
#include "game/enemies/IEnemy.h"
#include "game/enemies/INpcCharacter.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/TargetingModuleBase.h"

namespace gloam {
namespace {

// A ghost is gone from the fight at once and from the scene a little later.
constexpr float kDestroyDelay = 5.0f;

// The enemies, then the bosses, that a ghost could shoot.
std::vector<Character*> Candidates() {
    std::vector<Character*> found;
    for (std::string_view tag : {"Enemy", "Boss"}) {
        for (engine::GameObject* candidate : engine::GameObject::FindGameObjectsWithTag(tag)) {
            auto* enemy = candidate->GetComponent<Character>();
            if (enemy != nullptr && candidate->GetComponent<IEnemy>() != nullptr) found.push_back(enemy);
        }
    }
    return found;
}

bool BelongsTo(const engine::GameObject& part, const engine::GameObject& candidate) {
    // A collider may sit on a child object, so the walk goes up through the parents until it meets
    // the candidate.
    for (const engine::Transform* at = &part.transform(); at != nullptr; at = at->parent()) {
        if (&at->gameObject() == &candidate) return true;
    }
    return false;
}

}  // namespace

int GhostSummonAbility::ghostCount() {
    // The null test matters because two empty references could compare equal and revive an old
    // count.
    if (countScene_.Get() == nullptr || countScene_ != CoroutineRunner::Instance()) return 0;
    return ghostCount_;
}

void GhostSummonAbility::ChangeGhostCount(int delta) {
    // The count is read before the scene is stamped: with 2 left from an ended scene, adding 1
    // gives 1, not 3. The floor of zero covers a ghost removed after such a reset.
    ghostCount_ = std::max(0, ghostCount() + delta);
    countScene_ = CoroutineRunner::Instance();
}

void GhostSummonAbility::Activate(PlayerCharacter& player, std::shared_ptr<GhostSummonLevel> levelData, float minDist, float maxDist) {
    Summoner = &player;
    ghostLimit = player.GhostSummonLimit;
    LevelData = std::move(levelData);
    _minDist = minDist;
    _maxDist = maxDist;
    // Listen ignores a call that changes nothing, so the pair drops an earlier subscription and
    // adds a fresh one.
    Listen(false);
    Listen(true);
}

void GhostSummonAbility::OnDestroy() { Listen(false); }

void GhostSummonAbility::Listen(bool listen) {
    if (listen == listening_) return;
    listening_ = listen;
    auto handler = EventHandler::Bind(*this, &GhostSummonAbility::OnEvent);
    if (listen) {
        EventManager::StartListening(EventName(), handler);
    } else {
        EventManager::StopListening(EventName(), handler);
    }
}

void GhostSummonAbility::OnEvent(const EventParam& param) {
    if (Summons(param)) TrySummonGhost();
}

engine::GameObject* GhostSummonAbility::TrySummonGhost() {
    PlayerCharacter* hero = Summoner.Get();
    engine::GameObject* prefab = ghostPrefab.Get();
    if (hero == nullptr || prefab == nullptr || ghostCount() >= ghostLimit) return nullptr;
    std::optional<engine::Vector3> point = FindSpawnPoint();
    if (!point) {
        engine::Log::Warning(kNoValidPoint);
        return nullptr;
    }
    engine::GameObject& ghost = engine::Instantiate(*prefab, *point, engine::Quaternion::identity());
    if (auto* npc = ghost.GetComponent<INpcCharacter>()) {
        npc->AdditionalSetup({{"summoner", engine::Ref<PlayerCharacter>(hero)}, {"levelData", LevelData}});
    }
    ChangeGhostCount(1);
    const float duration = LevelData != nullptr ? LevelData->summonDuration : 5.0f;
    StartRoutine(RemoveAfter(&ghost, duration));
    return &ghost;
}

engine::Routine GhostSummonAbility::RemoveAfter(engine::Ref<engine::GameObject> ghost, float duration) {
    co_await engine::WaitForSeconds{duration};
    // The place is freed even if the ghost is already gone; one destroyed early still counts until
    // its time is up.
    ChangeGhostCount(-1);
    if (engine::GameObject* live = ghost.Get()) {
        live->SetActive(false);
        engine::Object::Destroy(live, kDestroyDelay);
    }
}

std::optional<engine::Vector3> GhostSummonAbility::FindSpawnPoint() {
    PlayerCharacter* hero = Summoner.Get();
    if (hero == nullptr) return std::nullopt;
    const engine::Vector3 from = hero->transform().position();
    const std::vector<Character*> candidates = Candidates();
    std::optional<engine::Vector3> best;
    int bestCount = 0;
    for (int attempt = 0; attempt < kSpawnTries; ++attempt) {
        const float distance = UtilityFunctions::NextFloat(_minDist, _maxDist);
        const float angle = UtilityFunctions::NextFloat(0.0f, 360.0f);
        const engine::Vector3 offset = engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) * (engine::Vector3::forward() * distance);
        engine::NavMeshHit hit;
        // The sample may snap up to _maxDist away from the random spot, so with 5 the result can
        // lie as far as 10 from the hero.
        if (!engine::NavMesh::SamplePosition(from + offset, hit, _maxDist, engine::NavMesh::AllAreas)) continue;
        const int seen = CandidatesInSight(hit.position, candidates);
        // Ties keep the earlier point, and one that sees nobody is never taken.
        if (seen > bestCount) {
            bestCount = seen;
            best = hit.position;
        }
    }
    if (bestCount > 0) return best;
    // With no enemy in sight from any try, the first spot on the mesh will do, searched in the
    // half circle around world forward, not the hero's facing.
    for (int attempt = 0; attempt < kSpawnTries; ++attempt) {
        const float distance = UtilityFunctions::NextFloat(_minDist, _maxDist);
        const float angle = UtilityFunctions::NextFloat(-90.0f, 90.0f);
        const engine::Vector3 offset = engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) * (engine::Vector3::forward() * distance);
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(from + offset, hit, _maxDist, engine::NavMesh::AllAreas)) return hit.position;
    }
    return std::nullopt;
}

int GhostSummonAbility::CandidatesInSight(engine::Vector3 point, const std::vector<Character*>& candidates) const {
    PlayerCharacter* hero = Summoner.Get();
    TargetingModuleBase* module = hero != nullptr ? hero->ActiveTargetingModule() : nullptr;
    if (hero == nullptr) return 0;
    const float thickness = module != nullptr ? module->lineOfSightThickness : 0.3f;
    const int mask = module != nullptr ? module->lineOfSightLayerMask : engine::Physics::DefaultRaycastLayers;
    // Sight runs from half the hero's height above the point to the middle of the enemy.
    const engine::Vector3 eye = point + engine::Vector3::up() * (hero->AgentHeight() / 2.0f);
    int seen = 0;
    for (Character* enemy : candidates) {
        const engine::Vector3 middle = enemy->transform().position() + engine::Vector3::up() * (enemy->AgentHeight() / 2.0f);
        const float distance = engine::Vector3::Distance(point, middle);
        if (distance > hero->MaxRange()) continue;
        engine::RaycastHit hit;
        // The cast reports the first thing it meets, so a wall or another enemy in between hides
        // this one. The extra unit gives it slack to reach the enemy, as distance is measured from
        // the point and not from the eye.
        if (!engine::Physics::SphereCast(eye, thickness, (middle - eye).normalized(), hit, distance + 1.0f, mask)) continue;
        if (engine::Collider* collider = hit.collider.Get(); collider != nullptr && BelongsTo(collider->gameObject(), enemy->gameObject())) ++seen;
    }
    return seen;
}

void GhostSummonAbility::Reflect(engine::Fields<GhostSummonAbility>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("ghostPrefab", &GhostSummonAbility::ghostPrefab);
}

}  // namespace gloam
