/*
 * Loads a level from JSON with the shipped chest and spawner prefabs, walks the hero up to chests
 * or kills listed enemies, and checks the drops, the keys paid, the animation and the saved state.
 * Load can be called again to stand for a reload; it renews `hero` and `recorder`, and pointers
 * taken from the earlier scene are then dead. Chests and pickups are therefore looked up in the
 * scene whenever they are needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/ObjectQueries.h"
#include "engine/physics/Collider.h"
#include "engine/save/SaveTraits.h"
#include "game/hero/PlayerCharacter.h"
#include "game/levels/ChestHelper.h"
#include "game/levels/SceneState.h"
#include "game/persistence/SceneSaveData.h"
#include "game/progression/PlayerState.h"
#include "game/progression/RewardOrb.h"
#include "game/world/Chest.h"
#include "game/world/CollectableMagnet.h"
#include "game/world/OrbSpawnerSpecificEnemies.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/SceneFixture.h"

namespace {

using namespace gloam;
using engine::Vector3;

// A Character with nothing hooked to its animation events, so it can be killed without an animated
// model.
class Foe final : public Character {
public:
    void HookToAnimationEvents() override {}
};

// A level with the shipped chests (one free at z 5, one priced in coins at z 15 whose price the scene sets to 2
// keys), the pickup templates, and the hero walked about by position.
class TreasureTest : public gloam::testing::SceneFixture {
protected:
    // GLOAM_SOURCE_DIR has to be a string literal, because it is joined to "/content" at compile
    // time. The prefab paths in the scene are relative to that folder.
    TreasureTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content") {}

    // The extra text is pasted right behind the last object of the array, so it has to begin with
    // a comma and must not close the array itself.
    void Load(const std::string& extra = "") {
        LoadJsonScene(3, "TreasureLevel", R"({"objects": [
            {"id": 1, "name": "Events", "components": [{"class": "EventManager"}]},
            {"id": 2, "name": "PlayerState", "components": [{"class": "PlayerState"}]},
            {"id": 3, "name": "Pool", "components": [{"class": "ObjectPooler", "collectableItems": [
                {"type": "Coin", "prefab": "prefabs/pickups/Coin"}, {"type": "Hp", "prefab": "prefabs/pickups/Heart"},
                {"type": "Energy", "prefab": "prefabs/pickups/Energy"}]}]},
            {"id": 4, "name": "SceneState", "components": [{"class": "SceneState"}]},
            {"id": 6, "name": "Hero", "tag": "Player", "transform": {"localPosition": [0, 0, -10]}, "components": [
                {"class": "PlayerCharacter", "hitPoints": {"baseValue": 100}},
                {"class": "SphereCollider", "isTrigger": true, "radius": 0.3}]},
            {"id": 10, "prefab": "prefabs/world/Chest", "name": "FreeChest", "transform": {"localPosition": [0, 0, 5]}},
            {"id": 20, "prefab": "prefabs/world/PricedChest", "name": "KeyChest",
             "transform": {"localPosition": [0, 0, 15]},
             "components": [{"class": "PurchaseRegion", "currencyType": "KEYS", "price": 2}]})" +
                          extra + "]}");
        // A new recorder for each load starts at zero, so a test that loads twice counts just the
        // events of the second scene.
        recorder = std::make_unique<gloam::testing::EventRecorder>();
        hero = engine::FindObjectOfType<PlayerCharacter>();
        // Chests draw their orb in the first frame, so tests can rely on the draw once Load
        // returns.
        StepFrames(2);
    }

    // Returns null when the scene has no chest of that name.
    Chest* ChestNamed(const std::string& name) {
        for (Chest* chest : engine::FindObjectsOfType<Chest>()) {
            if (chest->name() == name) return chest;
        }
        return nullptr;
    }

    void Walk(Vector3 to) {
        hero->transform().SetPosition(to);
        StepFrames(2);
    }

    std::vector<CollectableMagnet*> Pickups() { return engine::FindObjectsOfType<CollectableMagnet>(); }

    // Tells whether the chest is shaking at this moment, as 1 or 0; it does not add up past
    // shakes. Tests wait half a second between two looks so that an earlier rattle has died down.
    int ShakesOf(Chest& chest) {
        return chest.chestAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shaking") ? 1 : 0;
    }

    std::unique_ptr<gloam::testing::EventRecorder> recorder;
    PlayerCharacter* hero = nullptr;
};

TEST_F(TreasureTest, AFreeChestOpensOnceAndThrowsItsDropsBehindItWithTheirCollidersOffInFlight) {
    Load();
    Chest* chest = ChestNamed("FreeChest");
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->prerolledOrbDrop) << "the orb is drawn at the first frame";
    Walk({0, 0, 5});
    EXPECT_EQ(recorder->Count("OnChestOpened"), 1);
    EXPECT_TRUE(chest->collected);
    EXPECT_FALSE(chest->isInteractable());
    std::vector<CollectableMagnet*> flying = Pickups();
    ASSERT_GE(flying.size(), 1u);
    ASSERT_LE(flying.size(), 3u);
    for (CollectableMagnet* pickup : flying) {
        EXPECT_FALSE(pickup->GetComponent<engine::Collider>()->enabled()) << "no magnet pulls a pickup mid-flight";
    }
    EXPECT_EQ(engine::FindObjectsOfType<RewardOrb>().size(), 1u) << "the drawn orb flies out too";

    // By now the flight is over, so colliders are on again and positions are final.
    StepSeconds(0.9f);
    for (CollectableMagnet* pickup : Pickups()) {
        EXPECT_TRUE(pickup->GetComponent<engine::Collider>()->enabled());
        // The chest stands at z 5, so this is the way flown from it. Height is left out of the
        // distance, which is measured along the ground.
        Vector3 flown = pickup->transform().position() - Vector3{0, 0, 5};
        float distance = std::sqrt(flown.x * flown.x + flown.z * flown.z);
        EXPECT_GE(distance, 2.9f);
        EXPECT_LE(distance, 5.1f);
        // The angle is measured from the -z direction: a pickup thrown to (0, 0, -4) gives 0
        // degrees and one at (4, 0, 0) would give 90. The factor turns radians into degrees.
        float angle = std::atan2(flown.x, -flown.z) * 57.29578f;
        EXPECT_LE(std::abs(angle), 60.5f) << "within 60 degrees of the chest's back";
    }
    // The hero is still standing in the region, so it has to leave before it can enter a second
    // time.
    Walk({0, 0, -10});
    Walk({0, 0, 5});
    EXPECT_EQ(recorder->Count("OnChestOpened"), 1) << "an open chest stays open";
}

TEST_F(TreasureTest, AChestPricedInKeysRattlesUntilTheHeroCanPayAndTakesNothingBefore) {
    Load();
    Chest* chest = ChestNamed("KeyChest");
    ASSERT_NE(chest, nullptr);
    // One key against a price of two, so the first visit has to be refused.
    PlayerState::Instance()->Keys.Add(1);
    StepFrames(1);
    Walk({0, 0, 15});
    EXPECT_EQ(recorder->Count("OnChestOpened"), 0) << "too few keys: refused";
    EXPECT_EQ(PlayerState::Instance()->Keys.amount, 1) << "and nothing paid";
    EXPECT_EQ(ShakesOf(*chest), 1) << "it rattles at the hero";
    Walk({0, 0, -10});
    StepSeconds(0.5f);
    EXPECT_EQ(ShakesOf(*chest), 0);

    // The hero is away at z -10 now, so this rattle comes from the second key alone and not from
    // walking up.
    PlayerState::Instance()->Keys.Add(1);
    StepFrames(2);
    EXPECT_EQ(ShakesOf(*chest), 1) << "one rattle when the hero first can pay";
    StepSeconds(0.5f);
    // The keys go from 2 to 3 and back to 2. Both amounts cover the price, so the chest may not
    // take either change for the first time it can be paid.
    PlayerState::Instance()->Keys.Add(1);
    PlayerState::Instance()->Keys.Remove(1);
    StepFrames(2);
    EXPECT_EQ(ShakesOf(*chest), 0) << "only the first time";

    Walk({0, 0, 15});
    EXPECT_EQ(recorder->Count("OnChestOpened"), 1);
    EXPECT_EQ(PlayerState::Instance()->Keys.amount, 0) << "both keys spent";
}

TEST_F(TreasureTest, AChestOpenedBeforeACheckpointStaysOpenAfterTheReloadAndARecordOfAMissingChestIsSkipped) {
    Load();
    Walk({0, 0, 5});
    SceneSaveData saved = SceneSaveData::FromScene(hero, SceneState::Instance().Get(), nullptr);
    ASSERT_EQ(saved.chestHelpers.size(), 2u);
    // A record naming a chest this scene does not have, as an edited or older save may.
    ChestHelper missing;
    missing.chest.id = 987654;
    missing.collected = true;
    // The unknown record goes to the front, so a restore that gave up on it would not reach the
    // real ones. It also moves the free chest's record from index 0 to 1, which the orb check
    // below relies on.
    saved.chestHelpers.insert(saved.chestHelpers.begin(), missing);
    // Going through JSON and back checks what is stored as well as what is held in memory.
    nlohmann::json stored = engine::SaveTraits<SceneSaveData>::ToJson(saved);

    Load();
    // The chest has to be closed in the fresh scene, or its open state further down would not
    // prove that Restore did it.
    ASSERT_FALSE(ChestNamed("FreeChest")->collected);
    SceneState::Instance()->Restore(engine::SaveTraits<SceneSaveData>::FromJson(stored));
    StepFrames(1);
    Chest* chest = ChestNamed("FreeChest");
    EXPECT_TRUE(chest->collected);
    EXPECT_FALSE(chest->isInteractable());
    EXPECT_FALSE(ChestNamed("KeyChest")->collected);
    EXPECT_EQ(chest->prerolledOrbDrop.Get(), saved.chestHelpers[1].prerroledOrbDrop.Get()) << "its saved orb is back";
    Walk({0, 0, 5});
    // The hero stands where a closed chest would open, so silence here shows that the restored
    // state holds against a real entry.
    EXPECT_EQ(recorder->Count("OnChestOpened"), 0) << "nothing drops from a restored chest";
    EXPECT_TRUE(Pickups().empty());
}

TEST_F(TreasureTest, AKillSpawnerPlacesItsOrbWhenTheLastListedEnemyDiesEvenWithoutAFixedOrb) {
    Load(R"(,
        {"id": 30, "name": "FoeA", "transform": {"localPosition": [5, 0, 0]}},
        {"id": 31, "name": "FoeB", "transform": {"localPosition": [6, 0, 0]}},
        {"id": 32, "name": "FoeC", "transform": {"localPosition": [7, 0, 0]}},
        {"id": 40, "prefab": "prefabs/world/OrbSpawnerSpecificEnemies", "name": "KillSpawner",
         "transform": {"localPosition": [-4, 0, 0]}})");
    auto* spawner = engine::FindObjectOfType<OrbSpawnerSpecificEnemies>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_FALSE(spawner->predeterminedOrb) << "the shipped spawner draws from its table alone";
    // A Ref reads as null once its object is destroyed, whereas a plain pointer could not be
    // tested after the spawner removes itself.
    engine::Ref<engine::GameObject> spawnerObject(&spawner->gameObject());
    std::vector<Foe*> foes;
    for (const char* name : {"FoeA", "FoeB", "FoeC"}) {
        // Foe exists in this test alone, so the scene holds bare objects and the component is
        // added in code. The spawner's list is filled at the same time, before a foe dies.
        auto& foe = engine::GameObject::Find(name)->AddComponent<Foe>();
        foe.hitPoints = PointsWithUIStat("HitPoints", 5);
        spawner->enemiesToClear.emplace_back(foe);
        foes.push_back(&foe);
    }
    StepFrames(1);
    for (int i = 0; i < 3; ++i) {
        // Checked ahead of each kill, so the last round proves that two deaths out of three place
        // nothing.
        EXPECT_TRUE(engine::FindObjectsOfType<RewardOrb>().empty()) << "not before the last death";
        foes[static_cast<std::size_t>(i)]->Kill();
        StepFrames(1);
    }
    std::vector<RewardOrb*> orbs = engine::FindObjectsOfType<RewardOrb>();
    ASSERT_EQ(orbs.size(), 1u);
    // The orb appears at the spawner's own place, not where the last foe stood at x 7.
    EXPECT_EQ(orbs[0]->transform().position(), Vector3(-4, 0, 0));
    EXPECT_EQ(spawnerObject.Get(), nullptr) << "the spawner is gone";
}

}  // namespace
