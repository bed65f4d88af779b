/*
 * Releases groups of objects from a timer that Update advances while the spawner is active. Each
 * release takes one SpawnData from the provider and runs as a routine, which creates the group's
 * objects and then damages the spawner's own breakable. Created objects go into a list that death
 * events and DropGone shorten, and with waitForClear that list holds back the next release. Start
 * must have built the provider before Update does anything.
 */
#include "game/levels/SpawnerObject.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "game/combat/Damage.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GRLogger.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/foundation/WaitAll.h"

namespace gloam {

// The timer is not touched here. It stands at zero after Start or a finished series, so the first
// release comes only after a full spawnTimer.
void SpawnerObject::Activate(engine::GameObject* activator) {
    _isActive = true;
    EventManager::TriggerEvent(EventManager::SpawnObjectActivated, EventParam::NewInstance(activator, gameObject()));
}

void SpawnerObject::Start() {
    _timer = 0.0f;
    _isActive = automaticActivation;
    _existingSpawnedObjects.clear();
    // The provider gets its own copy of the list and settings, so changes to these fields after
    // Start do not reach it.
    _spawnProvider.emplace(spawns, infiniteLoop, randomize, numberOfSpawnWaves);
    _breakableObject = GetComponentInChildren<BreakableObject>();
    if (spawns.empty()) GRLogger::Warning(fmt::format("{}: a spawner object without SpawnData spawns nothing", name()));
}

void SpawnerObject::OnEnable() {
    EventManager::StartListening(EventManager::ObjectBroken, EventHandler::Bind(*this, &SpawnerObject::OnObjectBroken));
    EventManager::StartListening(EventManager::CharacterDeath,
                                 EventHandler::Bind(*this, &SpawnerObject::OnCharacterDeath));
}

void SpawnerObject::OnDisable() {
    // The handlers are bound afresh to the same object and methods, so this list must match the
    // one in OnEnable.
    EventManager::StopListening(EventManager::ObjectBroken, EventHandler::Bind(*this, &SpawnerObject::OnObjectBroken));
    EventManager::StopListening(EventManager::CharacterDeath,
                                EventHandler::Bind(*this, &SpawnerObject::OnCharacterDeath));
}

void SpawnerObject::Update() {
    if (!_isActive || !_spawnProvider) return;
    _timer += engine::Time::deltaTime();
    // Done before the readiness test, so an object that vanished this frame no longer holds back
    // the release.
    if (waitForClear) DropGone();
    bool ready = !waitForClear || _existingSpawnedObjects.empty();
    if (_timer > spawnTimer && ready && _spawnProvider->HasNext()) {
        StartRoutine(Release(_spawnProvider->Next()));
        _timer = 0.0f;
        return;
    }
    // Reached on the frames after the last release, or at once when the list is empty. An infinite
    // provider with entries never gets past this line.
    if (_spawnProvider->HasNext()) return;
    // The budget is spent; what it made may live on without keeping it active.
    _isActive = false;
    // Rewinds the count, and reshuffles if asked, so the next Activate gets the full budget again.
    _spawnProvider->Reset();
    _timer = 0.0f;
}

// A spawned object destroyed or taken out of play without a death would otherwise be waited for forever.
void SpawnerObject::DropGone() {
    auto gone = [](const engine::Ref<engine::GameObject>& object) {
        // The null test must come first, because the second test goes through the reference.
        return object.Get() == nullptr || !object->activeInHierarchy();
    };
    std::size_t before = _existingSpawnedObjects.size();
    std::erase_if(_existingSpawnedObjects, gone);
    if (_existingSpawnedObjects.size() == before) return;
    GRLogger::Warning(fmt::format("{}: {} spawned object(s) left without dying; no longer waited for", name(),
                                  before - _existingSpawnedObjects.size()));
}

engine::Routine SpawnerObject::Release(std::shared_ptr<SpawnData> data) {
    if (data == nullptr) co_return;
    // Position and direction are read once, before any wait, so the whole group starts from where
    // the spawner stood at the release.
    engine::Vector3 origin = transform().position();
    engine::Vector3 forward = transform().forward();
    if (data->enemiesPerSpawn == 1) {
        co_await SingleSpawn(data, origin, forward);
    } else if (data->enemiesPerSpawn > 1) {
        std::vector<engine::Routine> singles;
        // The fan reaches spawnAngle to each side: 30 degrees and 4 enemies give a step of 60 / 3
        // = 20 and angles -30, -10, 10, 30. A single enemy has its own branch, as it would divide
        // by zero here.
        float step = data->spawnAngle * 2.0f / static_cast<float>(data->enemiesPerSpawn - 1);
        for (int i = 0; i < data->enemiesPerSpawn; ++i) {
            float angle = step * static_cast<float>(i) - data->spawnAngle;
            singles.push_back(SingleSpawn(data, origin, engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) * forward));
        }
        // Waits for the whole group, so the self damage comes after every member's delay has run
        // out.
        co_await std::make_shared<CustomYieldInstructions::WaitAll>(*this, std::move(singles));
    }
    // Dealt once per release, whatever the size of the group.
    DamageSelf();
}

engine::Routine SpawnerObject::SingleSpawn(std::shared_ptr<SpawnData> data, engine::Vector3 origin,
                                           engine::Vector3 direction) {
    // The random turn is added to the fan angle, so members of a group do not stand at exact
    // steps.
    float turn = UtilityFunctions::NextFloat(-data->spawnAngleOffset, data->spawnAngleOffset);
    direction = engine::Quaternion::AngleAxis(turn, engine::Vector3::up()) * direction;
    engine::Vector3 target = origin + direction * data->spawnDistanceOffset;
    engine::Quaternion rotation = engine::Quaternion::LookRotation(direction);
    // Each member rolls its own delay, which staggers a group's arrival. Its place and rotation
    // are already fixed by then.
    co_await engine::WaitForSeconds{UtilityFunctions::NextFloat(0.0f, data->spawnTimeMaxOffset)};
    engine::GameObject* prefab = data->spawnObject.Get();
    if (prefab == nullptr) {
        GRLogger::Warning(fmt::format("{}: a SpawnData without a spawn object; nothing spawned", name()));
        co_return;
    }
    // From here on the object counts for existingSpawnedCount and for waitForClear.
    _existingSpawnedObjects.emplace_back(engine::Instantiate(*prefab, target, rotation));
    co_await engine::NextFrame{};
}

void SpawnerObject::DamageSelf() {
    BreakableObject* breakable = _breakableObject.Get();
    // A spawner with no breakable on itself or its children takes no damage from releasing.
    if (breakable == nullptr) return;
    breakable->TakeDamage(std::make_shared<Damage>(selfDamageOnSpawn, false, AttackType::Ability, gameObject(), 1.0f,
                                                   nullptr, true, nullptr, nullptr));
}

void SpawnerObject::OnObjectBroken(const EventParam& param) {
    // The event is raised for other objects too, so only a break of this spawner's own object
    // disables it.
    if (param.EventOrigin().Get() == &gameObject()) SetEnabled(false);
}

void SpawnerObject::OnCharacterDeath(const EventParam& param) {
    engine::GameObject* origin = param.EventOrigin().Get();
    auto found = std::find_if(_existingSpawnedObjects.begin(), _existingSpawnedObjects.end(),
                              [&](const auto& object) { return object.Get() == origin; });
    // A null origin could match an entry whose object is already gone, so nothing is erased for
    // it.
    if (origin != nullptr && found != _existingSpawnedObjects.end()) _existingSpawnedObjects.erase(found);
    // Runs for a death heard from any character, also one this spawner did not create.
    if (waitForClear && startSpawnTimerOnClear) _timer = 0.0f;
}

void SpawnerObject::Reflect(engine::Fields<SpawnerObject>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("spawns", &SpawnerObject::spawns);
    fields.Field("infiniteLoop", &SpawnerObject::infiniteLoop);
    fields.Field("randomize", &SpawnerObject::randomize);
    fields.Field("numberOfSpawnWaves", &SpawnerObject::numberOfSpawnWaves);
    fields.Field("automaticActivation", &SpawnerObject::automaticActivation);
    fields.Field("waitForClear", &SpawnerObject::waitForClear);
    fields.Field("spawnTimer", &SpawnerObject::spawnTimer);
    fields.Field("startSpawnTimerOnClear", &SpawnerObject::startSpawnTimerOnClear);
    fields.Field("selfDamageOnSpawn", &SpawnerObject::selfDamageOnSpawn);
}

}  // namespace gloam
