/*
 * Loads one progress record per configured act, keeps the selected act, and answers questions
 * about levels by their place in that act's level list. PostAwake has to run first, since it fills
 * the records and the selected key that most queries read. The selection is held as a key and
 * resolved through FindAct on each use. Level queries without an argument take the active scene's
 * build index. Code that changes a record has to pass it to SaveAct for the change to reach the
 * file.
 */
#include "game/progression/ActManager.h"

#include <algorithm>
#include <iterator>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace gloam {
namespace {

const engine::Scene& ActiveScene() { return engine::Application::Current().sceneManager().GetActiveScene(); }

}  // namespace

void ActManager::PostAwake() {
    MakePersistent();
    for (const auto& config : actConfigs) {
        // Skipped configurations get no record, so an index into actConfigs need not fit acts_.
        if (config == nullptr) continue;
        ActData fresh;
        fresh.unlocked = config->unlockedByDefault;
        // An act met for the first time is written at once with its default unlock state. A stored
        // act keeps its own unlocked value, even when unlockedByDefault is changed later.
        bool stored = db_.KeyExists(config->key);
        auto record = std::make_shared<ActData>(stored ? db_.Load(config->key, fresh) : fresh);
        // Needed before the record joins acts_, because FindAct and the scene lookup use config
        // without a null check.
        record->config = config;
        if (!stored) db_.Save(config->key, *record);
        acts_.push_back(std::move(record));
    }
    std::string first = acts_.empty() ? std::string() : acts_.front()->config->key;
    // A stored key that turns out unknown is replaced in memory only; the file keeps it until
    // SetCurrentAct saves another.
    selectedActKey_ = db_.LoadString(selectedActStowKey, first);
    // A key of an act this build no longer has selects the first act.
    if (FindAct(selectedActKey_) == nullptr) selectedActKey_ = first;
}

std::shared_ptr<ActData> ActManager::FindAct(std::string_view key) const {
    // If two acts share a key, the earlier one is found.
    auto found = std::find_if(acts_.begin(), acts_.end(), [&](const auto& act) { return act->config->key == key; });
    return found == acts_.end() ? nullptr : *found;
}

void ActManager::SetCurrentAct(const std::shared_ptr<ActData>& act) {
    // A record without a configuration also falls back to the first act, and with no acts at all
    // the key is empty.
    std::string key = act != nullptr && act->config != nullptr ? act->config->key
                      : acts_.empty()                            ? std::string()
                                                                 : acts_.front()->config->key;
    // Saved before the move below, which leaves key with an unspecified value.
    db_.Save(selectedActStowKey, key);
    selectedActKey_ = std::move(key);
}

bool ActManager::SelectAct(const std::shared_ptr<ActConfig>& config) {
    return config != nullptr && SelectAct(config->key);
}

bool ActManager::SelectAct(std::string_view key) {
    auto act = FindAct(key);
    // An unknown key leaves the selection and the file as they were, whereas SetCurrentAct with
    // none resets to the first act.
    if (act == nullptr) return false;
    SetCurrentAct(act);
    return true;
}

void ActManager::SaveAct(const std::shared_ptr<ActData>& act) {
    if (act == nullptr || act->config == nullptr) return;
    db_.Save(act->config->key, *act);
}

int ActManager::totalStars() const {
    int total = 0;
    // score holds the latest completion, so a weaker replay must not lower the total: a score of 1
    // with a previous best of 3 adds 3.
    for (const auto& act : acts_) total += std::max(act->score, act->previousBestScore);
    return total;
}

std::shared_ptr<ActData> ActManager::GetActDataFromSceneIndex(int sceneIndex) const {
    for (const auto& act : acts_) {
        const auto& levels = act->config->levels;
        if (std::any_of(levels.begin(), levels.end(), [&](const auto& l) { return l.sceneBuildIndex == sceneIndex; })) {
            return act;
        }
    }
    return acts_.empty() ? nullptr : acts_.front();
}

// Walks the configurations backwards past null and empty ones, so the answer comes from the last
// act that has levels, whichever act is selected.
bool ActManager::IsLastPlayableActLevelInBuild() const {
    for (auto config = actConfigs.rbegin(); config != actConfigs.rend(); ++config) {
        if (*config == nullptr || (*config)->levels.empty()) continue;
        return (*config)->levels.back().sceneBuildIndex == ActiveScene().buildIndex();
    }
    return false;
}

const ActConfig* ActManager::CurrentConfig() const {
    auto act = currentAct();
    return act == nullptr ? nullptr : act->config.get();
}

template <class Matches>
bool ActManager::IsLastWhere(Matches matches) const {
    const ActConfig* config = CurrentConfig();
    // The empty test guards back(), which is undefined on an empty vector.
    return config != nullptr && !config->levels.empty() && matches(config->levels.back());
}

bool ActManager::IsLastLevelInAct() const { return IsLastLevelInAct(ActiveScene().buildIndex()); }

bool ActManager::IsLastLevelInAct(int sceneBuildIndex) const {
    return IsLastWhere([&](const GameLevel& level) { return level.sceneBuildIndex == sceneBuildIndex; });
}

bool ActManager::IsLastLevelInAct(std::string_view sceneName) const {
    return IsLastWhere([&](const GameLevel& level) { return level.sceneName == sceneName; });
}

// Returns a copy of the level after the first match. None stands for no selected act, no match, or
// a match in last place: with build indexes 4, 5 and 6, asking for 5 gives the level with 6, and
// asking for 6 gives none.
template <class Matches>
std::optional<GameLevel> ActManager::NextLevelWhere(Matches matches) const {
    const ActConfig* config = CurrentConfig();
    if (config == nullptr) return std::nullopt;
    auto found = std::find_if(config->levels.begin(), config->levels.end(), matches);
    // The end test must come first, since advancing the end iterator is undefined.
    if (found == config->levels.end() || std::next(found) == config->levels.end()) return std::nullopt;
    return *std::next(found);
}

std::optional<GameLevel> ActManager::GetNextLevel() const { return GetNextLevel(ActiveScene().buildIndex()); }

std::optional<GameLevel> ActManager::GetNextLevel(int sceneBuildIndex) const {
    return NextLevelWhere([&](const GameLevel& level) { return level.sceneBuildIndex == sceneBuildIndex; });
}

std::optional<GameLevel> ActManager::GetNextLevel(std::string_view sceneName) const {
    return NextLevelWhere([&](const GameLevel& level) { return level.sceneName == sceneName; });
}

std::optional<GameLevel> ActManager::GetNextLevel(const GameLevel& level) const {
    // Just the build index is compared here, while GetLevelNumber also compares the scene name.
    return GetNextLevel(level.sceneBuildIndex);
}

std::optional<GameLevel> ActManager::GetCurrentLevel() const {
    const ActConfig* config = CurrentConfig();
    if (config == nullptr) return std::nullopt;
    int index = ActiveScene().buildIndex();
    auto found = std::find_if(config->levels.begin(), config->levels.end(),
                              [&](const GameLevel& level) { return level.sceneBuildIndex == index; });
    if (found == config->levels.end()) return std::nullopt;
    return *found;
}

std::pair<std::optional<GameLevel>, std::vector<GameLevel>> ActManager::GetActLevelsProgressionData() const {
    std::vector<GameLevel> shown;
    if (const ActConfig* config = CurrentConfig()) {
        std::copy_if(config->levels.begin(), config->levels.end(), std::back_inserter(shown), [](const GameLevel& level) {
            // Levels without progress data are left out. The current level is looked up apart from
            // this filter, so it may be missing from the list returned beside it.
            return level.progressUIData != nullptr && level.progressUIData->shouldDisplayOnActProgressBar;
        });
    }
    return {GetCurrentLevel(), std::move(shown)};
}

// Adds the sizes of the acts before the selected one, then the one-based place inside it. With
// acts of four and six levels and the second selected, its third level gives 4 + 2 + 1 = 7.
int ActManager::GetLevelNumber(const GameLevel& level) const {
    const ActConfig* current = CurrentConfig();
    int number = 0;
    for (const auto& config : actConfigs) {
        if (config == nullptr) continue;
        if (config.get() != current) {
            number += static_cast<int>(config->levels.size());
            continue;
        }
        auto found = std::find_if(config->levels.begin(), config->levels.end(), [&](const GameLevel& l) {
            return l.sceneBuildIndex == level.sceneBuildIndex && l.sceneName == level.sceneName;
        });
        if (found != config->levels.end()) return number + static_cast<int>(found - config->levels.begin()) + 1;
    }
    return number;
}

void ActManager::CheckForUnlockedActs() {
    // The list holds the finds of one check only; acts from an earlier check drop out, but their
    // saved unlockPending is not cleared here.
    pendingUnlockedActs.clear();
    for (const auto& act : acts_) {
        if (!act->shouldUnlock()) continue;
        act->unlocked = true;
        act->unlockPending = true;
        pendingUnlockedActs.push_back(act);
        // Saved after both marks are set, so an unlock not yet shown is still known as pending
        // after a restart.
        SaveAct(act);
    }
}

void ActManager::Reflect(engine::Fields<ActManager>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("actConfigs", &ActManager::actConfigs);
}

}  // namespace gloam
