#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ObjectQueries.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "game/combat/Character.h"
#include "game/enemies/CrabCharacter.h"
#include "game/levels/WaveSpawn.h"
#include "tests/game/persistence/ContentLevelFixture.h"

namespace {

constexpr int kDemoLevel1 = 3;

// Every object the content lets a player see brings its own shape and colour, so one a spawner or a wave
// brings in, or one a test arena places bare, is drawn as the demo levels draw it.
class ShippedLooksTest : public gloam::testing::ContentLevelFixture {
protected:
    // A mesh renderer with a material, on an object with a mesh that has triangles.
    static bool Drawn(const engine::GameObject& object, bool mustBeActive) {
        for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(!mustBeActive)) {
            auto* filter = renderer->GetComponent<engine::MeshFilter>();
            bool shaped = filter != nullptr && filter->sharedMesh != nullptr && !filter->sharedMesh->triangles().empty();
            if (shaped && renderer->sharedMaterial() != nullptr) return true;
        }
        return false;
    }
};

TEST_F(ShippedLooksTest, EveryPrefabOfAThingInTheWorldIsDrawn) {
    // Helpers, markers and interfaces that show no body of their own.
    const std::set<std::string> unseen = {"prefabs/CameraRig", "prefabs/ChameleonTeleportLocator",
                                          "prefabs/FloatingText", "prefabs/TouchJoystick", "prefabs/WaveSpawner"};
    const std::filesystem::path root = GLOAM_SOURCE_DIR "/content";
    int fighters = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "prefabs")) {
        if (entry.path().extension() != ".json") continue;
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        if (unseen.contains(path) || path.starts_with("prefabs/ui/")) continue;
        engine::GameObject& prefab = app().GetService<engine::AssetDatabase>().LoadPrefab(path);
        EXPECT_TRUE(Drawn(prefab, false)) << path << " has no mesh renderer with a mesh and a material";
        if (prefab.GetComponent<gloam::Character>() != nullptr) ++fighters;
    }
    EXPECT_GE(fighters, 15) << "the hero and every enemy of the roster";
}

TEST_F(ShippedLooksTest, TheCrabsOfTheFirstDemoLevelsWaveAreDrawn) {
    StartAt(kDemoLevel1);
    StepFrames(2);
    std::vector<gloam::CrabCharacter*> placed = engine::FindObjectsOfType<gloam::CrabCharacter>();
    auto* waves = Named("Waves1")->GetComponent<gloam::WaveSpawn>();
    Hero().GetComponent<engine::NavMeshAgent>()->Warp(Named("Waves1")->transform().position());
    StepSeconds(2.0f);
    ASSERT_GT(waves->TotalEnemiesSpawnedCount(), 0);

    int spawned = 0;
    for (gloam::CrabCharacter* crab : engine::FindObjectsOfType<gloam::CrabCharacter>()) {
        if (std::find(placed.begin(), placed.end(), crab) != placed.end()) continue;
        ++spawned;
        EXPECT_TRUE(Drawn(crab->gameObject(), true)) << crab->gameObject().DebugName();
    }
    EXPECT_GT(spawned, 0);
}

}  // namespace
