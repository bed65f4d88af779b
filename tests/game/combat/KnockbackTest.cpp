/*
 * Checks the knockback of a fighter frame by frame: how far it moves, when the event is raised and
 * who controls the agent meanwhile. PushbackCharacter takes the first step inside the call, and
 * stepped frames take the rest. The fixture's knockback lasts 4 frames from a force of 0.5, so a
 * plain one covers 0.5 + 0.375 + 0.25 + 0.125 = 1.25. In PushbackData the second argument scales
 * the force and the third the number of frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/combat/Pushback.h"
#include "tests/game/combat/FighterFixture.h"
#include "tests/support/EventRecorder.h"

namespace gloam::testing {
namespace {

class KnockbackTest : public FighterFixture {
protected:
    // Members are initialised before this body runs, so the fighter already exists and goes
    // through its first frame here.
    KnockbackTest() { StepFrames(1); }

    float X() const { return fighter.transform().position().x; }
    Pushback& pushback() { return *fighter.GetComponent<Pushback>(); }

    TestFighter& fighter = MakeFighter("Fighter", Vector3(0, 0, 0), 100);
    EventRecorder events;
};

TEST_F(KnockbackTest, StepsFallLinearlyAndTheEventFollowsTheLastOne) {
    EXPECT_FLOAT_EQ(pushback().GetRemainingDistance(), 0);
    pushback().PushbackCharacter(PushbackData(Vector3(1, 0, 0), 1, 1));
    std::vector<float> positions{X()};
    // The first 0.5 of the 1.25 is already behind the fighter, which leaves 0.375 + 0.25 + 0.125.
    EXPECT_FLOAT_EQ(pushback().GetRemainingDistance(), 0.75f);
    EXPECT_FLOAT_EQ(fighter.GetRemainingPushbackDistance(), 0.75f);
    for (int frame = 0; frame < 4; ++frame) {
        // Checked before each step: the fighter reaches 1.25 in the third stepped frame, but the
        // event waits for the fourth, which no longer moves it.
        EXPECT_EQ(events.Count(EventManager::CharacterPushedBack), 0);
        StepFrames(1);
        positions.push_back(X());
    }
    const float expected[] = {0.5f, 0.875f, 1.125f, 1.25f, 1.25f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(positions[static_cast<std::size_t>(i)], expected[i], 1e-4f) << i;
    EXPECT_EQ(events.Count(EventManager::CharacterPushedBack), 1);
    EXPECT_EQ(events.heard.back().param.EventOrigin().Get(), &fighter.gameObject());
    EXPECT_FLOAT_EQ(pushback().GetRemainingDistance(), 0);
    EXPECT_FALSE(fighter.PushbackActive);
}

TEST_F(KnockbackTest, FramesRoundHalvesToEvenAndThePredictionDoesNot) {
    pushback().pushbackFrames = 5;
    PushbackData half(Vector3(0, 0, 1), 1, 0.5f);
    pushback().PushbackCharacter(half);
    EXPECT_FLOAT_EQ(pushback().GetRemainingDistance(), 0.25f);  // 2 frames: 0.5 + 0.25, first step taken
    // 5 frames x 0.5 gives 2.5. The real knockback rounds that to 2, while the prediction divides
    // by 2.5 and so counts three steps: 1, 1 - 1/2.5 = 0.6 and 1 - 2/2.5 = 0.2.
    EXPECT_FLOAT_EQ(Pushback::GetHypoteticDistance(half, 0.5f, 5), 0.5f * (1 + 0.6f + 0.2f));
    EXPECT_FLOAT_EQ(Pushback::GetHypoteticDistance(PushbackData(Vector3(1, 0, 0), 2, 0), 0.5f, 5), 0);
    EXPECT_FLOAT_EQ(Pushback::GetHypoteticDistance(PushbackData(Vector3(1, 0, 0), 1, 1), 0.5f, 4), 1.25f);
}

TEST_F(KnockbackTest, StraightDownRunsItsFramesWithoutMoving) {
    pushback().PushbackCharacter(PushbackData(Vector3(0, -1, 0), 1, 1));
    EXPECT_TRUE(fighter.PushbackActive);
    StepFrames(5);
    EXPECT_FALSE(fighter.PushbackActive);
    EXPECT_EQ(events.Count(EventManager::CharacterPushedBack), 1);
    EXPECT_NEAR(X(), 0, 1e-5f);
}

TEST_F(KnockbackTest, NoFramesRaisesTheEventAtOnce) {
    // 4 frames x 0.1 = 0.4 rounds to 0 frames, so there is not even a first step.
    pushback().PushbackCharacter(PushbackData(Vector3(1, 0, 0), 1, 0.1f));
    EXPECT_EQ(events.Count(EventManager::CharacterPushedBack), 1);
    EXPECT_FALSE(fighter.PushbackActive);
    EXPECT_NEAR(X(), 0, 1e-5f);
    pushback().PushbackCharacter(std::nullopt);
    EXPECT_FALSE(fighter.PushbackActive);
    EXPECT_THROW(pushback().PushbackCharacter(PushbackData(Vector3(1, 0, 0), std::nanf(""), 1)), std::invalid_argument);
}

TEST_F(KnockbackTest, ItIsAnAgentThatDoesNotTurnAndRequestsWaitForTheEnd) {
    EXPECT_FALSE(fighter.agent->enabled());
    EXPECT_TRUE(fighter.obstacle->enabled());
    pushback().PushbackCharacter(PushbackData(Vector3(1, 0, 0), 1, 1));
    EXPECT_TRUE(fighter.agent->enabled());
    EXPECT_FALSE(fighter.obstacle->enabled());
    EXPECT_FALSE(fighter.agent->updateRotation);
    // Asking for the obstacle during a knockback must not switch the agent off at once; the
    // request is kept and carried out when the knockback ends.
    fighter.MakeObstacle(true, false);
    EXPECT_TRUE(fighter.agent->enabled());
    StepFrames(4);
    EXPECT_FALSE(fighter.agent->enabled());
    EXPECT_TRUE(fighter.obstacle->enabled());
    EXPECT_TRUE(fighter.agent->updateRotation);

    // With this off, the end of the knockback leaves updateRotation as the knockback set it, so
    // the agent still does not turn.
    pushback().restoreRotationAndUpAxisOnPushbackEnd = false;
    pushback().PushbackCharacter(PushbackData(Vector3(1, 0, 0), 1, 1));
    StepFrames(4);
    EXPECT_TRUE(fighter.agent->enabled());  // nothing asked for the obstacle this time
    EXPECT_FALSE(fighter.agent->updateRotation);
}

TEST_F(KnockbackTest, OverlappingKnockbacksAddUpAndEndWithTheLast) {
    pushback().PushbackCharacter(PushbackData(Vector3(1, 0, 0), 1, 1));
    StepFrames(2);
    pushback().PushbackCharacter(PushbackData(Vector3(1, 0, 0), 2, 1));
    EXPECT_EQ(pushback().activePushbacks(), 2);
    // The first knockback still has 0.125 to go, and that is not added to the result.
    EXPECT_FLOAT_EQ(pushback().GetRemainingDistance(), 1.5f);  // the second: 2.5 in all, 1 done
    StepFrames(2);
    EXPECT_TRUE(fighter.PushbackActive);  // the first has ended
    // Each knockback raises its own event, but PushbackActive stays set until the last one is
    // over.
    EXPECT_EQ(events.Count(EventManager::CharacterPushedBack), 1);
    StepFrames(2);
    EXPECT_FALSE(fighter.PushbackActive);
    EXPECT_NEAR(X(), 1.25f + 2.5f, 1e-3f);
}

TEST_F(KnockbackTest, DeathAbortsItWithoutTheEvent) {
    fighter.TakeDamage(Hit(10), PushbackData(Vector3(1, 0, 0), 1, 1), 1.0f);
    EXPECT_TRUE(fighter.PushbackActive);
    fighter.Kill();
    StepFrames(5);
    EXPECT_FALSE(fighter.PushbackActive);
    EXPECT_EQ(events.Count(EventManager::CharacterPushedBack), 0);
    // The first step was taken inside TakeDamage, before Kill, so 0.5 remains and nothing is added
    // to it.
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

TEST_F(KnockbackTest, OnlyAcceptedWhenPushbackable) {
    fighter.Pushbackable = false;
    fighter.TakeDamage(Hit(10), PushbackData(Vector3(1, 0, 0), 1, 1), 1.0f);
    EXPECT_FALSE(fighter.PushbackActive);
    EXPECT_FLOAT_EQ(fighter.GetRemainingPushbackDistance(), 0);
}

}  // namespace
}  // namespace gloam::testing
