/*
 * Checks how the hero's root motion moves it across the mesh: tiny steps are ignored, larger ones
 * are applied, and a roll travels only while the agent is enabled. The first test plays a
 * generated one-state clip with a known speed, the second uses the fixture's own roll. Both
 * measure progress along z.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/hero/HeroFixture.h"

namespace gloam::testing {
namespace {

// One looping clip that carries `perSecond` units of forward root motion.
std::shared_ptr<const engine::AnimatorController> Stepping(float perSecond) {
    const std::string document = R"({"clips": [{"name": "Step", "length": 1, "loop": true, "rootMotion": [0, 0, )" +
                                 std::to_string(perSecond) + R"(]}],
        "layers": [{"name": "Base Layer", "states": [{"name": "Step", "clip": "Step"}]}]})";
    return engine::AnimatorControllerLoader::Parse(nlohmann::json::parse(document), "Step.json", "Step");
}

class RootMotionTest : public HeroFixture {
protected:
    RootMotionTest() { SetGameplayType(GameplayType::PC); }
    PlayerCharacter& hero = MakeHero();
};

TEST_F(RootMotionTest, StepsAboveAHundredthMoveTheAgentAndSmallerOnesAreDropped) {
    struct Case {
        float perFrame;
        float expectedPerFrame;
    };
    for (const Case c : {Case{0.005f, 0.0f}, Case{0.02f, 0.02f}}) {
        SCOPED_TRACE(c.perFrame);
        // Back to the origin, so that each case measures only its own distance.
        hero.agent->Warp({0, 0, 0});
        // The clip states its motion per second, so the wanted step is divided by the frame time.
        // Ten frames of 0.02 give 0.2, while ten of 0.005 give 0 and do not add up to 0.05.
        hero.animator->SetRuntimeAnimatorController(Stepping(c.perFrame / kFrame));
        StepFrames(10);
        EXPECT_NEAR(hero.transform().position().z, 10 * c.expectedPerFrame, 1e-3f);
    }
}

TEST_F(RootMotionTest, TheRollCarriesTheHeroAlongTheMeshButNotWhileTheAgentIsOff) {
    StepFrames(2);
    roll->SetupRoll();
    roll->TriggerRoll(true);
    StepSeconds(0.7f);
    const float rolled = hero.transform().position().z;
    EXPECT_GT(rolled, 3.5f);
    EXPECT_LT(rolled, 5.0f);

    StepSeconds(3.1f);
    hero.agent->SetEnabled(false);
    roll->SetupRoll();
    roll->TriggerRoll(false);
    StepSeconds(0.7f);
    // Equality with the earlier reading shows two things: the first roll had ended when it was
    // read, and the second moved nothing.
    EXPECT_FLOAT_EQ(hero.transform().position().z, rolled);
}

}  // namespace
}  // namespace gloam::testing
