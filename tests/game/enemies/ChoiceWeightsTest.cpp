/*
 * Checks that tuning percentages turn into the expected odds in enemy state machines. The first
 * test feeds percentage lists straight to DrawShares; the others spawn real enemy kinds, take a
 * state from their machine and compare the targets and shares of its choice with a table or a
 * computed pair. Tuning is written before the first frame is stepped, and each enemy is destroyed
 * before the next is made, so cases don't meet in the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/enemies/GenericRangedCharacter.h"
#include "game/enemies/GrannyRatCharacter.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MoveForwardState.h"
#include "game/enemies/MoveLateralState.h"
#include "game/enemies/MoveToSeeState.h"
#include "game/enemies/MoveTowardsState.h"
#include "game/enemies/PirateRatCharacter.h"
#include "game/enemies/RangedAttackState.h"
#include "game/enemies/RangedHealState.h"
#include "game/enemies/StayState.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/enemies/RosterSupport.h"

namespace gloam::testing {
namespace {

TEST(DrawSharesTest, EditorPercentagesBecomeSharesThatDrawAsTheirRunningSum) {
    struct Case {
        std::vector<int> percents;
        std::vector<int> shares;
    };
    // Each share is the part of 0 to 100 that its entry adds to the running sum. For 80, 50, -30
    // the sums are 80, 130 and 100: the first gets 80, the second the 20 left up to 100, and the
    // third nothing. For -10, 60, 50 the sums are -10, 50 and 100, giving 0, 50 and 50.
    const Case cases[] = {
        {{30, 30, 40}, {30, 30, 40}},
        {{50, 50}, {50, 50}},
        {{0, 100}, {0, 100}},
        {{100, 0}, {100, 0}},
        {{80, 50, -30}, {80, 20, 0}},   // the running sum reaches 100 at the second: it takes the rest
        {{-10, 60, 50}, {0, 50, 50}},   // a share of 0 or less is never drawn
        {{150, -50}, {100, 0}},
        {{20, 20, 20}, {20, 20, 60}},   // short of 100: the last takes what is left, as a draw past every sum does
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.percents));
        EXPECT_EQ(EnemyCharacter::DrawShares(c.percents), c.shares);
    }
}

// Each kind's first choice out of the state it is in, by tuning: the targets and their percentages.
class ChoiceWeightsTest : public EnemyFixture {
public:
    using EnemyFixture::Spawn;
    using EnemyFixture::Template;
};

TEST_F(ChoiceWeightsTest, EachKindDrawsItsChoicesByItsTuning) {
    struct Row {
        std::string name;
        // Makers receive the fixture as a ChoiceWeightsTest reference, so Spawn and Template have
        // to be public in it: a derived test body can't reach protected members through a
        // reference to its base.
        std::function<EnemyCharacter&(ChoiceWeightsTest&)> make;
        std::function<bool(const EnemyCharacter&, const IState&)> targets;
        // The shares are in the order of the target types, so both lists must be changed together.
        std::vector<int> shares;
    };
    auto pirate = [](int forward, int stay) {
        // The percentages are captured by value because the maker runs later, in the row loop,
        // after this call has returned.
        return [forward, stay](ChoiceWeightsTest& t) -> EnemyCharacter& {
            auto& rat = t.Spawn<PirateRatCharacter>("prefabs/PirateRat", Vector3::zero());
            rat.moveForwardVsStayVsMoveTowardsProbability = forward;
            rat.stayVsMoveForwardVsMoveTowardsProbability = stay;
            return rat;
        };
    };
    auto shooter = [](int aggressive, int attackShare) {
        return [aggressive, attackShare](ChoiceWeightsTest& t) -> EnemyCharacter& {
            // This one is set on the template so that the spawned copy carries it from the start.
            // It stays on the template afterwards, which is why each shooter sets it anew.
            t.Template("prefabs/RangedEnemy").GetComponent<GenericRangedCharacter>()->aggressiveProbability = aggressive;
            auto& enemy = t.Spawn<GenericRangedCharacter>("prefabs/RangedEnemy", Vector3::zero());
            // Both fields get the same number, so a row needs one share whether the shooter's
            // alternative is moving forward or sideways.
            enemy.attackVsMoveForwardProbability = attackShare;
            enemy.attackVsMoveLateralProbability = attackShare;
            return enemy;
        };
    };
    // The rat's two percentages leave the rest to moving towards the hero: 30 and 30 leave 40.
    // With 70 and 60 the sum passes 100, so staying is cut to 30 and moving towards gets 0.
    const Row rows[] = {
        {"pirate rat, defaults", pirate(30, 30), ChoiceTargetsAre<MoveForwardState, StayState, MoveTowardsState>, {30, 30, 40}},
        {"pirate rat, all forward", pirate(100, 30), ChoiceTargetsAre<MoveForwardState, StayState, MoveTowardsState>, {100, 0, 0}},
        {"pirate rat, out of range", pirate(70, 60), ChoiceTargetsAre<MoveForwardState, StayState, MoveTowardsState>, {70, 30, 0}},
        {"aggressive shooter", shooter(100, 50), ChoiceTargetsAre<RangedAttackState, MoveForwardState>, {50, 50}},
        {"aggressive shooter, 80", shooter(100, 80), ChoiceTargetsAre<RangedAttackState, MoveForwardState>, {80, 20}},
        {"passive shooter", shooter(0, 50), ChoiceTargetsAre<RangedAttackState, MoveLateralState>, {50, 50}},
        {"passive shooter, 10", shooter(0, 10), ChoiceTargetsAre<RangedAttackState, MoveLateralState>, {10, 90}},
    };
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 19));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnemyCharacter& enemy = row.make(*this);
        StepFrames(1);
        const IState* idle = enemy.StateMachine.GetCurrentState();
        // The shares below belong to the idle state's choice, so a kind that starts elsewhere must
        // stop the test here.
        ASSERT_NE(dynamic_cast<const IdleState*>(idle), nullptr);
        EXPECT_TRUE(row.targets(enemy, *idle));
        EXPECT_EQ(ChoiceShares(enemy, *idle), row.shares);
        engine::Object::Destroy(enemy.gameObject());
        // The extra frame lets the destruction take effect before the next row spawns its enemy.
        StepFrames(1);
    }
}

// The granny's choice after a heal: the ally check again with its percentage, the support approach otherwise.
TEST_F(ChoiceWeightsTest, TheGrannyChoosesBetweenCheckingAgainAndApproachingAfterAHeal) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 19));
    // 50 alone would pass with the two targets swapped; 100, 0 and 25 tell them apart, as 25 must
    // give 25 and 75.
    for (int percent : {50, 100, 0, 25}) {
        SCOPED_TRACE(percent);
        auto& granny = Spawn<GrannyRatCharacter>("prefabs/GrannyRat", Vector3::zero());
        granny.supportMoveVsAllyCheckProbability = percent;
        StepFrames(1);
        const IState* heal = nullptr;
        const IState& idle = *granny.StateMachine.GetCurrentState();
        // The heal state is found by walking the machine: idle's first transition leads to the
        // ally check, and one of the check's transitions leads to the heal. Reordering the
        // granny's idle transitions would break this lookup.
        const IState* check = granny.StateMachine.TransitionsFrom(idle).front().To().front();
        for (const StateMachine::Transition& t : granny.StateMachine.TransitionsFrom(*check)) {
            if (dynamic_cast<RangedHealState*>(t.To().front()) != nullptr) heal = t.To().front();
        }
        ASSERT_NE(heal, nullptr);
        EXPECT_EQ(ChoiceShares(granny, *heal), (std::vector<int>{percent, 100 - percent}));
        engine::Object::Destroy(granny.gameObject());
        StepFrames(1);
    }
}

}  // namespace
}  // namespace gloam::testing
