/*
 * Pins down the arithmetic of character stats, from modifiers and their running sums to points
 * with a maximum, random damage, and stats that drive an agent or animator. The plain tests build
 * a stat, change its modifiers and read the value back. The scene tests need live objects, because
 * bars, agents and animators are written to when a stat changes. The last test loads stats from
 * JSON and checks which stored fields are kept and which are worked out anew.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/combat/AnimatorSpeedStat.h"
#include "game/combat/ConstantCharacterStat.h"
#include "game/combat/EnergyPoints.h"
#include "game/combat/MovementSpeedStat.h"
#include "game/combat/PointsWithUIStat.h"
#include "game/combat/SimpleAttackDamageStat.h"
#include "tests/game/combat/CombatFixture.h"

namespace gloam::testing {
namespace {

// Each call makes a new object. Stats tell modifiers apart by object, so a test that removes or
// updates one must keep the pointer.
std::shared_ptr<StatModifier> Modifier(const char* name, float value, ModifierType type) {
    return std::make_shared<StatModifier>(name, value, type, ModifierDuration::Temporary);
}

TEST(StatModifierTest, TextShowsFlatValuesAndWholePercentages) {
    EXPECT_EQ(Modifier("a", 2.5f, ModifierType::Flat)->ToString(), "2.5");
    EXPECT_EQ(Modifier("a", 0.1f, ModifierType::Percentage)->ToString(), "10%");
    EXPECT_EQ(Modifier("a", -0.255f, ModifierType::Percentage)->ToString(), "-25%");
    // Whole percents read as themselves, though 0.53f times 100 in float arithmetic falls just short of 53.
    EXPECT_EQ(Modifier("a", 0.53f, ModifierType::Percentage)->ToString(), "53%");
    EXPECT_EQ(Modifier("a", 0.59f, ModifierType::Percentage)->ToString(), "59%");
    StatModifier renamed("Frenzy", *Modifier("a", 3, ModifierType::Flat));
    EXPECT_EQ(renamed.name, "Frenzy");
    EXPECT_EQ(renamed.type, ModifierType::Flat);
}

TEST(CharacterStatTest, FlatAddsAfterPercentagesSumBeforeScaling) {
    struct Case {
        std::vector<std::pair<float, ModifierType>> modifiers;
        float expected;
    };
    // The second case gives 10 * 1.5 + 2 = 17, where adding the flat part first would give 18. In
    // the third, the two halves sum to 100% and give 20, where compounding would give 22.5. In the
    // last, -100% cancels the base but not the flat 3.
    const Case cases[] = {
        {{}, 10.0f},
        {{{2, ModifierType::Flat}, {0.5f, ModifierType::Percentage}}, 17.0f},
        {{{0.5f, ModifierType::Percentage}, {0.5f, ModifierType::Percentage}}, 20.0f},
        {{{-1.0f, ModifierType::Percentage}, {3, ModifierType::Flat}}, 3.0f},
    };
    for (const Case& c : cases) {
        ConstantCharacterStat stat("Armor", 10);
        for (auto [value, type] : c.modifiers) ASSERT_TRUE(stat.AddModifier(Modifier("m", value, type)));
        EXPECT_FLOAT_EQ(stat.currentValue(), c.expected);
        EXPECT_FLOAT_EQ(static_cast<float>(stat), c.expected);
    }
}

TEST(CharacterStatTest, EachObjectIsAddedOnceAndRemovedOnce) {
    ConstantCharacterStat stat("Speed", 10);
    auto a = Modifier("Boots", 1, ModifierType::Flat);
    // The twin has the same name and value but is another object, so it counts as a second
    // modifier: 10 + 1 + 1 = 12.
    auto twin = std::make_shared<StatModifier>(*a);
    EXPECT_TRUE(stat.AddModifier(a));
    EXPECT_FALSE(stat.AddModifier(a));
    EXPECT_TRUE(stat.AddModifier(twin));
    EXPECT_FLOAT_EQ(stat.currentValue(), 12);
    EXPECT_TRUE(stat.RemoveModifier(a));
    EXPECT_FALSE(stat.RemoveModifier(a));
    EXPECT_FALSE(stat.UpdateModifier(a));
    EXPECT_FLOAT_EQ(stat.currentValue(), 11);
    EXPECT_THROW(stat.AddModifier(nullptr), std::invalid_argument);
}

TEST(CharacterStatTest, InPlaceChangesDriftUntilUpdated) {
    ConstantCharacterStat stat("Speed", 10);
    auto keep = Modifier("keep", 1, ModifierType::Flat);
    auto changed = Modifier("changed", 1, ModifierType::Flat);
    stat.AddModifier(keep);
    stat.AddModifier(changed);
    // The stat keeps a running sum and does not watch its modifiers, so a changed value has no
    // effect until the stat is told.
    changed->value = 5;
    EXPECT_FLOAT_EQ(stat.currentValue(), 12);  // not seen yet
    // Removal subtracts the value the modifier has now, 5, and not the 1 that was added.
    stat.RemoveModifier(changed);
    EXPECT_FLOAT_EQ(stat.flatModifierSum, -3);  // 2 - 5: the sum drifted
    EXPECT_TRUE(stat.AddModifier(changed));
    keep->value = 4;
    // The update rebuilds the sum from all modifiers, 4 + 5 = 9, which also clears the drift.
    // Correcting only this modifier's share would leave it at 5.
    EXPECT_TRUE(stat.UpdateModifier(keep));
    EXPECT_FLOAT_EQ(stat.flatModifierSum, 9);
    EXPECT_FLOAT_EQ(stat.currentValue(), 19);
}

TEST(CharacterStatTest, RemovesByPartOfNameAndFindsByExactName) {
    ConstantCharacterStat stat("Speed", 10);
    stat.AddModifier(Modifier("Boots", 1, ModifierType::Flat));
    stat.AddModifier(Modifier("Frenzy: MoveSpeed", 2, ModifierType::Flat));
    stat.AddModifier(Modifier("Frenzy: Again", 4, ModifierType::Flat));
    EXPECT_EQ(stat.GetModifier("Frenzy"), nullptr);
    EXPECT_NE(stat.GetModifier("Boots"), nullptr);
    // Removal matches part of a name, and the lookup above needs all of it. Only the +2 goes,
    // leaving 10 + 1 + 4 = 15.
    EXPECT_TRUE(stat.RemoveModifier(std::string_view("Frenzy")));
    EXPECT_FLOAT_EQ(stat.currentValue(), 15);  // the first match went
    EXPECT_FALSE(stat.RemoveModifier(std::string_view("Haste")));
    EXPECT_FLOAT_EQ(stat.currentValue(), 15);
}

TEST(PointsStatTest, CurrentPointsStayWithinTheMaximum) {
    PointsWithUIStat hp("HP", 100);
    hp.SetCurrentValue(60);
    auto bigger = Modifier("Amulet", 50, ModifierType::Flat);
    hp.AddModifier(bigger);
    EXPECT_FLOAT_EQ(hp.maxValue(), 150);
    EXPECT_FLOAT_EQ(hp.currentValue(), 60);  // not scaled up
    hp.RemoveModifier(bigger);
    // The maximum falls to 100 * 0.5 = 50 and pulls the current 60 down with it.
    hp.AddModifier(Modifier("Curse", -0.5f, ModifierType::Percentage));
    EXPECT_FLOAT_EQ(hp.currentValue(), 50);
    hp.SetCurrentValue(-5);
    EXPECT_FLOAT_EQ(hp.currentValue(), 0);
    hp.SetCurrentValue(999);
    EXPECT_FLOAT_EQ(hp.currentValue(), 50);
}

// With a maximum of -10 the range from 0 to the maximum is empty, and the lower bound has to win.
// Applying the maximum last would leave -10 points.
TEST(PointsStatTest, NegativeMaximumKeepsThePointsAtZero) {
    PointsWithUIStat hp("HP", -10);
    hp.SetCurrentValue(5);
    EXPECT_FLOAT_EQ(hp.currentValue(), 0);
}

TEST(EnergyPointsTest, TryUseSpendsOnlyWhatIsThere) {
    struct Case {
        float points;
        float amount;
        bool succeeds;
        float left;
    };
    // Zero and negative amounts succeed without changing the points, so -3 does not give energy
    // back. An exact match may be spent, and a refused use spends nothing. NaN must be refused: it
    // compares false with everything, so a check written as "amount > points" would let it
    // through.
    const Case cases[] = {
        {0.0f, 0.0f, true, 0.0f},  {0.0f, -3.0f, true, 0.0f}, {4.9f, 5.0f, false, 4.9f},
        {5.0f, 5.0f, true, 0.0f},  {10.0f, 2.5f, true, 7.5f}, {3.0f, std::nanf(""), false, 3.0f},
    };
    for (const Case& c : cases) {
        EnergyPoints energy("Energy", 10);
        energy.SetCurrentValue(c.points);
        EXPECT_EQ(energy.TryUse(c.amount), c.succeeds) << c.points << " - " << c.amount;
        EXPECT_FLOAT_EQ(energy.currentValue(), c.left);
    }
}

// The +100% doubles both bounds, giving rolls from 20 up to but not including 40. A caller that
// needs the same roll twice has to store it, as the next read differs.
TEST(SimpleAttackDamageStatTest, EveryReadRollsBetweenTheModifiedBounds) {
    SimpleAttackDamageStat damage("Damage", 10, 20);
    damage.AddModifier(Modifier("Power", 1.0f, ModifierType::Percentage));
    std::set<float> seen;
    for (int i = 0; i < 50; ++i) {
        float roll = damage.currentValue();
        EXPECT_GE(roll, 20.0f);
        EXPECT_LT(roll, 40.0f);
        seen.insert(roll);
    }
    // Asks for more than 40 distinct values in 50 reads, which leaves room for a few repeats.
    EXPECT_GT(seen.size(), 40u);
}

class StatSceneTest : public CombatFixture {};

TEST_F(StatSceneTest, BarsShowEveryChangeAndDropDestroyedOnes) {
    PointsWithUIStat hp("HP", 100);
    hp.SetCurrentValue(80);
    auto& first = Create("Bar1").AddComponent<RecordingBar>();
    auto& second = Create("Bar2").AddComponent<RecordingBar>();
    hp.AddBar(InterfaceOf<IProgressBar>(first));
    hp.AddBar(InterfaceOf<IProgressBar>(second));
    // Neither an empty reference nor an object without a progress bar is kept, so later updates
    // meet only real bars.
    hp.AddBar(SerializableInterface<IProgressBar>());
    hp.AddBar(SerializableInterface<IProgressBar>(Ref<engine::GameObject>(&Create("NotABar"))));
    ASSERT_EQ(hp.bars.size(), 2u);
    EXPECT_EQ(first.calls.back(), (std::pair(80.0f, 100.0f)));

    engine::Object::Destroy(second.gameObject());
    StepFrames(1);
    // The list is pruned when the stat next notifies its bars, so the destroyed one goes with this
    // change.
    hp.AddModifier(Modifier("Amulet", 20, ModifierType::Flat));
    EXPECT_EQ(hp.bars.size(), 1u);
    EXPECT_EQ(first.calls.back(), (std::pair(80.0f, 120.0f)));
    hp.SetCurrentValue(10);
    EXPECT_EQ(first.calls.back(), (std::pair(10.0f, 120.0f)));
    // One call came from adding the bar, which shows the current points at once, and one from each
    // of the two changes.
    EXPECT_EQ(first.calls.size(), 3u);
}

TEST_F(StatSceneTest, MovementSpeedDrivesTheAgentAndTheMoveAnimation) {
    engine::GameObject& body = Create("Body");
    auto& agent = body.AddComponent<engine::NavMeshAgent>();
    auto& animator = AddAnimator(body);
    MovementSpeedStat speed("MoveSpeed", 4);
    // Initialize pushes the speed at once, without waiting for a change. The animation value is
    // current speed over base speed, here 4 / 4.
    speed.Initialize(&agent, &animator);
    EXPECT_FLOAT_EQ(agent.speed, 4);
    EXPECT_FLOAT_EQ(animator.GetFloat(MovementSpeedStat::kAnimationParameter), 1);

    // The animator's own playback speed is not part of it: the move state sets that from this value.
    animator.SetSpeed(2);
    speed.AddModifier(Modifier("Haste", 0.5f, ModifierType::Percentage));
    EXPECT_FLOAT_EQ(agent.speed, 6);
    EXPECT_FLOAT_EQ(speed.animationSpeed(), 1.5f);  // 6 / 4
    EXPECT_FLOAT_EQ(animator.GetFloat(MovementSpeedStat::kAnimationParameter), 1.5f);

    // With a base of 0 the ratio would be 3 / 0, so the animation speed stays at 1. A missing
    // agent and animator are accepted too.
    MovementSpeedStat still("Still", 0);
    still.Initialize(nullptr, nullptr);
    still.AddModifier(Modifier("Push", 3, ModifierType::Flat));
    EXPECT_FLOAT_EQ(still.animationSpeed(), 1);
    EXPECT_FLOAT_EQ(still.currentValue(), 3);
}

// Unlike the movement stat, which only sets a parameter, this one writes the animator's playback
// speed itself: 1 - 0.4 = 0.6.
TEST_F(StatSceneTest, AnimatorSpeedSetsThePlaybackSpeed) {
    auto& animator = AddAnimator(Create("Body"));
    AnimatorSpeedStat speed("AnimSpeed", 1);
    speed.Initialize(&animator);
    speed.AddModifier(Modifier("Slow", -0.4f, ModifierType::Percentage));
    EXPECT_FLOAT_EQ(animator.speed(), 0.6f);
    EXPECT_FLOAT_EQ(speed.animationSpeed(), 0.6f);
}

TEST(StatDataTest, LoadedStatsFollowTheirModifiers) {
    // The stored sum of 99 is ignored and rebuilt from the modifier list, so stale data cannot
    // shift the value.
    ConstantCharacterStat armor;
    engine::FromJson(nlohmann::json::parse(R"({"name": "Armor", "baseValue": 10, "flatModifierSum": 99,
        "modifiers": [{"name": "Plate", "type": "Flat", "duration": "Permanent", "value": 5}]})"),
                     armor);
    EXPECT_FLOAT_EQ(armor.flatModifierSum, 5);
    EXPECT_FLOAT_EQ(armor.currentValue(), 15);

    // Without a stored current value the points start at the maximum; a stored one is kept, and
    // copying the fields must not refill it.
    PointsWithUIStat full;
    engine::FromJson(nlohmann::json::parse(R"({"baseValue": 40})"), full);
    EXPECT_FLOAT_EQ(full.currentValue(), 40);
    PointsWithUIStat hurt;
    engine::FromJson(nlohmann::json::parse(R"({"baseValue": 40, "_currentValue": 15})"), hurt);
    EXPECT_FLOAT_EQ(hurt.currentValue(), 15);
    EXPECT_FLOAT_EQ(hurt.maxValue(), 40);

    PointsWithUIStat copy;
    engine::CopyReflectedFields(hurt, copy);
    EXPECT_FLOAT_EQ(copy.currentValue(), 15);

    ConstantCharacterStat broken;
    EXPECT_THROW(engine::FromJson(nlohmann::json::parse(R"({"modifiers": [null]})"), broken), engine::DataError);
}

}  // namespace
}  // namespace gloam::testing
