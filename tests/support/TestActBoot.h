#pragma once

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/SceneLoader.h"
#include "engine/core/SceneManager.h"

namespace gloam::testing {

// The shipped boot scene with the test act after the shipped ones, so the test levels play as an act of their
// own there, while the shipped menus and the autopilot never see it.
inline void RegisterBootWithTestAct(engine::SceneManager& scenes) {
    std::ifstream in(GLOAM_SOURCE_DIR "/content/scenes/Boot.json");
    nlohmann::json boot = nlohmann::json::parse(in);
    for (auto& object : boot["objects"]) {
        if (!object.contains("components")) continue;
        for (auto& component : object["components"]) {
            if (component.value("class", "") == "ActManager") component["actConfigs"].push_back("assets/acts/TestAct");
        }
    }
    scenes.Register(0, "Boot", [boot](engine::Scene& scene) { engine::SceneLoader::BuildFromJson(scene, boot, "scenes/Boot"); });
}

}  // namespace gloam::testing
