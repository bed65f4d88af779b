/*
 * Runs the hero prefab's real character among the enemies placed in an authored arena scene,
 * checking that scene data and code fit together. The constructor loads the scene, steps two
 * frames and only then looks up the hero, so tests start with running machines. Enemies are found
 * by their object names, and the hero is warped about by its agent instead of being steered. An
 * error logged during a test fails it at teardown, even if its own checks passed.
 */
#include <gtest/gtest.h>

#include "engine/assets/SceneLoader.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/enemies/ChameleonCharacter.h"
#include "game/enemies/ChameleonTeleportLocator.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/PatrolState.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/TargetingModulePlayerGamepad.h"
#include "tests/game/enemies/RosterSupport.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

// The shipped hero among one of each new enemy in the shipped roster arena, far enough apart that each fights alone.
class RosterArenaTest : public SceneFixture {
protected:
    RosterArenaTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content") {
        LoadScene(3, "RosterArena", [](engine::Scene& scene) { engine::SceneLoader::BuildFromFile(scene, "scenes/test/RosterArena"); });
        StepFrames(2);
        hero = engine::FindObjectOfType<PlayerCharacter>();
        // The hero's own attacks stay out of it, so what happens between it and an enemy comes
        // from the enemy.
        hero->attackManager->Disarmed = true;
    }

    void TearDown() override {
        for (const std::string& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << "logged: " << line;
    }

    // The name must belong to an object in the scene that carries an EnemyCharacter, as both
    // results are dereferenced directly.
    static EnemyCharacter& Enemy(const char* name) { return *engine::GameObject::Find(name)->GetComponent<EnemyCharacter>(); }

    PlayerCharacter* hero = nullptr;
};

TEST_F(RosterArenaTest, EveryEnemyBuildsItsMachineFromTheAuthoredRoutesAndPoints) {
    ASSERT_NE(hero, nullptr);
    for (EnemyCharacter* enemy : engine::FindObjectsOfType<EnemyCharacter>()) {
        SCOPED_TRACE(enemy->gameObject().name);
        EXPECT_FALSE(enemy->MachineBroken());
        EXPECT_FALSE(enemy->StateMachine.IsPaused);
        EXPECT_NE(enemy->StateMachine.GetCurrentState(), nullptr);
    }
    for (const char* patroller : {"FishRat", "Mask"}) {
        // CurrentAs gives null for any other state, so this also shows that the patroller has not
        // left its route for the hero in the first two frames.
        auto* patrol = Enemy(patroller).CurrentAs<PatrolState>();
        ASSERT_NE(patrol, nullptr) << patroller;
        EXPECT_EQ(patrol->Positions().size(), 2u) << patroller;
    }
    // The cast is unchecked and relies on the object of this name being a ChameleonCharacter.
    auto& chameleon = static_cast<ChameleonCharacter&>(Enemy("Chameleon"));
    EXPECT_EQ(chameleon.currentLocator.Get(), engine::GameObject::Find("ChameleonPointA")->GetComponent<ChameleonTeleportLocator>());
}

// The hero walks up to each enemy in turn: each one engages it and hurts it.
TEST_F(RosterArenaTest, EachEnemyEngagesTheHeroThatComesNear) {
    struct Visit {
        const char* enemy;
        engine::Vector3 standAt;
    };
    const Visit visits[] = {{"PirateRat", {-20, 0, -17}}, {"FishRat", {20, 0, -14}},     {"GrannyRat", {-20, 0, 17}},
                            {"GrandpaRat", {20, 0, 16}},  {"Mask", {0, 0, -21}},         {"Chameleon", {19, 0, 0}},
                            {"RangedEnemy", {-20, 0, 0}}, {"SpittingFish", {0, 0, 20}}};
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.enemy);
        // Refilled before each visit, so that damage does not add up over eight enemies and kill
        // the hero, and any drop below full belongs to this visit.
        hero->hitPoints.SetCurrentValue(hero->hitPoints.maxValue());
        hero->Agent()->Warp(visit.standAt);
        const float full = hero->hitPoints.currentValue();
        for (int frame = 0; frame < 60 * 10 && hero->hitPoints.currentValue() == full; ++frame) StepFrames(1);
        EXPECT_TRUE(Enemy(visit.enemy).InCombat());
        EXPECT_LT(hero->hitPoints.currentValue(), full);
        // The centre is at least 19 from every stand point. The pause there gives the last enemy
        // time to lose the hero before the next visit begins.
        hero->Agent()->Warp(engine::Vector3::zero());
        StepSeconds(3);
    }
}

// The hero's targeting aims at an enemy's middle by the enemy's height, and the fish's height is its view from high
// over the water: its body spans its leap, so the aim meets it from near and far and the hero can focus it.
TEST_F(RosterArenaTest, TheHerosAimAtTheSpittingFishMeetsItsBody) {
    EnemyCharacter& fish = Enemy("SpittingFish");
    const auto* aim = hero->gameObject().GetComponentInChildren<TargetingModulePlayerGamepad>();
    ASSERT_NE(aim, nullptr);
    for (float away : {2.5f, 6.0f, 9.0f}) {
        SCOPED_TRACE(away);
        hero->Agent()->Warp(fish.transform().position() - engine::Vector3(0, 0, away));
        StepFrames(1);
        const engine::Vector3 from = hero->transform().position();
        // The cast starts above the hero's feet at the height of its fire point, while the
        // direction below runs from the middle of the hero to the middle of the fish. The path is
        // therefore parallel to the line between the middles, shifted by the difference in height.
        const engine::Vector3 start(from.x, hero->FirePosition()->position().y, from.z);
        const engine::Vector3 to = fish.transform().position();
        const engine::Vector3 direction(to.x - from.x, to.y + fish.AgentHeight() / 2 - (from.y + hero->AgentHeight() / 2),
                                        to.z - from.z);
        engine::RaycastHit hit;
        // A miss must end the test here, because the hit is read next. The direction is
        // normalised, so 20 is the reach in world units, well past the farthest stand at 9.
        ASSERT_TRUE(engine::Physics::SphereCast(start, aim->lineOfSightThickness, direction.normalized(), hit, 20.0f,
                                                aim->lineOfSightLayerMask));
        // The first thing struck has to be the fish's own object; a collider on another object in
        // the way, or on a child of the fish, would fail.
        EXPECT_EQ(&hit.collider->gameObject(), &fish.gameObject());
    }
}

}  // namespace
}  // namespace gloam::testing
