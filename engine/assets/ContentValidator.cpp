/*
 * Walks the content folders in a fixed sequence and loads each file through the AssetDatabase or
 * SceneLoader, gathering problems in the database's own report. Check wraps each load: it captures
 * logged errors and adds them to the report under that file. Scenes and resources are first parsed
 * here, scenes to build them in a scratch scene and resources to find out which loader they need.
 * Run hands back a copy of the report.
 */
#include "engine/assets/ContentValidator.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataError.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Content paths of the files under `folder` with `extension`, sorted, without the extension.
std::vector<std::string> FilesUnder(const fs::path& root, const char* folder, const char* extension) {
    std::vector<std::string> paths;
    std::error_code error;
    // The error_code overload does not throw: a missing folder sets error and yields an empty
    // list.
    for (fs::recursive_directory_iterator it(root / folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != extension) continue;
        // A file scenes/Boot.json under root becomes "scenes/Boot", with forward slashes on every
        // platform, which is the form the loaders take.
        paths.push_back(fs::relative(it->path(), root).replace_extension().generic_string());
    }
    // Directory iteration has no defined order; sorting keeps the report the same from run to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

class Validation {
public:
    explicit Validation(Application& app) : app_(app), assets_(app.GetService<AssetDatabase>()) {}

    DataReport Run() {
        DataReport& report = assets_.report();
        // Logging stays off during the run. Otherwise Add would also log each problem as an error,
        // and the capture in Check would report it a second time.
        report.SetLogEach(false);
        SceneLoader::ReadIndex(assets_.contentRoot(), report);
        for (const std::string& path : FilesUnder(assets_.contentRoot(), "scenes", ".json")) {
            // The index lies among the scenes but is not one; ReadIndex has already dealt with it.
            if (path != "scenes/index") Check(path, [&] { CheckScene(path); });
        }
        for (const std::string& path : FilesUnder(assets_.contentRoot(), "prefabs", ".json")) {
            Check(path, [&] { assets_.LoadPrefab(path); });
        }
        for (const char* folder : {"assets", "animators"}) {
            for (const std::string& path : FilesUnder(assets_.contentRoot(), folder, ".json")) {
                Check(path, [&] { assets_.LoadAsset(path); });
            }
        }
        for (const std::string& path : FilesUnder(assets_.contentRoot(), "resources", ".json")) {
            Check(path, [&] { CheckResource(path); });
        }
        for (std::string_view extension : AssetDatabase::kSoundExtensions) {
            // A string_view need not end in a null, so the extension is copied to get a C string;
            // the copy only has to last for this call.
            for (const std::string& path : FilesUnder(assets_.contentRoot(), "resources", std::string(extension).c_str())) {
                Check(path, [&] { assets_.LoadAudioClip(path); });
            }
        }
        report.SetLogEach(true);
        return report;
    }

private:
    // Broken files are in the report already; what was logged while loading joins them.
    template <class F>
    void Check(const std::string& path, F&& load) {
        // The capture must exist before load runs, or errors logged by the load would be missed.
        // Exceptions other than DataError are not caught and end the validation.
        LogCapture capture;
        try {
            load();
        } catch (const DataError&) {
        }
        for (const std::string& message : capture.Messages(LogLevel::Error)) {
            assets_.report().Add({path + ".json", "", "", message});
        }
    }

    // The file's JSON, or nothing with the problem reported.
    std::optional<nlohmann::json> ReadOrReport(const std::string& path) {
        try {
            return JsonFile::Read(assets_.contentRoot() / (path + ".json"));
        } catch (const DataError& e) {
            assets_.report().Add({path + ".json", "", "", e.what()});
            return std::nullopt;
        }
    }

    void CheckScene(const std::string& path) {
        std::optional<nlohmann::json> document = ReadOrReport(path);
        if (!document) return;
        Scene scratch(path, -1);
        scratch.SetBuilding(true);
        SceneLoader::CheckJson(scratch, *document, path, assets_.report());
        // The scratch scene is local to this call, so its objects are destroyed while it still
        // exists.
        for (GameObject* root : scratch.GetRootGameObjects()) app_.DestroyImmediately(*root);
    }

    void CheckResource(const std::string& path) {
        std::optional<nlohmann::json> document = ReadOrReport(path);
        if (!document) return;
        // Resources mix two kinds of file: a top-level "class" key marks a data asset, and
        // anything else, even JSON that is not an object, goes to the prefab loader.
        if (document->is_object() && document->contains("class")) {
            assets_.LoadAsset(path);
        } else {
            assets_.LoadPrefab(path);
        }
    }

    Application& app_;
    AssetDatabase& assets_;
};

}  // namespace

DataReport ContentValidator::Validate(Application& app) { return Validation(app).Run(); }

}  // namespace engine
