/*
 * Saves a checkpoint that spans several files so that a read never mixes two saves. Write gives
 * the files of a set one shared generation number and keeps each file's former values beside the
 * new ones. Read gathers up to two candidates per file, the current set and the previous one, and
 * picks the newest generation that the files all hold for the wanted scene. All state lives in the
 * store, under the two marker keys next to the values themselves.
 */
#include "game/persistence/CheckpointSaveSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "game/foundation/GRLogger.h"

namespace gloam {
namespace {

constexpr const char* kGeneration = "generation";
constexpr const char* kScene = "scene";
constexpr const char* kValues = "values";

// One set a file can offer to a read. The scene default of -1 also stands for a marker without a
// readable scene, so such a set matches no real build index.
struct Candidate {
    long long generation = 0;
    long long scene = -1;
    nlohmann::json values;
    bool current = false;
};

// Falls back when the marker is null, is no object, lacks the field or holds anything but an
// integer there, so a damaged marker lowers a candidate's chances instead of throwing.
long long Number(const nlohmann::json* marker, const char* field, long long fallback) {
    if (marker == nullptr || !marker->is_object()) return fallback;
    auto found = marker->find(field);
    return found != marker->end() && found->is_number_integer() ? found->get<long long>() : fallback;
}

// The file's current set and the one before it, each only when it holds every key.
std::vector<Candidate> CandidatesOf(engine::SaveStore& store, const CheckpointSaveSet::Keys& file) {
    // The two sets are judged apart: a current set that lacks a key is dropped, while the previous
    // one can still stand in for it.
    std::vector<Candidate> candidates;
    const nlohmann::json* marker = store.FindJson(CheckpointSaveSet::kSetKey, file.file);
    if (marker != nullptr) {
        Candidate current{Number(marker, kGeneration, 0), Number(marker, kScene, -1), nlohmann::json::object(), true};
        bool whole = true;
        for (const std::string& key : file.keys) {
            const nlohmann::json* value = store.FindJson(key, file.file);
            if (value == nullptr) whole = false;
            else current.values[key] = *value;
        }
        if (whole) candidates.push_back(std::move(current));
    }
    const nlohmann::json* previous = store.FindJson(CheckpointSaveSet::kPreviousKey, file.file);
    if (previous != nullptr && previous->is_object() && previous->contains(kValues)) {
        const nlohmann::json& values = (*previous)[kValues];
        // The stored values must cover the keys asked for now, so a set saved before a key existed
        // is not offered.
        bool whole = values.is_object() && std::all_of(file.keys.begin(), file.keys.end(),
                                                       [&](const std::string& key) { return values.contains(key); });
        if (whole) {
            // The generation falls back to -1 here but to 0 for the current set, so two unreadable
            // markers cannot pair up as one generation.
            candidates.push_back(
                {Number(previous, kGeneration, -1), Number(previous, kScene, -1), values, false});
        }
    }
    return candidates;
}

std::string FileList(const std::vector<CheckpointSaveSet::Keys>& files) {
    std::string list;
    for (const auto& file : files) list += (list.empty() ? "'" : ", '") + file.file + "'";
    return list;
}

}  // namespace

void CheckpointSaveSet::Write(engine::SaveStore& store, int sceneBuildIndex, const std::vector<Part>& parts) {
    // The new number is one above the highest in any of the files, so it is newer than all their
    // current sets even when an earlier save stopped halfway: files at 8 and 7 both go to 9.
    long long generation = 0;
    for (const Part& part : parts) {
        generation = std::max(generation, Number(store.FindJson(kSetKey, part.file), kGeneration, 0));
    }
    ++generation;
    for (const Part& part : parts) {
        // The old values are collected before the new ones are saved over them. On a file's first
        // save this stays an empty object, which CandidatesOf passes over because it has no
        // values.
        nlohmann::json previous = nlohmann::json::object();
        if (const nlohmann::json* marker = store.FindJson(kSetKey, part.file)) {
            previous[kGeneration] = Number(marker, kGeneration, 0);
            previous[kScene] = Number(marker, kScene, -1);
            nlohmann::json values = nlohmann::json::object();
            for (const auto& [key, value] : part.values.items()) {
                if (const nlohmann::json* old = store.FindJson(key, part.file)) values[key] = *old;
            }
            previous[kValues] = std::move(values);
        }
        // Values, marker and previous set go into one commit, so a file never carries a generation
        // that its values do not belong to. If both files are at 7 and the run ends after the
        // first commit, the first holds 8 and 7, the second 7 and 6, and Read settles on 7.
        auto batch = store.Batch(part.file);
        for (const auto& [key, value] : part.values.items()) batch.SaveJson(key, value);
        batch.SaveJson(kSetKey, {{kGeneration, generation}, {kScene, sceneBuildIndex}});
        batch.SaveJson(kPreviousKey, std::move(previous));
        batch.Commit();
    }
}

std::optional<std::vector<nlohmann::json>> CheckpointSaveSet::Read(engine::SaveStore& store, int sceneBuildIndex,
                                                                   const std::vector<Keys>& files) {
    std::vector<std::vector<Candidate>> perFile;
    for (const Keys& file : files) perFile.push_back(CandidatesOf(store, file));
    // Generations every file holds for this scene, newest first.
    std::map<long long, int, std::greater<>> held;
    for (const auto& candidates : perFile) {
        for (const Candidate& candidate : candidates) {
            // Sets of other scenes are not counted, so a checkpoint left by another level is never
            // returned.
            if (candidate.scene == sceneBuildIndex) ++held[candidate.generation];
        }
    }
    for (const auto& [generation, count] : held) {
        // A generation that some file lacks is a partly written save, so the search goes on to the
        // next older one.
        if (count < static_cast<int>(files.size())) continue;
        std::vector<nlohmann::json> values;
        bool allCurrent = true;
        for (const auto& candidates : perFile) {
            auto match = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) {
                return c.generation == generation && c.scene == sceneBuildIndex;
            });
            // One file falling back to its previous set is enough to make the result an older
            // save, which is what the warning reports.
            allCurrent = allCurrent && match->current;
            values.push_back(match->values);
        }
        if (!allCurrent) {
            GRLogger::Warning(fmt::format(
                "Save files {} do not hold one whole checkpoint save (a save was cut short); using the last whole one",
                FileList(files)));
        }
        return values;
    }
    GRLogger::Warning(fmt::format("Save files {} hold no whole checkpoint save of scene {}; the level starts fresh",
                                  FileList(files), sceneBuildIndex));
    return std::nullopt;
}

}  // namespace gloam
