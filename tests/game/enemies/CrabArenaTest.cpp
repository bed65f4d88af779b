/*
 * Loads the arena scene into a fresh fixture for each test, lets it run two frames, and then warps
 * the hero's agent to provoke the enemies. The enemies act by themselves; a test only steps frames
 * and reads states, positions, hit points and combat flags in between. Errors left in the log when
 * a test ends become failures in TearDown.
 */
#include <gtest/gtest.h>

#include "engine/assets/SceneLoader.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "game/enemies/ArmoredCrabStaticCharacter.h"
#include "game/enemies/CrabCharacter.h"
#include "game/enemies/IdleState.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

// The shipped hero and crabs in the shipped crab arena: two crabs behind a wall, an armoured crab and a static
// one farther off.
class CrabArenaTest : public SceneFixture {
protected:
    CrabArenaTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content") {
        engine::Time::SetFixedDeltaTime(kFrame);
        LoadScene(3, "CrabArena", [](engine::Scene& scene) { engine::SceneLoader::BuildFromFile(scene, "scenes/test/CrabArena"); });
        StepFrames(2);
        hero = engine::FindObjectOfType<PlayerCharacter>();
        hero->attackManager->Disarmed = true;  // the hero does not fight back here
    }

    void TearDown() override {
        for (const std::string& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << "logged: " << line;
    }

    // The name has to be that of an object in the loaded scene that carries a CrabCharacter,
    // because both lookups are dereferenced directly.
    static CrabCharacter& Crab(const char* name) { return *engine::GameObject::Find(name)->GetComponent<CrabCharacter>(); }

    PlayerCharacter* hero = nullptr;
};

TEST_F(CrabArenaTest, TheCrabBehindTheWallChasesRoundItPinchesTheHeroAndPullsItsNeighbourIn) {
    ASSERT_NE(hero, nullptr);
    CrabCharacter& crab = Crab("CrabBehindWall");
    CrabCharacter& neighbour = Crab("CrabNeighbour");
    StepSeconds(0.5f);
    EXPECT_FALSE(crab.IsPlayerVisible()) << "the wall is in the way";
    EXPECT_NE(dynamic_cast<IdleState*>(crab.StateMachine.GetCurrentState()), nullptr);

    // Read before the warp, so the damage is measured as a difference and does not depend on the
    // hero's authored maximum.
    const float full = hero->hitPoints.currentValue();
    hero->Agent()->Warp(engine::Vector3(10, 0, 3));
    float firstHit = -1;
    // Stops on the first frame that costs hit points, so firstHit is the loss of that one frame.
    // If nothing lands within the 480 frames it stays at -1 and the comparison with 8 fails.
    for (int frame = 0; frame < 60 * 8 && firstHit < 0; ++frame) {
        StepFrames(1);
        if (hero->hitPoints.currentValue() < full) firstHit = full - hero->hitPoints.currentValue();
    }
    EXPECT_FLOAT_EQ(firstHit, 8) << "one pinch at the clip's hit frame";
    EXPECT_TRUE(neighbour.InCombat()) << "aggro spread to the crab next to it";
}

TEST_F(CrabArenaTest, TheStaticCrabNeverLeavesItsSpot) {
    auto& still = *engine::GameObject::Find("StaticCrab")->GetComponent<ArmoredCrabStaticCharacter>();
    // Taken before the hero arrives, so the drift measured at the end covers the whole three
    // seconds.
    const engine::Vector3 spot = still.transform().position();
    hero->Agent()->Warp(spot + engine::Vector3(0, 0, 1.5f));
    StepSeconds(3);
    EXPECT_LT(engine::Vector3::Distance(still.transform().position(), spot), 0.05f);
    EXPECT_TRUE(still.InCombat());
}

}  // namespace
}  // namespace gloam::testing
