#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/foundation/AutocreateSingleton.h"
#include "game/persistence/StowSpecificPathSaveHelper.h"
#include "game/progression/ActConfig.h"
#include "game/progression/ActData.h"
#include "game/progression/GameLevel.h"

namespace gloam {

// The keeper of the acts across the whole run of the game: their configurations, one progress record per act
// in "ActData.stow", the selected act, and where the active scene stands in it. Placed with its configurations
// in the first scene; one made on first use has no acts, and its queries answer none or false.
class ActManager final : public AutocreateSingleton<ActManager> {
public:
    static constexpr const char* kActFile = "ActData.stow";
    static constexpr const char* selectedActStowKey = "selectedActStowKey";

    std::vector<std::shared_ptr<ActConfig>> actConfigs;
    // Acts unlocked by the last check.
    std::vector<std::shared_ptr<ActData>> pendingUnlockedActs;

    const std::string& selectedActKey() const { return selectedActKey_; }
    // One record per configuration, in configuration order.
    const std::vector<std::shared_ptr<ActData>>& acts() const { return acts_; }
    std::shared_ptr<ActData> FindAct(std::string_view key) const;

    std::shared_ptr<ActData> currentAct() const { return FindAct(selectedActKey_); }
    // Selects and saves the record's act; none selects the first act.
    void SetCurrentAct(const std::shared_ptr<ActData>& act);
    bool SelectAct(const std::shared_ptr<ActConfig>& config);
    bool SelectAct(std::string_view key);
    void SaveAct(const std::shared_ptr<ActData>& act);
    void SaveCurrentAct() { SaveAct(currentAct()); }

    int totalStars() const;
    // The record of the first act holding that level; the first act's record otherwise.
    std::shared_ptr<ActData> GetActDataFromSceneIndex(int sceneIndex) const;
    bool IsLastPlayableActLevelInBuild() const;
    bool IsLastLevelInAct() const;
    bool IsLastLevelInAct(int sceneBuildIndex) const;
    bool IsLastLevelInAct(std::string_view sceneName) const;
    std::optional<GameLevel> GetNextLevel() const;
    std::optional<GameLevel> GetNextLevel(int sceneBuildIndex) const;
    std::optional<GameLevel> GetNextLevel(std::string_view sceneName) const;
    std::optional<GameLevel> GetNextLevel(const GameLevel& level) const;
    std::optional<GameLevel> GetCurrentLevel() const;
    // The current level and the current act's levels shown on the act progress bar, in order.
    std::pair<std::optional<GameLevel>, std::vector<GameLevel>> GetActLevelsProgressionData() const;
    // Counted across the acts: the first level of the second act after four levels is 5.
    int GetLevelNumber(const GameLevel& level) const;
    void CheckForUnlockedActs();

    void PostAwake() override;

    static void Reflect(engine::Fields<ActManager>& fields);

private:
    const ActConfig* CurrentConfig() const;
    template <class Matches>
    std::optional<GameLevel> NextLevelWhere(Matches matches) const;
    template <class Matches>
    bool IsLastWhere(Matches matches) const;

    StowSpecificPathSaveHelper db_{kActFile};
    std::string selectedActKey_;
    std::vector<std::shared_ptr<ActData>> acts_;
};

}  // namespace gloam
