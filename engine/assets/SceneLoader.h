#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Application;
class DataReport;
class Scene;

// Scenes from the content folder. content/scenes/index.json lists the scene files in build order (0 boot,
// 1 main menu for MOBILE, 2 main menu for PC, levels after):
//
//   {"scenes": ["Boot", "MainMenuMobile", "MainMenuPC", "levels/Act1Level1"]}
//
// An entry is a path under scenes/ without ".json"; the scene's name is its last part. A scene file is
// {"objects": [object nodes]} (the node format is in HierarchyBuilder.h). Every object of a scene file, and
// of the prefab instances in it, gets a stable id in the IdRegistry. Problems go to the asset database's
// report, and a load goes on with the rest of the file.
class SceneLoader {
public:
    // Registers every listed scene with the application's scene manager; returns how many.
    static int RegisterContentScenes(Application& app);
    // Build index and content path ("scenes/Boot") of each usable entry of the index.
    static std::vector<std::pair<int, std::string>> ReadIndex(const std::filesystem::path& contentRoot,
                                                              DataReport& report);
    // Builds content/<path>.json into a scene that is building (what the registered builders do).
    static void BuildFromFile(Scene& scene, const std::string& path);
    // `path` names the document in problems and stable ids.
    static void BuildFromJson(Scene& scene, const nlohmann::json& document, const std::string& path);
    // As BuildFromJson, without stable ids and with problems going to `report` (validation).
    static void CheckJson(Scene& scene, const nlohmann::json& document, const std::string& path, DataReport& report);

private:
    static void Build(Scene& scene, const nlohmann::json& document, const std::string& path, DataReport& report,
                      bool registerIds);
};

}  // namespace engine
