/*
 * Saves the run and the level at checkpoints and restores them when a level starts. Start waits
 * one frame, then LoadInLevel follows the load flag set beforehand: it reads a checkpoint or the
 * hand-over from the level before, and broadcasts the records to listeners that apply them. With
 * nothing to load it saves the present state as both checkpoints. Each checkpoint is a run file
 * and a scene file handled as one set by CheckpointSaveSet, while the continue scene, the session
 * duration and the version sit under separate keys in the store.
 */
#include "game/persistence/SaveSystem.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <sstream>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/routines/Waits.h"
#include "engine/save/SaveStore.h"
#include "game/foundation/GRLogger.h"
#include "game/levels/LevelLoader.h"
#include "game/persistence/CheckpointSaveSet.h"
#include "game/progression/ActSessionState.h"
#include "game/progression/PlayerState.h"
#include "game/progression/QuestManager.h"

namespace gloam {
namespace {

using Version = std::array<int, 4>;

engine::SaveStore& Store() { return engine::Application::Current().GetService<engine::SaveStore>(); }

int ActiveBuildIndex() { return engine::Application::Current().sceneManager().GetActiveScene().buildIndex(); }

PlayerCharacter* FindHero() { return engine::FindObjectOfType<PlayerCharacter>(); }

// Two to four dot-separated numbers; a missing part sorts below any present one. None for any other form.
std::optional<Version> ParseVersion(const std::string& text) {
    // Parts not given stay at -1, so "1.2" becomes 1, 2, -1, -1 and sorts below "1.2.0".
    Version version{-1, -1, -1, -1};
    std::size_t part = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        // Stops a fifth part before it would be written past the end of the array.
        if (part == version.size()) return std::nullopt;
        auto [next, error] = std::from_chars(at, end, version[part]);
        // from_chars accepts a minus sign, so negative parts are refused here. An empty part, as
        // in "1." or "1..2", fails as an error.
        if (error != std::errc() || version[part] < 0) return std::nullopt;
        ++part;
        if (next == end) break;
        if (*next != '.') return std::nullopt;
        at = next + 1;
    }
    if (part < 2) return std::nullopt;
    return version;
}

// Must name the same keys that PersistantValues writes. A key listed here but not written makes
// each checkpoint count as incomplete and the hand-over as unusable.
const std::vector<std::string>& PersistantKeys() {
    static const std::vector<std::string> keys{SaveSystem::kPersistantKey,     SaveSystem::kHitPointsKey,
                                               SaveSystem::kEnergyKey,         SaveSystem::kActiveUpgradesKey,
                                               SaveSystem::kPendingUpgradesKey, SaveSystem::kActSessionKey};
    return keys;
}

ActSessionSaveData CurrentActSession() {
    ActSessionState* session = ActSessionState::Instance().Get();
    return session != nullptr ? session->ToRecord() : ActSessionSaveData{};
}

// Points, upgrades and act session get their own keys beside the record, so one of them can be
// rewritten later without touching the rest. Without a player state the upgrade lists are written
// empty, because each key has to be present for a read.
nlohmann::json PersistantValues() {
    PlayerState* state = PlayerState::Instance().Get();
    PersistantSaveData record = PersistantSaveData::FromRun(FindHero(), state);
    std::vector<std::shared_ptr<UpgradeData>> none;
    nlohmann::json values = nlohmann::json::object();
    values[SaveSystem::kPersistantKey] = engine::SaveTraits<PersistantSaveData>::ToJson(record);
    values[SaveSystem::kHitPointsKey] = engine::SaveTraits<float>::ToJson(record.currentHitPoints);
    values[SaveSystem::kEnergyKey] = engine::SaveTraits<float>::ToJson(record.currentEnergyPoints);
    values[SaveSystem::kActiveUpgradesKey] = engine::SaveTraits<std::vector<std::shared_ptr<UpgradeData>>>::ToJson(
        state != nullptr ? state->activeUpgrades : none);
    values[SaveSystem::kPendingUpgradesKey] = engine::SaveTraits<std::vector<std::shared_ptr<UpgradeData>>>::ToJson(
        state != nullptr ? state->pendingUpgrades : none);
    values[SaveSystem::kActSessionKey] = engine::SaveTraits<ActSessionSaveData>::ToJson(CurrentActSession());
    return values;
}

// A key that is absent throws the JSON library's own exception, which the callers do not catch as
// SaveValueError, so its presence must be checked beforehand.
template <class T>
T Read(const nlohmann::json& values, const char* key) {
    return engine::SaveTraits<T>::FromJson(values.at(key));
}

// The run record with the values kept under their own keys laid over it.
PersistantSaveData ReadPersistant(const nlohmann::json& values) {
    auto record = Read<PersistantSaveData>(values, SaveSystem::kPersistantKey);
    // The separate values win over the record's copies, which can be older:
    // RestorePlayerHealthAndEnergyToFull rewrites only the separate ones.
    record.currentHitPoints = Read<float>(values, SaveSystem::kHitPointsKey);
    record.currentEnergyPoints = Read<float>(values, SaveSystem::kEnergyKey);
    record.activeUpgrades = Read<std::vector<std::shared_ptr<UpgradeData>>>(values, SaveSystem::kActiveUpgradesKey);
    record.pendingUpgrades = Read<std::vector<std::shared_ptr<UpgradeData>>>(values, SaveSystem::kPendingUpgradesKey);
    return record;
}

ActSessionSaveData ReadActSession(const nlohmann::json& values) {
    auto record = Read<ActSessionSaveData>(values, SaveSystem::kActSessionKey);
    // The duration is also saved outside the checkpoints, so going back to one does not take back
    // the time played since.
    record.sessionDurationSeconds = Store().Load(SaveSystem::sessionDurationKey, 0);
    return record;
}

}  // namespace

// The setters call this first, so at most one flag is on. Passing false to any of them therefore
// turns off the other two as well.
void SaveSystem::ClearLoadFlags() {
    loadStartingCheckpoint_ = false;
    loadLastCheckpoint_ = false;
    loadNextLevelData_ = false;
}

void SaveSystem::SetLoadStartingCheckpointOnNextStart(bool value) {
    ClearLoadFlags();
    loadStartingCheckpoint_ = value;
}

void SaveSystem::SetLoadLastCheckpointOnNextStart(bool value) {
    ClearLoadFlags();
    loadLastCheckpoint_ = value;
}

void SaveSystem::SetLoadNextLevelDataOnNextStart(bool value) {
    ClearLoadFlags();
    loadNextLevelData_ = value;
}

bool SaveSystem::firstTimeUser() { return Store().Load(firstTimeUserKey, true); }

void SaveSystem::SetFirstTimeUser(bool value) { Store().Save(firstTimeUserKey, value); }

// Answering yes also stores the running version, so the next call says no. With 1.2 stored and
// 1.2.1 running, the first call returns true and the second false. An unreadable running version
// is never new and is not stored; an unreadable stored one gives way to any readable version.
bool SaveSystem::isNewVersionInstalled() {
    const std::string& running = engine::Application::Current().version();
    std::optional<Version> application = ParseVersion(running);
    std::optional<Version> stored = ParseVersion(Store().Load(gameVersionKey, std::string("0.0")));
    if (!application) return false;
    if (stored && *application <= *stored) return false;
    Store().Save(gameVersionKey, running);
    return true;
}

// -1 means there is no level to continue.
int SaveSystem::continueSceneIndex() { return Store().Load(sceneKey, -1); }

// Only the scene index is reset; the checkpoint files keep their contents.
void SaveSystem::ClearContinueData() { Store().Save(sceneKey, -1); }

void SaveSystem::Start() {
    StartRoutine(LoadRoutine());
}

engine::Routine SaveSystem::LoadRoutine() {
    // Every component of the scene subscribes in its first frame.
    co_await engine::NextFrame{};
    // The menu has no level to restore, so only the act session is broadcast there.
    if (LevelLoader::isInMainMenu()) {
        LoadActSessionSaveData();
        co_return;
    }
    LoadInLevel();
}

// Leaves the level with usable checkpoints on each path. Loading the last checkpoint writes
// nothing, loading the starting one copies it over the last, and a failed or absent load saves the
// present state as both.
void SaveSystem::LoadInLevel() {
    if (loadStartingCheckpoint_ || loadLastCheckpoint_) {
        std::string prefix = loadStartingCheckpoint_ ? kStartCheckpoint : kLastCheckpoint;
        // Cleared before the broadcast, so a listener that fails cannot make every later start reload it.
        ClearLoadFlags();
        if (auto records = LoadCheckpoint(prefix)) {
            onPersistantSaveLoaded.Trigger(records->persistant);
            onSceneSaveLoaded.Trigger(records->scene);
            onActSessionSaveLoaded.Trigger(records->actSession);
            // Restarting the level drops the progress made after its start, so the last checkpoint
            // must not keep it.
            if (prefix == kStartCheckpoint) CopyStartingCheckpointToLast(ActiveBuildIndex());
        } else {
            SaveStartingCheckpoint();
            SaveLastCheckpoint();
        }
    } else {
        if (loadNextLevelData_) {
            ClearLoadFlags();
            if (auto records = LoadNextLevelData()) {
                onPersistantSaveLoaded.Trigger(records->persistant);
                onActSessionSaveLoaded.Trigger(records->actSession);
            }
        }
        // Saved after the hand-over is broadcast, so both checkpoints include what the listeners
        // took from it.
        SaveStartingCheckpoint();
        SaveLastCheckpoint();
    }
    // The starting lives are set once, after any load, so a count restored by a listener does not
    // replace them.
    if (!setStartingLives_) return;
    setStartingLives_ = false;
    // Saved, so that a count from an earlier run never comes back with the next load.
    if (PlayerState* state = PlayerState::Instance().Get()) {
        state->Lives.Set(3);
        state->Lives.Save();
    }
}

// Writes the run file first and the scene file second, as one set under the active scene's build
// index.
void SaveSystem::SaveCheckpoint(const std::string& prefix) {
    int scene = ActiveBuildIndex();
    nlohmann::json sceneValues = nlohmann::json::object();
    sceneValues[kSceneKey] = engine::SaveTraits<SceneSaveData>::ToJson(
        SceneSaveData::FromScene(FindHero(), SceneState::Instance().Get(), QuestManager::Instance().Get()));
    CheckpointSaveSet::Write(Store(), scene,
                             {{PersistantFile(prefix), PersistantValues()}, {SceneFile(prefix), std::move(sceneValues)}});
    // Written after the set, so the continue scene does not point to a level whose checkpoint has
    // yet to be saved.
    Store().Save(sceneKey, scene);
    SaveActSessionDuration();
}

// One file needs no shared generation, and it carries no scene because another level will read it.
// LoadNextLevelData checks the keys itself.
void SaveSystem::SaveNextLevelData() {
    Store().WriteValues(kNextLevelFile, PersistantValues());
    SaveActSessionDuration();
}

// Goes through Read and Write rather than copying files, so only a whole set is copied and the
// target gets a generation following its own. When there is no whole set, the last checkpoint
// stays as it was.
void SaveSystem::CopyStartingCheckpointToLast(int scene) {
    auto values = CheckpointSaveSet::Read(Store(), scene, {{PersistantFile(kStartCheckpoint), PersistantKeys()},
                                                           {SceneFile(kStartCheckpoint), {kSceneKey}}});
    if (!values) return;
    CheckpointSaveSet::Write(Store(), scene, {{PersistantFile(kLastCheckpoint), std::move((*values)[0])},
                                              {SceneFile(kLastCheckpoint), std::move((*values)[1])}});
}

void SaveSystem::SaveActSessionDuration() {
    ActSessionState* session = ActSessionState::Instance().Get();
    if (session == nullptr) return;
    // Brings the count up to date first; otherwise the time since the last update would be left
    // out.
    session->UpdateSessionDuration();
    Store().Save(sessionDurationKey, session->sessionDurationSeconds);
}

// Replaces one key in the current sets and leaves their markers alone, so the run file still pairs
// with its scene file. Hero, upgrades and scene stay as they were at the checkpoint.
void SaveSystem::SaveActSessionIntoCheckpoints() {
    nlohmann::json record = engine::SaveTraits<ActSessionSaveData>::ToJson(CurrentActSession());
    for (const char* prefix : {kStartCheckpoint, kLastCheckpoint}) {
        // A record that was never saved whole stays absent rather than becoming a torn one.
        if (Store().FindJson(kActSessionKey, PersistantFile(prefix)) == nullptr) continue;
        auto batch = Store().Batch(PersistantFile(prefix));
        batch.SaveJson(kActSessionKey, record);
        batch.Commit();
    }
    SaveActSessionDuration();
}

// Gives none both when no whole set exists and when a value cannot be converted, and LoadInLevel
// then starts the level fresh in either case.
std::optional<SaveSystem::CheckpointRecords> SaveSystem::LoadCheckpoint(const std::string& prefix) {
    auto values = CheckpointSaveSet::Read(Store(), ActiveBuildIndex(),
                                          {{PersistantFile(prefix), PersistantKeys()}, {SceneFile(prefix), {kSceneKey}}});
    if (!values) return std::nullopt;
    try {
        // The results follow the order of the request: 0 is the run file, 1 the scene file.
        return CheckpointRecords{ReadPersistant((*values)[0]), Read<SceneSaveData>((*values)[1], kSceneKey),
                                 ReadActSession((*values)[0])};
    } catch (const engine::SaveValueError& error) {
        GRLogger::Warning(fmt::format("Checkpoint save '{}' cannot be read ({}); the level starts fresh", prefix,
                                      error.what()));
        return std::nullopt;
    }
}

std::optional<SaveSystem::HandOverRecords> SaveSystem::LoadNextLevelData() {
    nlohmann::json values = nlohmann::json::object();
    // All keys must be there before anything is converted, so the hand-over is taken whole or not
    // at all.
    for (const std::string& key : PersistantKeys()) {
        const nlohmann::json* stored = Store().FindJson(key, kNextLevelFile);
        if (stored == nullptr) {
            GRLogger::Warning(fmt::format("Save file '{}' has no key '{}'; the level starts without the hand-over",
                                          kNextLevelFile, key));
            return std::nullopt;
        }
        values[key] = *stored;
    }
    try {
        return HandOverRecords{ReadPersistant(values), ReadActSession(values)};
    } catch (const engine::SaveValueError& error) {
        GRLogger::Warning(fmt::format("Save file '{}' cannot be read ({}); the level starts without the hand-over",
                                      kNextLevelFile, error.what()));
        return std::nullopt;
    }
}

// Reads the act session alone, without asking for a whole set, because it does not depend on a
// scene. Listeners get a record even when nothing is stored or readable, then with default values
// and the stored duration.
void SaveSystem::LoadActSessionSaveData() {
    ActSessionSaveData record;
    if (const nlohmann::json* stored = Store().FindJson(kActSessionKey, PersistantFile(kLastCheckpoint))) {
        try {
            record = engine::SaveTraits<ActSessionSaveData>::FromJson(*stored);
        } catch (const engine::SaveValueError& error) {
            GRLogger::Warning(fmt::format("The last checkpoint's act session cannot be read ({}); a new one begins",
                                          error.what()));
        }
    }
    record.sessionDurationSeconds = Store().Load(sessionDurationKey, 0);
    onActSessionSaveLoaded.Trigger(record);
}

// Changes the saved points only, not the hero's present ones, and needs a hero in the scene
// because the maxima come from its stats.
void SaveSystem::RestorePlayerHealthAndEnergyToFull() {
    PlayerCharacter* hero = FindHero();
    if (hero == nullptr) return;
    for (const char* prefix : {kStartCheckpoint, kLastCheckpoint}) {
        auto batch = Store().Batch(PersistantFile(prefix));
        batch.Save(kHitPointsKey, hero->hitPoints.maxValue());
        batch.Save(kEnergyKey, hero->energyPoints.maxValue());
        batch.Commit();
    }
}

// Only the base class's fields are listed, so the load flags are not part of the reflected data.
void SaveSystem::Reflect(engine::Fields<SaveSystem>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
