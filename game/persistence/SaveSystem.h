#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/IdRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/OneShotSignal.h"
#include "game/persistence/ActSessionSaveData.h"
#include "game/persistence/PersistantSaveData.h"
#include "game/persistence/SceneSaveData.h"

namespace gloam {

// Owns the checkpoint, next-level and continue saves of a run and restores the run one frame after a scene
// starts: the records go out on three one-shot signals, which the player state, the hero, the scene state and
// the others subscribe to in their first frame. Which load a level performs is chosen by static flags that
// whoever loads the scene sets beforehand; at most one load flag is ever set.
class SaveSystem final : public MonoSingleton<SaveSystem> {
public:
    static constexpr const char* firstTimeUserKey = "FIRST_TIME_USER";
    static constexpr const char* gameVersionKey = "GAME_VERSION";
    static constexpr const char* sceneKey = "CONTINUE_SCENE";
    static constexpr const char* sessionDurationKey = "SessionDurationTotalSeconds";
    static constexpr const char* kStartCheckpoint = "StartCheckpoint";
    static constexpr const char* kLastCheckpoint = "LastCheckpoint";
    static constexpr const char* kNextLevelFile = "NextLevelPersistantData.stow";
    static constexpr const char* kPersistantKey = "PersistantData";
    static constexpr const char* kHitPointsKey = "currentHitPoints";
    static constexpr const char* kEnergyKey = "currentEnergyPoints";
    static constexpr const char* kActiveUpgradesKey = "ActiveUpgrades";
    static constexpr const char* kPendingUpgradesKey = "PendingUpgrades";
    static constexpr const char* kActSessionKey = "ActSessionData";
    static constexpr const char* kSceneKey = "SceneData";

    struct CheckpointRecords {
        PersistantSaveData persistant;
        SceneSaveData scene;
        ActSessionSaveData actSession;
    };
    struct HandOverRecords {
        PersistantSaveData persistant;
        ActSessionSaveData actSession;
    };

    OneShotSignal<PersistantSaveData> onPersistantSaveLoaded;
    OneShotSignal<SceneSaveData> onSceneSaveLoaded;
    OneShotSignal<ActSessionSaveData> onActSessionSaveLoaded;

    static bool loadStartingCheckpointOnNextStart() { return loadStartingCheckpoint_; }
    static bool loadLastCheckpointOnNextStart() { return loadLastCheckpoint_; }
    static bool loadNextLevelDataOnNextStart() { return loadNextLevelData_; }
    // Each set clears the three load flags first.
    static void SetLoadStartingCheckpointOnNextStart(bool value);
    static void SetLoadLastCheckpointOnNextStart(bool value);
    static void SetLoadNextLevelDataOnNextStart(bool value);
    static bool setStartingLives() { return setStartingLives_; }
    static void SetSetStartingLives(bool value) { setStartingLives_ = value; }

    static bool firstTimeUser();
    static void SetFirstTimeUser(bool value);
    // True only on the first read after the application's version grew past the stored one.
    static bool isNewVersionInstalled();
    static int continueSceneIndex();
    static bool hasContinueData() { return continueSceneIndex() >= 0; }
    static void ClearContinueData();

    void SaveStartingCheckpoint() { SaveCheckpoint(kStartCheckpoint); }
    void SaveLastCheckpoint() { SaveCheckpoint(kLastCheckpoint); }
    void SaveCheckpoint(const std::string& prefix);
    void SaveNextLevelData();
    // None, with a warning, when the files hold no whole save of the active scene.
    std::optional<CheckpointRecords> LoadStartingCheckpoint() { return LoadCheckpoint(kStartCheckpoint); }
    std::optional<CheckpointRecords> LoadLastCheckpoint() { return LoadCheckpoint(kLastCheckpoint); }
    std::optional<CheckpointRecords> LoadCheckpoint(const std::string& prefix);
    std::optional<HandOverRecords> LoadNextLevelData();
    void LoadActSessionSaveData();
    void RestorePlayerHealthAndEnergyToFull();
    // The act session's play time, brought up to date first, into the default file.
    static void SaveActSessionDuration();
    // The act session as it stands into both checkpoint records, the rest of them kept.
    void SaveActSessionIntoCheckpoints();

    // Splits scene objects by whether their registry id is in a saved id list.
    template <class T>
    static void CompareObjectListWithStowReferenceList(const std::vector<engine::Ref<T>>& objects,
                                                       const std::vector<std::int64_t>& ids,
                                                       const std::function<void(T&)>& onFound,
                                                       const std::function<void(T&)>& onNotFound) {
        auto& registry = engine::Application::Current().GetService<engine::IdRegistry>();
        for (const auto& entry : objects) {
            T* object = entry.Get();
            if (object == nullptr) continue;
            bool listed = std::find(ids.begin(), ids.end(), registry.IdOf(*object)) != ids.end();
            if (listed && onFound) onFound(*object);
            if (!listed && onNotFound) onNotFound(*object);
        }
    }

    static std::string PersistantFile(const std::string& prefix) { return prefix + "PersistantData.stow"; }
    static std::string SceneFile(const std::string& prefix) { return prefix + "SceneData.stow"; }

    void Start() override;

    static void Reflect(engine::Fields<SaveSystem>& fields);

private:
    engine::Routine LoadRoutine();
    void LoadInLevel();
    // After a restart from the starting checkpoint the last checkpoint is that one too, so a later Continue
    // does not bring back a place and state the player has left.
    void CopyStartingCheckpointToLast(int scene);
    static void ClearLoadFlags();

    static inline bool loadStartingCheckpoint_ = false;
    static inline bool loadLastCheckpoint_ = false;
    static inline bool loadNextLevelData_ = false;
    static inline bool setStartingLives_ = false;
};

}  // namespace gloam
