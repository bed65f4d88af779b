/*
 * Exercises single movement states on a bare test enemy whose machine holds little beyond the
 * state under test. States are made in the callback handed to MakeTestEnemy, because they need the
 * enemy itself, and pointers captured from outside let the test read their destination and
 * completion afterwards. Some tests step frames and watch the walk, while others set a state
 * directly and inspect what its entry computed. The shared constructor has already built the mesh
 * and placed a hero ahead at z 10 when a test body starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MoveIntoSupportRangeState.h"
#include "game/enemies/MoveLateralState.h"
#include "game/enemies/MoveToPositionState.h"
#include "game/enemies/MoveToSeeState.h"
#include "game/enemies/MoveTowardsState.h"
#include "game/enemies/PatrolState.h"
#include "game/enemies/ReturnToSpawnState.h"
#include "tests/game/enemies/TestEnemy.h"

namespace gloam::testing {
namespace {

class MovementStatesTest : public EnemyFixture {
protected:
    MovementStatesTest() {
        BuildNavMesh();
        MakeHero(Vector3(0, 0, 10));
    }

    engine::Ref<engine::Transform> Point(Vector3 position) {
        engine::GameObject& object = Create("Point");
        object.transform().SetPosition(position);
        return &object.transform();
    }
};

// From (1, -3) on the plane the points lie about 8.6, 1.4 and 7.1 away, so the patrol begins at
// index 1.
TEST_F(MovementStatesTest, APatrolStartsAtTheNearestPointWaitsAndGoesRoundInOrder) {
    std::vector<engine::Ref<engine::Transform>> points = {Point({-6, 0, -8}), Point({0, 0, -2}), Point({6, 0, -8})};
    PatrolState* patrol = nullptr;
    TestEnemy& enemy = MakeTestEnemy(Vector3(1, 0, -3), [&](TestEnemy& e) {
        patrol = &e.StateMachine.Make<PatrolState>(e, points, 0.5f);
        e.StateMachine.SetState(*patrol);
    });
    enemy.visibilityRange = 0;
    StepFrames(2);
    EXPECT_EQ(patrol->TargetIndex(), 1) << "the second point is nearest";
    std::vector<int> visited;
    for (int frame = 0; frame < 60 * 20 && visited.size() < 4; ++frame) {
        StepFrames(1);
        for (std::size_t i = 0; i < 3; ++i) {
            // A visit counts within 0.7 of a point. Comparing with the last entry keeps the frames
            // spent waiting there from being recorded again, so the list shows the order of
            // arrivals, including the wrap from 2 to 0.
            if (Planar(enemy.transform().position(), patrol->Positions()[i]) < 0.7f &&
                (visited.empty() || visited.back() != static_cast<int>(i))) {
                visited.push_back(static_cast<int>(i));
            }
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(MovementStatesTest, APatrolWithFewerThanTwoPointsOnTheMeshRaisesItsErrorAndLeavesNoStateCurrent) {
    // The second point is 30 up and 50 out, off the mesh, which leaves one usable point where two
    // are needed.
    std::vector<engine::Ref<engine::Transform>> points = {Point({-6, 0, -6}), Point({0, 30, 50})};
    TestEnemy& enemy = MakeTestEnemy(Vector3::zero(), [&](TestEnemy& e) {
        auto& idle = e.StateMachine.Make<IdleState>(e, false);
        auto& patrol = e.StateMachine.Make<PatrolState>(e, points, 0.5f);
        // Idle is entered first so that the null state checked below proves the failed entry left
        // nothing current, and not merely that no state had been set.
        e.StateMachine.SetState(idle);
        e.StateMachine.SetState(patrol);
    });
    StepFrames(2);
    std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("At least 2 valid patrol positions needed!"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("TestEnemy"), std::string::npos) << errors[0];
    // Emptied so that the last check sees only later errors; a machine that kept retrying the
    // patrol would log again within the five frames.
    log.Clear();
    EXPECT_EQ(enemy.StateMachine.GetCurrentState(), nullptr);
    StepFrames(5);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

TEST_F(MovementStatesTest, DestinationsOffTheMeshAndCompletionRules) {
    MoveToPositionState* offMesh = nullptr;
    MoveTowardsState* instant = nullptr;
    ReturnToSpawnState* home = nullptr;
    TestEnemy& enemy = MakeTestEnemy(Vector3(2, 0, 0), [&](TestEnemy& e) {
        // Nothing else in this test sets Invulnerable, so the flag seen below comes from this
        // state.
        offMesh = &e.StateMachine.Make<MoveToPositionState>(e, Vector3(0, 0, 60), true);
        instant = &e.StateMachine.Make<MoveTowardsState>(e, 0.0f);
        home = &e.StateMachine.Make<ReturnToSpawnState>(e, e.SpawnPoint, 2.0f);
        e.StateMachine.SetState(*offMesh);
    });
    StepFrames(2);
    EXPECT_EQ(offMesh->MoveDestination, enemy.transform().position()) << "more than 1 from the mesh: it stays put";
    // The destination fell back to the enemy's own position, so there is nothing left to walk.
    EXPECT_TRUE(offMesh->Arrived());
    EXPECT_TRUE(enemy.Invulnerable);
    enemy.StateMachine.SetState(*instant);
    EXPECT_FALSE(enemy.Invulnerable) << "cleared on leaving";
    EXPECT_TRUE(instant->MovementDone()) << "a follow time of 0 is done at once";
    EXPECT_FALSE(home->IsAvailable()) << "within 2 of home";
    // The enemy has not left its spawn at x 2, so this puts it 4 from home, past the limit of 2.
    // Availability is asked of the state without entering it.
    enemy.agent->Warp(Vector3(6, 0, 0));
    EXPECT_TRUE(home->IsAvailable());
}

TEST_F(MovementStatesTest, ASidestepWithNoForwardRangeGoesExactlySidewaysEitherWay) {
    MoveLateralState* side = nullptr;
    TestEnemy& enemy = MakeTestEnemy(Vector3(0, 0, 0), [&](TestEnemy& e) {
        // Equal distances of 3 leave only the side to chance. The hero is straight ahead along z,
        // so sideways means along x.
        side = &e.StateMachine.Make<MoveLateralState>(e, 3.0f, 3.0f, 0.0f, 3);
        e.StateMachine.SetState(e.StateMachine.Make<IdleState>(e, false));
    });
    StepFrames(2);
    int left = 0;
    for (int i = 0; i < 40; ++i) {
        // Setting the state again enters it anew and draws a new side. No frame is stepped in
        // between, so the enemy stays at the origin and x can be compared with 3 directly.
        enemy.StateMachine.SetState(*side);
        EXPECT_NEAR(side->MoveDestination.z, 0.0f, 0.1f);
        EXPECT_NEAR(std::abs(side->MoveDestination.x), 3.0f, 0.1f);
        if (side->MoveDestination.x < 0) ++left;
    }
    // A fair draw gives about 20 of 40 to the left, with a standard deviation near 3.2. The
    // accepted 9 to 31 is roughly three and a half deviations either way, wide enough for chance
    // but not for a strong bias.
    EXPECT_GT(left, 8);
    EXPECT_LT(left, 32);
}

TEST_F(MovementStatesTest, FindingAClearViewStepsAheadWhenItMayTryNoPoint) {
    MoveToSeeState* see = nullptr;
    TestEnemy& enemy = MakeTestEnemy(Vector3(0, 0, 0), [&](TestEnemy& e) {
        see = &e.StateMachine.Make<MoveToSeeState>(e, 45.0f, 2.0f, 4.0f, 0);
        e.StateMachine.SetState(*see);
    });
    StepFrames(1);
    // The forward vector has length 1, so the fallback is a point one unit ahead; the tolerance
    // leaves room for the frame already stepped.
    EXPECT_NEAR(Vector3::Distance(see->MoveDestination, enemy.transform().position() + enemy.transform().forward()), 0, 0.3f);
}

TEST_F(MovementStatesTest, ASupportApproachEndsAtOnceWhenItsTargetDies) {
    MoveIntoSupportRangeState* support = nullptr;
    TestEnemy& ally = MakeTestEnemy(Vector3(8, 0, 0), [](TestEnemy& e) { e.StateMachine.SetState(e.StateMachine.Make<IdleState>(e, false)); });
    TestEnemy& enemy = MakeTestEnemy(Vector3(-8, 0, 0), [&](TestEnemy& e) {
        support = &e.StateMachine.Make<MoveIntoSupportRangeState>(e, 3.0f, 0.2f);
        // The target has to be set before the state, since entering without one throws.
        support->SetTarget(&ally);
        e.StateMachine.SetState(*support);
    });
    StepSeconds(0.5f);
    // The two start 16 apart, so half a second is too short to come within 3.
    EXPECT_FALSE(support->MovementDone());
    EXPECT_GT(enemy.transform().position().x, -8.0f) << "it walks toward the ally";
    engine::Object::Destroy(ally.gameObject());
    StepFrames(1);
    EXPECT_TRUE(support->MovementDone());
    try {
        // Setting the current state again runs its exit before its entry, so the entry finds no
        // target and throws. If it did not throw, the next line would record the failure.
        enemy.StateMachine.SetState(*support);  // the target went on the exit
        ADD_FAILURE() << "entered without a target";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid movement target NULL!");
    }
}

}  // namespace
}  // namespace gloam::testing
