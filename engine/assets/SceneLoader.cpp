/*
 * Turns the scene index into registered builders and scene documents into objects.
 * RegisterContentScenes registers one builder per usable index entry; when it runs, BuildFromFile
 * reads the scene's JSON and goes through BuildFromJson to Build, where HierarchyBuilder makes the
 * objects. CheckJson enters at Build as well, with its own report and no registry. Building takes
 * its services from the current Application, so one must be running.
 */
#include "engine/assets/SceneLoader.h"

#include <fmt/format.h>

#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataError.h"
#include "engine/assets/DataReport.h"
#include "engine/assets/HierarchyBuilder.h"
#include "engine/assets/IdRegistry.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/ValueCodec.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

constexpr const char* kIndexFile = "scenes/index.json";

// "scenes/levels/Act1Level1" gives "Act1Level1". Without a slash rfind returns npos, and npos + 1
// is 0, so the whole text is the name.
std::string SceneName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

std::vector<std::pair<int, std::string>> SceneLoader::ReadIndex(const std::filesystem::path& contentRoot,
                                                                DataReport& report) {
    std::vector<std::pair<int, std::string>> scenes;
    nlohmann::json index;
    try {
        index = JsonFile::Read(contentRoot / kIndexFile);
        // The order matters: the index is not const, so index["scenes"] would insert a null entry
        // if contains had not ruled out a missing key.
        if (!index.is_object() || !index.contains("scenes") || !index["scenes"].is_array()) {
            throw DataError("expected {\"scenes\": [scene paths in build order]}");
        }
    } catch (const DataError& e) {
        report.Add({kIndexFile, "", "", e.what()});
        return scenes;
    }
    std::set<std::string> names;
    const nlohmann::json& entries = index["scenes"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The try sits inside the loop so that a bad entry costs only itself and is reported as,
        // say, "scenes[2]".
        try {
            std::string path = "scenes/" + AssetDatabase::NormalPath(detail::ReadString(entries[i]));
            if (!std::filesystem::is_regular_file(contentRoot / (path + ".json"))) {
                throw DataError(fmt::format("no scene file {}.json", path));
            }
            // Scenes are registered by their last part, so "levels/Boot" after "Boot" is refused
            // although the files differ.
            if (!names.insert(SceneName(path)).second) {
                throw DataError(fmt::format("a scene named '{}' is listed already", SceneName(path)));
            }
            // The build index is the position in the file, not in the result: if entry 1 is
            // refused, entry 2 is still scene 2.
            scenes.emplace_back(static_cast<int>(i), path);
        } catch (const DataError& e) {
            report.Add({kIndexFile, "", fmt::format("scenes[{}]", i), e.what()});
        }
    }
    return scenes;
}

int SceneLoader::RegisterContentScenes(Application& app) {
    auto& assets = app.GetService<AssetDatabase>();
    auto scenes = ReadIndex(assets.contentRoot(), assets.report());
    for (const auto& entry : scenes) {
        const std::string& path = entry.second;
        // The path is captured by value because `scenes` is gone when the builder runs.
        app.sceneManager().Register(entry.first, SceneName(path), [path](Scene& scene) { BuildFromFile(scene, path); });
    }
    return static_cast<int>(scenes.size());
}

void SceneLoader::BuildFromFile(Scene& scene, const std::string& path) {
    auto& assets = Application::Current().GetService<AssetDatabase>();
    nlohmann::json document;
    try {
        document = JsonFile::Read(assets.contentRoot() / (path + ".json"));
    } catch (const DataError& e) {
        // An unreadable file leaves the scene without objects from it.
        assets.report().Add({path + ".json", "", "", e.what()});
        return;
    }
    BuildFromJson(scene, document, path);
}

void SceneLoader::BuildFromJson(Scene& scene, const nlohmann::json& document, const std::string& path) {
    Build(scene, document, path, Application::Current().GetService<AssetDatabase>().report(), true);
}

void SceneLoader::CheckJson(Scene& scene, const nlohmann::json& document, const std::string& path,
                            DataReport& report) {
    Build(scene, document, path, report, false);
}

void SceneLoader::Build(Scene& scene, const nlohmann::json& document, const std::string& path, DataReport& report,
                        bool registerIds) {
    Application& app = Application::Current();
    std::string file = path + ".json";
    if (!document.is_object()) {
        report.Add({file, "", "", "expected {\"objects\": [object nodes]}, got " + detail::Describe(document)});
        return;
    }
    for (const auto& [key, value] : document.items()) {
        // An unknown key is reported but does not stop the build.
        if (key != "objects") report.Add({file, "", key, "not a key of a scene file (objects)"});
    }
    IdRegistry* registry = registerIds ? &app.GetService<IdRegistry>() : nullptr;
    // Done before the builder gets the registry to add the new objects' ids.
    if (registry != nullptr) registry->ForgetDestroyed();
    HierarchyBuilder builder(scene, app.GetService<AssetDatabase>(), file, path, report, registry);
    static const nlohmann::json kNoObjects = nlohmann::json::array();
    auto objects = document.find("objects");
    // A document without "objects" is built as an empty list.
    builder.BuildRoots(objects != document.end() ? *objects : kNoObjects);
}

}  // namespace engine
