/*
 * Runs an encounter as numbered waves, each tracked in two maps: the spawns still to come and the
 * members present. BeginSpawning releases a wave and Update schedules the following ones. A spawn
 * event moves one from the pending count to the members, while skips and leaving events take one
 * away and then check whether the wave, and after it the encounter, is over. The end is announced
 * once, then the reward is dropped and the next spawner may be started.
 */
#include "game/levels/WaveSpawn.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GRLogger.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {
namespace {

// The member-leaving events, heard from the first frame until the encounter ends.
constexpr std::string_view kLeavingEvents[] = {EventManager::CharacterDeath, EventManager::ObjectBroken,
                                               EventManager::OnPlayerPickedUpCollectable,
                                               EventManager::OnCollectableExpired};

bool Exists(const engine::Ref<engine::GameObject>& member) { return member.Get() != nullptr; }

}  // namespace

void WaveSpawn::Start() {
    SpawnController::Start();
    Listen(true);
    _pendingSpawnsForWave.clear();
    for (Wave& wave : waves) {
        // Emptied first, so the points kept are those of one roll only.
        wave.precalculatedSpawnPoints.clear();
        for (const Wave::WavePoint& point : wave.points) {
            // Points that lose the roll are left out for good, and the wave's timing and counts
            // rest on the winners alone. A chance of 0 never wins.
            if (UtilityFunctions::NextInt(0, 100) < point.spawnChance) wave.precalculatedSpawnPoints.push_back(point);
        }
    }
    if (nextWaveSpawner && orbDropTable == nullptr) {
        GRLogger::Warning(fmt::format("{}: its next wave spawner starts only after a reward orb; it has no orbDropTable",
                                      name()));
    }
}

void WaveSpawn::OnDestroy() { Listen(false); }

void WaveSpawn::Listen(bool on) {
    // Both the end of the encounter and OnDestroy switch listening off, and the flag turns the
    // second call into nothing.
    if (on == _listening) return;
    _listening = on;
    auto each = [&](std::string_view event, EventHandler handler) {
        if (on) {
            EventManager::StartListening(event, std::move(handler));
        } else {
            EventManager::StopListening(event, handler);
        }
    };
    for (std::string_view event : kLeavingEvents) each(event, EventHandler::Bind(*this, &WaveSpawn::OnMemberLeft));
    each(EventManager::EnemySpawned, EventHandler::Bind(*this, &WaveSpawn::OnEnemySpawned));
}

void WaveSpawn::OnTriggerEnter(engine::Collider& other) {
    if (engine::LayerMask::Contains(triggerLayers, other.gameObject().layer())) BeginSpawning();
}

// Called by the trigger or by an earlier spawner whose encounter is over. A further call before
// the end releases the next wave at once, without waiting for the current one.
void WaveSpawn::BeginSpawning() {
    if (_cleared) {
        GRLogger::Warning(fmt::format("{}: begun again after all its waves were cleared; nothing happens", name()));
        return;
    }
    EventManager::TriggerEvent(EventManager::OnWaveSpawnActivated, EventParam::NewInstance(gameObject(), {}));
    // Set before the release, because a wave that turns out empty runs EndIfOver at once, and that
    // does nothing for an encounter not yet begun.
    _wavesTriggered = true;
    // ReleaseNextWave only ever lowers this flag, so its callers must raise it first.
    _waveSpawnPending = true;
    ReleaseNextWave();
    // Walking in again must not release another wave. Later ones come from Update.
    if (engine::Collider* trigger = GetComponent<engine::Collider>()) trigger->SetEnabled(false);
}

void WaveSpawn::ReleaseNextWave() {
    int n = _nextWaveNumber;
    if (n >= static_cast<int>(waves.size())) {
        GRLogger::Warning(fmt::format("{}: there is no wave {} (it has {}); no wave released", name(), n, waves.size()));
        // The caller raised the flag for a wave that does not exist, so it is worked out again.
        // Otherwise HasMore would stay true and the encounter could not end.
        _waveSpawnPending = AnySpawnPending();
        EndIfOver();
        return;
    }
    // Advanced before anything else, so that HasMore no longer counts this wave as still to come
    // when EndIfOver runs below.
    ++_nextWaveNumber;
    engine::Log::Debug("Spawning wave " + std::to_string(n));
    // Also creates the entry for a wave without members, which GetNumberOfClearedWaves needs in
    // order to count it.
    _remainingEnemies[n].clear();
    const Wave& wave = waves[static_cast<std::size_t>(n)];
    _timer = 0.0f;
    int count = static_cast<int>(wave.precalculatedSpawnPoints.size());
    // Must be set before the routines start, as each spawn or skip takes one off it.
    _pendingSpawnsForWave[n] = count;
    if (count == 0) {
        // Nothing will ever be created for it, so nothing would end it.
        GRLogger::Warning(fmt::format("{}: {} has no enemy after its roll; it counts as cleared", name(), WaveName(n)));
        _waveSpawnPending = AnySpawnPending();
        AnnounceIfCleared(n);
        EndIfOver();
        return;
    }
    for (int i = 0; i < count; ++i) {
        const Wave::WavePoint& point = wave.precalculatedSpawnPoints[static_cast<std::size_t>(i)];
        // With a duration of 3 seconds and 4 points the spreads are 0, 1, 2 and 3 seconds, each
        // with a random extra delay on top. A lone point waits the full duration, which also
        // avoids dividing by zero.
        float spread = count >= 2 ? waveSpawnDuration * static_cast<float>(i) / static_cast<float>(count - 1)
                                  : waveSpawnDuration;
        float particleDelay = UtilityFunctions::NextFloat(0.0f, maxSpawnDelay) + spread;
        StartRoutine(SpawnEnemyObject(point.transform, point.enemyPrefab, point.spawnParticles, particleDelay,
                                      particlesToSpawnDelay, n, point.additionalObjects));
    }
}

void WaveSpawn::OnEnemySpawned(const EventParam& param) {
    // Other spawners raise the same event, so only those naming this object as origin are taken.
    if (param.EventOrigin().Get() != &gameObject()) return;
    const int* wave = param.AdditionalParam().As<int>();
    if (wave == nullptr) return;
    engine::Log::Debug("Wave enemy spawned, wave id - " + std::to_string(*wave));
    // Added before the pending count drops, so at no moment does the wave have neither a member
    // nor a spawn to come.
    _remainingEnemies[*wave].push_back(param.EventTarget());
    LowerPending(*wave);
}

// Stands in for the spawn event when a point creates nothing. In a wave of 3 with two dead and the
// third skipped, pending falls from 1 to 0 and the wave is cleared here.
void WaveSpawn::SpawnSkipped(int waveId) {
    LowerPending(waveId);
    // The skipped one may have been the last awaited after every other member had gone.
    if (_remainingEnemies[waveId].empty()) AnnounceIfCleared(waveId);
    EndIfOver();
}

void WaveSpawn::LowerPending(int wave) {
    // The flag is looked at again only when this wave has nothing left to come. Another wave may
    // still hold it up.
    if (--_pendingSpawnsForWave[wave] <= 0) _waveSpawnPending = AnySpawnPending();
}

// Waves begun again while one is still releasing overlap; the flag stays up until the last of them is out.
bool WaveSpawn::AnySpawnPending() const {
    return std::any_of(_pendingSpawnsForWave.begin(), _pendingSpawnsForWave.end(),
                       [](const auto& entry) { return entry.second > 0; });
}

void WaveSpawn::Update() {
    if (!_wavesTriggered || _cleared) return;
    // Comes before the HasMore test, because members of the last wave must still be taken out when
    // no wave is left to schedule.
    TakeOutGone();
    if (!HasMore()) return;
    _timer += engine::Time::deltaTime();
    bool wavesRemain = _nextWaveNumber < static_cast<int>(waves.size());
    // Counts the members of all waves, so stragglers from earlier ones also delay the next.
    bool fewEnough = static_cast<float>(remainingEnemiesCount()) <= maxEnemiesBeforeNextWave;
    // With limits of 2 enemies and 20 seconds, the next wave comes at 2 remaining, or after 20
    // seconds even with 5. Neither counts while spawns are pending.
    if (wavesRemain && !_waveSpawnPending && (fewEnough || _timer > maxSecondsBetweenWaves)) ScheduleNextWave();
}

void WaveSpawn::ScheduleNextWave() {
    // Raised now rather than at the release, so Update does not schedule the same wave again on
    // each frame of the pause.
    _waveSpawnPending = true;
    UtilityFunctions::DelayedCall(
        [self = engine::Ref<WaveSpawn>(*this)] {
            if (WaveSpawn* live = self.Get()) live->ReleaseNextWave();
        },
        pauseTimer);
}

// A member destroyed or taken out of play without one of the leaving events would keep its wave open.
void WaveSpawn::TakeOutGone() {
    for (auto& [wave, members] : _remainingEnemies) {
        // Existence is tested first, because a destroyed member cannot be asked whether it is
        // active.
        auto gone = std::find_if(members.begin(), members.end(),
                                 [](const auto& member) { return !Exists(member) || !member->activeInHierarchy(); });
        if (gone == members.end()) continue;
        GRLogger::Warning(fmt::format("{}: a member of {} left without dying; it no longer counts", name(),
                                      WaveName(wave)));
        // Read before the erase, which makes the iterator invalid. It is null for a destroyed
        // member, so the event then carries no target.
        engine::GameObject* member = gone->Get();
        members.erase(gone);
        EventManager::TriggerEvent(EventManager::OnWaveEnemyKilled, EventParam::NewInstance(gameObject(), member));
        if (members.empty()) AnnounceIfCleared(wave);
        EndIfOver();
        // One member at most is taken out per call, and any others follow on later frames. Leaving
        // here also means the loop does not go on after handlers have run.
        return;
    }
}

// Hears every object that leaves, its own or not. RemoveMember passes over strangers.
void WaveSpawn::OnMemberLeft(const EventParam& param) {
    RemoveMember(param.EventOrigin().Get());
    EndIfOver();
}

bool WaveSpawn::RemoveMember(engine::GameObject* member) {
    // A null pointer would match any member already destroyed and remove the wrong entry.
    if (member == nullptr) return false;
    bool removed = false;
    for (auto& [wave, members] : _remainingEnemies) {
        auto found = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.Get() == member; });
        if (found == members.end()) continue;
        members.erase(found);
        removed = true;
        EventManager::TriggerEvent(EventManager::OnWaveEnemyKilled,
                                   EventParam::NewInstance(gameObject(), member));
        if (members.empty()) AnnounceIfCleared(wave);
    }
    return removed;
}

// A wave whose members are all gone is cleared only once none of it is still to come; killing the first
// arrivals of a spread wave does not clear it.
void WaveSpawn::AnnounceIfCleared(int wave) {
    auto pending = _pendingSpawnsForWave.find(wave);
    // Four points of which two have arrived and died leave 2 pending, so nothing is announced yet.
    if (pending != _pendingSpawnsForWave.end() && pending->second > 0) return;
    EventManager::TriggerEvent(EventManager::WaveCleared, EventParam::NewInstance(gameObject(), {}));
    engine::Log::Debug("Wave Cleared - " + std::to_string(wave));
}

void WaveSpawn::EndIfOver() {
    // An encounter not yet begun is not over, even with nothing in it.
    if (!_wavesTriggered || _cleared || HasMore() || remainingEnemiesCount() > 0) return;
    // Set before the events go out, so a handler that leads back here cannot announce the end
    // twice.
    _cleared = true;
    engine::Log::Debug("All waves cleared");
    EventManager::TriggerEvent(EventManager::OnLastWaveCleared, EventParam::NewInstance(gameObject(), {}));
    Listen(false);
    DropReward();
}

void WaveSpawn::DropReward() {
    // Also skips the next spawner, which is why Start warns when one is set without a table.
    if (orbDropTable == nullptr) return;
    if (!orbSpawnPosition) orbSpawnPosition = transform();
    engine::Transform& at = *orbSpawnPosition;
    // The table may draw nothing, and _droppedOrb then stays empty.
    if (engine::GameObject* orb = orbDropTable->DrawOrb()) {
        _droppedOrb = engine::Instantiate(*orb, at.position(), at.rotation());
    }
    if (!nextWaveSpawner) return;
    // Without an orb to collect, waiting for one would never start the next encounter.
    if (!nextSpawnAfterReward || !_droppedOrb) {
        // Taken when no reward needs collecting first, or when there is no orb to collect.
        BeginNextSpawnerLater();
        return;
    }
    // This listener is apart from those in Listen, which have been switched off by now.
    EventManager::StartListening(EventManager::CharacterCollectedOrb,
                                 EventHandler::Bind(*this, &WaveSpawn::OnOrbCollected));
}

void WaveSpawn::OnOrbCollected(const EventParam& param) {
    // Orbs from elsewhere raise the same event and must not start the next encounter.
    if (!_droppedOrb || param.EventOrigin().Get() != _droppedOrb.Get()) return;
    // Stopped at the first match, so the next spawner is begun only once.
    EventManager::StopListening(EventManager::CharacterCollectedOrb,
                                EventHandler::Bind(*this, &WaveSpawn::OnOrbCollected));
    BeginNextSpawnerLater();
}

void WaveSpawn::BeginNextSpawnerLater() {
    UtilityFunctions::DelayedCall(
        [next = nextWaveSpawner] {
            if (WaveSpawn* live = next.Get()) live->BeginSpawning();
        },
        nextWaveSpawnerActivateDelay);
}

// False means that nothing more will arrive, not that the enemies are dead. EndIfOver checks those
// separately.
bool WaveSpawn::HasMore() const { return _waveSpawnPending || _nextWaveNumber < static_cast<int>(waves.size()); }

int WaveSpawn::remainingEnemiesCount() const {
    int count = 0;
    for (const auto& [wave, members] : _remainingEnemies) {
        // Entries whose object is destroyed but not yet taken out are left out, so this can be
        // lower than the number of entries.
        count += static_cast<int>(std::count_if(members.begin(), members.end(), Exists));
    }
    return count;
}

// Counts the points that won their roll in all waves, released or not, so the total stands from
// Start on.
int WaveSpawn::TotalEnemiesSpawnedCount() const {
    int total = 0;
    for (const Wave& wave : waves) total += static_cast<int>(wave.precalculatedSpawnPoints.size());
    return total;
}

int WaveSpawn::GetNumberOfClearedWaves() const {
    int cleared = 0;
    // Only released waves have an entry here. With 3 waves, two released and one of those still
    // holding a living enemy, the result is 1.
    for (const auto& [wave, members] : _remainingEnemies) {
        auto pending = _pendingSpawnsForWave.find(wave);
        bool nonePending = pending == _pendingSpawnsForWave.end() || pending->second <= 0;
        cleared += nonePending && std::none_of(members.begin(), members.end(), Exists) ? 1 : 0;
    }
    return cleared;
}

// Worked out from the maps, not from _cleared. With no waves at all it is true even before the
// encounter begins.
bool WaveSpawn::ClearedAllWaves() const { return GetNumberOfClearedWaves() == static_cast<int>(waves.size()); }

std::string WaveSpawn::WaveName(int wave) const { return fmt::format("wave {}", wave); }

void WaveSpawn::Wave::WavePoint::Reflect(engine::Fields<WavePoint>& fields) {
    fields.Field("transform", &WavePoint::transform);
    fields.Field("enemyPrefab", &WavePoint::enemyPrefab);
    fields.Field("spawnParticles", &WavePoint::spawnParticles);
    fields.Field("spawnChance", &WavePoint::spawnChance);
    fields.Field("additionalObjects", &WavePoint::additionalObjects);
}

// The rolled points are not listed, since Start fills them from these.
void WaveSpawn::Wave::Reflect(engine::Fields<Wave>& fields) { fields.Field("points", &Wave::points); }

void WaveSpawn::Reflect(engine::Fields<WaveSpawn>& fields) {
    // Only the settings are listed. The timer, the maps and the flags are left out as state of the
    // running encounter.
    fields.Base<SpawnController>();
    fields.Field("maxSecondsBetweenWaves", &WaveSpawn::maxSecondsBetweenWaves);
    fields.Field("maxEnemiesBeforeNextWave", &WaveSpawn::maxEnemiesBeforeNextWave);
    fields.Field("pauseTimer", &WaveSpawn::pauseTimer);
    fields.Field("waveSpawnDuration", &WaveSpawn::waveSpawnDuration);
    fields.Field("maxSpawnDelay", &WaveSpawn::maxSpawnDelay);
    fields.Field("particlesToSpawnDelay", &WaveSpawn::particlesToSpawnDelay);
    fields.Field("waves", &WaveSpawn::waves);
    fields.Field("triggerLayers", &WaveSpawn::triggerLayers);
    fields.Field("showBattleZoneScreen", &WaveSpawn::showBattleZoneScreen);
    fields.Field("battleZoneScreenCSS", &WaveSpawn::battleZoneScreenCSS);
    fields.Field("showEncounterBar", &WaveSpawn::showEncounterBar);
    fields.Field("waveCss", &WaveSpawn::waveCss);
    fields.Field("orbDropTable", &WaveSpawn::orbDropTable);
    fields.Field("orbSpawnPosition", &WaveSpawn::orbSpawnPosition);
    fields.Field("nextSpawnAfterReward", &WaveSpawn::nextSpawnAfterReward);
    fields.Field("nextWaveSpawnerActivateDelay", &WaveSpawn::nextWaveSpawnerActivateDelay);
    fields.Field("nextWaveSpawner", &WaveSpawn::nextWaveSpawner);
}

}  // namespace gloam
