/*
 * Checks the shipped prefabs and icons: that things in the world have a mesh and a material, that
 * fighters keep their look when copied, tinted and faded, that kinds can be told apart, and that
 * named icons load. The tests walk content folders or fixed lists of paths, load templates through
 * the AssetDatabase and inspect their renderers. Where behaviour matters, copies or spawned crabs
 * are examined in the first demo level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/core/ObjectQueries.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "game/combat/Character.h"
#include "game/progression/UpgradeData.h"
#include "game/combat/CharacterHitColorChanger.h"
#include "game/combat/CharacterModel.h"
#include "game/combat/Damage.h"
#include "game/combat/DeathFadeMaterialsVFX.h"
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
        // One renderer that meets the demands is enough, so a partly drawn object passes. Callers
        // that look at prefabs pass false for mustBeActive, which takes inactive children in; the
        // crab test passes true because its crabs must be visible at that moment.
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
                                          "prefabs/FloatingText", "prefabs/LevelMusic", "prefabs/TouchJoystick",
                                          "prefabs/effects/LevelEffects", "prefabs/effects/DeathPuff",
                                          "prefabs/effects/StrikeSparks", "prefabs/effects/BlastSparks",
                                          "prefabs/WaveSpawner", "prefabs/world/OrbSpawnerDistanceToPlayer",
                                          "prefabs/world/OrbSpawnerSpecificEnemies"};
    const std::filesystem::path root = GLOAM_SOURCE_DIR "/content";
    int fighters = 0;
    // The folder is walked rather than listed, so a new prefab is checked as soon as it is added;
    // one that shows no body has to be named in unseen, or this test fails.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "prefabs")) {
        if (entry.path().extension() != ".json") continue;
        // This turns a file such as content/prefabs/world/Crate.json into prefabs/world/Crate, the
        // form LoadPrefab takes. generic_string keeps the slashes forward on every platform, so
        // the comparison with unseen does not depend on the system.
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        if (unseen.contains(path) || path.starts_with("prefabs/ui/")) continue;
        engine::GameObject& prefab = app().GetService<engine::AssetDatabase>().LoadPrefab(path);
        EXPECT_TRUE(Drawn(prefab, false)) << path << " has no mesh renderer with a mesh and a material";
        if (prefab.GetComponent<gloam::Character>() != nullptr) ++fighters;
    }
    // Without a lower bound, a walk that found no fighter at all would pass.
    EXPECT_GE(fighters, 15) << "the hero and every enemy of the roster";
}

// The groups a prefab stores are the ones its model would cache, in the copy as in the template: the tint
// reaches the copy's own look with the colours of its material file. Copies wake in a level's scene.
TEST_F(ShippedLooksTest, EveryFightersModelHoldsItsLookWithTheColoursOfItsMaterial) {
    // A new fighter has to be added here by hand. The prefab walk above checks it for a mesh and a
    // material, but not for its stored groups.
    const char* fighters[] = {"prefabs/Hero", "prefabs/Crab", "prefabs/ArmoredCrab", "prefabs/ArmoredCrabStatic",
                              "prefabs/PirateRat", "prefabs/FishRat", "prefabs/GrannyRat", "prefabs/GrandpaRat",
                              "prefabs/RangedEnemy", "prefabs/SpittingFish", "prefabs/TrainingDummy",
                              "prefabs/TrainingDummyArmored", "prefabs/Mummy", "prefabs/Chameleon", "prefabs/Mask"};
    StartAt(kDemoLevel1);
    for (const char* path : fighters) {
        SCOPED_TRACE(path);
        engine::GameObject& copy = engine::Instantiate(app().GetService<engine::AssetDatabase>().LoadPrefab(path));
        EXPECT_NE(copy.GetComponent<gloam::CharacterHitColorChanger>(), nullptr);
        auto* model = copy.GetComponentInChildren<gloam::CharacterModel>();
        ASSERT_NE(model, nullptr);
        // The stored groups are copied by value before CacheRenderers rebuilds the model's own
        // list, or the list would be compared with itself.
        std::vector<gloam::CharacterModel::MaterialRendererGroup> stored = model->materialRendererGroups;
        model->CacheRenderers();
        ASSERT_EQ(stored.size(), model->materialRendererGroups.size());
        ASSERT_EQ(stored.size(), 1u);
        const auto& cached = model->materialRendererGroups.front();
        EXPECT_EQ(stored[0].name, cached.name);
        EXPECT_EQ(stored[0].opaqueMaterial, cached.opaqueMaterial);
        EXPECT_EQ(stored[0].defaultBaseColor, cached.defaultBaseColor);
        EXPECT_EQ(stored[0].defaultEmissionColor, cached.defaultEmissionColor);
        EXPECT_EQ(stored[0].currentBaseColor, cached.defaultBaseColor);
        // One look, or a few for a randomiser to pick from (the mask's heads).
        ASSERT_GE(stored[0].renderers.size(), 1u);
        ASSERT_EQ(stored[0].renderers.size(), cached.renderers.size());
        for (std::size_t i = 0; i < cached.renderers.size(); ++i) {
            // Both sides must name the renderers of this copy. A reference left pointing into the
            // template would differ here, and a tint would then miss the copy.
            EXPECT_EQ(stored[0].renderers[i].Get(), cached.renderers[i].Get()) << "the copy's own look";
        }
        // The hero is never removed, so it must never stay faded; every enemy fades out.
        bool fades = copy.GetComponent<gloam::DeathFadeMaterialsVFX>() != nullptr;
        EXPECT_EQ(fades, std::string(path) != "prefabs/Hero");
        // The material has to match the component: a fighter that fades needs a transparent
        // material, and the hero must have neither.
        EXPECT_EQ(stored[0].transparentMaterial != nullptr, fades);
        engine::Object::Destroy(copy);
    }
}

TEST_F(ShippedLooksTest, TheCrabsOfTheFirstDemoLevelsWaveAreDrawnTintedWhenHitAndFadedWhenDead) {
    StartAt(kDemoLevel1);
    StepFrames(2);
    // The crabs already standing in the level are noted before the wave comes, so that they can be
    // told from those it spawns.
    std::vector<gloam::CrabCharacter*> placed = engine::FindObjectsOfType<gloam::CrabCharacter>();
    auto* waves = Named("Waves1")->GetComponent<gloam::WaveSpawn>();
    // Putting the hero at the wave's position sets the encounter off. Of the 7 s that follow, the
    // banner takes 5, which leaves about 2 s for spawning.
    Hero().GetComponent<engine::NavMeshAgent>()->Warp(Named("Waves1")->transform().position());
    StepSeconds(7.0f);  // the encounter's battle-zone banner holds the level for five seconds first
    ASSERT_GT(waves->TotalEnemiesSpawnedCount(), 0);

    std::vector<gloam::CrabCharacter*> spawned;
    for (gloam::CrabCharacter* crab : engine::FindObjectsOfType<gloam::CrabCharacter>()) {
        if (std::find(placed.begin(), placed.end(), crab) != placed.end()) continue;
        spawned.push_back(crab);
        EXPECT_TRUE(Drawn(crab->gameObject(), true)) << crab->gameObject().DebugName();
    }
    ASSERT_FALSE(spawned.empty());

    // Refs are used because the crab is destroyed during the test: they turn false once their
    // object is gone, where a plain pointer would dangle.
    engine::Ref<gloam::CrabCharacter> crab(spawned.front());
    engine::Ref<engine::MeshRenderer> look(crab->GetComponentInChildren<engine::MeshRenderer>());
    const int base = gloam::CharacterModel::BaseColorId();
    const engine::Color own = look->ShownColor(base);
    crab->TakeDamage(std::make_shared<gloam::Damage>(1.0f), std::nullopt, 1.0f);
    StepSeconds(0.3f);
    // With white at 1.0, green can rise by more than 0.5 only if the crab's own green lies below
    // 0.5; a recoloured crab with more green would fail here although it flashes.
    EXPECT_GT(look->ShownColor(base).g, own.g + 0.5f) << "the crab flashes white";
    StepSeconds(1.5f);
    EXPECT_EQ(look->ShownColor(base), own) << "and turns back";

    crab->Kill();
    StepSeconds(1.5f);
    // The fade and the removal are separate moments: 1.5 s after the kill the crab still exists
    // but is nearly transparent, and at 2.5 s it is gone.
    ASSERT_TRUE(look);
    EXPECT_LT(look->ShownColor(base).a, 0.05f) << "faded out before it is removed";
    StepSeconds(1.0f);
    EXPECT_FALSE(crab);
}

// What a thing is drawn with: each mesh and material of its renderers, wherever they stand.
std::set<std::pair<const void*, const void*>> Silhouette(const engine::GameObject& object) {
    std::set<std::pair<const void*, const void*>> parts;
    for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        auto* filter = renderer->GetComponent<engine::MeshFilter>();
        const void* mesh = filter != nullptr ? filter->sharedMesh.get() : nullptr;
        // Meshes and materials are compared by address, so two prefabs must share the same assets
        // to count as equal. The set also drops repeats and ignores positions: the same pairs in
        // another arrangement give the same silhouette, while a single different material is
        // enough to tell two prefabs apart.
        parts.insert({mesh, renderer->sharedMaterial()});
    }
    return parts;
}

TEST_F(ShippedLooksTest, EachKindOfFighterPickupAndPropHasASilhouetteOfItsOwnAndTheHeroShowsItsSwordAndGun) {
    const char* kinds[] = {"prefabs/Hero", "prefabs/Crab", "prefabs/ArmoredCrab", "prefabs/PirateRat",
                           "prefabs/FishRat", "prefabs/GrannyRat", "prefabs/GrandpaRat", "prefabs/RangedEnemy",
                           "prefabs/SpittingFish", "prefabs/TrainingDummy", "prefabs/TrainingDummyArmored",
                           "prefabs/Mummy", "prefabs/Chameleon", "prefabs/Mask", "prefabs/Gate",
                           "prefabs/pickups/Coin", "prefabs/pickups/Heart", "prefabs/pickups/Energy",
                           "prefabs/pickups/UpgradeOrb", "prefabs/world/Crate", "prefabs/world/Chest"};
    auto& assets = app().GetService<engine::AssetDatabase>();
    std::set<std::set<std::pair<const void*, const void*>>> seen;
    for (const char* path : kinds) {
        const engine::GameObject& prefab = assets.LoadPrefab(path);
        // insert reports false when an equal silhouette is already in the set, so the message
        // names the later of the two prefabs and not the one it resembles.
        EXPECT_TRUE(seen.insert(Silhouette(prefab)).second) << path << " looks like another kind";
    }
    const engine::GameObject& hero = assets.LoadPrefab("prefabs/Hero");
    for (const char* part : {"Attacks/BasicSword/BasicSwordModel", "Attacks/FireSword/FireSwordModel",
                             "Attacks/LifestealSword/LifestealSwordModel", "Attacks/StormSword/StormSwordModel",
                             "Gun"}) {
        const engine::Transform* holder = hero.transform().Find(part);
        ASSERT_NE(holder, nullptr) << part;
        // Inactive parts are taken in here, so a weapon that is switched off in the template still
        // passes if it has a mesh and a material.
        EXPECT_TRUE(Drawn(holder->gameObject(), false)) << part << " is drawn";
    }
}

TEST_F(ShippedLooksTest, TheIconsTheContentNamesArePictures) {
    auto& assets = app().GetService<engine::AssetDatabase>();
    auto sheet = std::dynamic_pointer_cast<engine::SpriteSheet>(assets.LoadAsset("assets/ui/HUDSprites"));
    ASSERT_NE(sheet, nullptr);
    for (const auto& entry : sheet->sprites) {
        ASSERT_NE(entry.picture, nullptr) << entry.name;
        EXPECT_GT(entry.picture->rect.width, 0.0f) << entry.name;
    }
    const std::filesystem::path root = GLOAM_SOURCE_DIR "/content";
    int upgrades = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "assets" / "upgrades")) {
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        auto upgrade = std::dynamic_pointer_cast<gloam::UpgradeData>(assets.LoadAsset(path));
        // Assets that are no upgrade or name no icon are passed over, so the count at the end is
        // needed to show that some icon was checked at all.
        if (upgrade == nullptr || upgrade->iconName.path.empty()) continue;
        ++upgrades;
        auto icon = engine::Resources::Load<engine::Sprite>("UpgradeIcons/" + upgrade->transparentIconName());
        ASSERT_NE(icon, nullptr) << path;
        EXPECT_GT(icon->rect.width, 0.0f) << path;
    }
    EXPECT_GT(upgrades, 0);
}

}  // namespace
