#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ObjectQueries.h"
#include "game/combat/Bullet.h"
#include "game/enemies/EnemyRangedAttack.h"
#include "game/enemies/RangedAttackInWavesState.h"
#include "game/enemies/WaveAttackController.h"
#include "game/enemies/WaveAttackData.h"
#include "game/enemies/WaveAttackProvider.h"
#include "tests/game/enemies/TestEnemy.h"
#include "tests/support/EventRecorder.h"

namespace gloam::testing {
namespace {

std::shared_ptr<WaveAttackData> Wave(AttackType type, int attacks, float timeBetweenAttacks = 0.5f) {
    auto wave = engine::DataAsset::Create<WaveAttackData>();
    wave->attackType = type;
    wave->timeBetweenAttacks = timeBetweenAttacks;
    wave->attacksInWave.resize(static_cast<std::size_t>(attacks));
    return wave;
}

class WaveAttackTest : public EnemyFixture {
protected:
    WaveAttackTest() {
        BuildNavMesh();
        MakeHero(Vector3(0, 0, 8));
    }

    WaveAttackController& MakeBoss(std::vector<std::shared_ptr<WaveAttackData>> waves, int numberOfWaves, bool infinite = false,
                                   bool randomize = false) {
        TestEnemy& boss = MakeTestEnemy(Vector3(0, 0, 0), {});
        boss_ = &boss;
        auto& controller = boss.gameObject().AddComponent<WaveAttackController>();
        controller.waveAttacks = std::move(waves);
        controller.numberOfWaves = numberOfWaves;
        controller.infiniteLoop = infinite;
        controller.randomize = randomize;
        controller.waitBetweenWaves = 1.0f;
        controller.abilityCooldownTime = 2.0f;
        auto& ranged = boss.gameObject().AddComponent<EnemyRangedAttack>();
        ranged.primaryProjectilePrefab = &Template("prefabs/EnemyBullet");
        ranged.enemyDamage = SimpleAttackDamageStat("Shot", 1, 1);
        StepFrames(1);
        return controller;
    }

    // The label of the attack being performed: its wave's letter (by list position) and its index.
    std::string Label(const WaveAttackController& controller) const {
        const WaveAttackSingleAttackData* attack = controller.CurrentPerformingAttack();
        for (std::size_t w = 0; w < controller.waveAttacks.size(); ++w) {
            const auto& list = controller.waveAttacks[w]->attacksInWave;
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (&list[i] == attack) return std::string(1, static_cast<char>('A' + w)) + std::to_string(i);
            }
        }
        return "?";
    }

    // Plays the boss's clips: each awaited attack gets its hit-frame event one frame after it starts.
    // Returns what happened, in order: the attacks invoked and "done" when the sequence finished.
    std::vector<std::string> Play(WaveAttackController& controller, float seconds, const EventRecorder& recorder) {
        std::vector<std::string> log;
        std::size_t seen = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            for (; seen < recorder.heard.size(); ++seen) {
                const auto& heard = recorder.heard[seen];
                if (heard.name == EventManager::CharacterWaveAttackInvoked) log.push_back(Label(controller));
                if (heard.name == EventManager::CharacterWaveAttackFinished) log.push_back("done");
            }
            AnswerHitFrame(controller);
            StepFrames(1);
        }
        return log;
    }

    void AnswerHitFrame(WaveAttackController& controller) {
        EnemyAnimationEventDispatcher& dispatcher = *boss_->animationEventDispatcher;
        switch (controller.WaitingForAttackType()) {
            case AttackType::Ranged:
                dispatcher.OnRangedAttack(0);
                break;
            case AttackType::Alternate:
                dispatcher.OnAlternate();
                break;
            case AttackType::Special:
                dispatcher.OnSpecialAttack(0);
                break;
            case AttackType::Melee:
                controller.MeleeAttackOutsideTrigger();
                break;
            default:
                break;
        }
    }

    TestEnemy* boss_ = nullptr;
};

struct SequenceCase {
    const char* name;
    std::vector<int> attacksPerWave;
    int numberOfWaves;
    bool infinite;
    std::vector<std::string> expected;
};

class WaveSequenceTest : public WaveAttackTest, public ::testing::WithParamInterface<SequenceCase> {};

// The waves in list order, each attack in its wave's order, the list repeated past its end, an empty wave
// skipped without an event, a sequence of no waves finished at once, a loop that never finishes.
TEST_P(WaveSequenceTest, PlaysItsWavesInOrderAndFinishesOnce) {
    const SequenceCase& c = GetParam();
    std::vector<std::shared_ptr<WaveAttackData>> waves;
    for (int attacks : c.attacksPerWave) waves.push_back(Wave(AttackType::Ranged, attacks));
    WaveAttackController& controller = MakeBoss(waves, c.numberOfWaves, c.infinite);
    EventRecorder recorder;
    controller.TriggerAttackWaves();
    std::vector<std::string> log = Play(controller, 8.0f, recorder);
    if (c.infinite) log.resize(std::min(log.size(), c.expected.size()));
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(controller.IsDone(), !c.infinite);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, WaveSequenceTest,
    ::testing::Values(SequenceCase{"InOrder", {2, 1}, 3, false, {"A0", "A1", "B0", "A0", "A1", "done"}},
                      SequenceCase{"EmptyWaveSkipped", {0, 1}, 2, false, {"B0", "done"}},
                      SequenceCase{"NoWaves", {2}, 0, false, {"done"}},
                      SequenceCase{"Looping", {1}, 0, true, {"A0", "A0", "A0", "A0", "A0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first attack of a wave comes on the next frame, each later one after timeBetweenAttacks; a
// sequence of no waves is done, cooling down and announced in the frame it starts.
TEST_F(WaveAttackTest, AttacksWaitTheirTimeAndTheCooldownEndsOnlyPastItsLength) {
    WaveAttackController& controller = MakeBoss({Wave(AttackType::Alternate, 2, 0.5f)}, 1);
    controller.TriggerAttackWaves();
    EXPECT_EQ(controller.WaitingForAttackType(), AttackType::None);
    StepFrames(1);
    EXPECT_EQ(controller.WaitingForAttackType(), AttackType::Alternate) << "the first attack after a zero wait";
    boss_->animationEventDispatcher->OnAlternate();
    StepFrames(20);
    EXPECT_EQ(controller.WaitingForAttackType(), AttackType::None) << "still waiting the time between attacks";
    StepFrames(15);
    EXPECT_EQ(controller.WaitingForAttackType(), AttackType::Alternate);
    boss_->animationEventDispatcher->OnAlternate();
    StepFrames(2);
    ASSERT_TRUE(controller.IsDone());
    EXPECT_TRUE(controller.CooldownActive());
    StepFrames(119);
    EXPECT_TRUE(controller.CooldownActive()) << "2 s of cooldown not yet passed";
    StepFrames(2);
    EXPECT_FALSE(controller.CooldownActive());

    EventRecorder recorder;
    WaveAttackController& empty = MakeBoss({Wave(AttackType::Ranged, 1)}, 0);
    empty.TriggerAttackWaves();
    EXPECT_TRUE(empty.IsDone());
    EXPECT_TRUE(empty.CooldownActive());
    EXPECT_EQ(recorder.Count(EventManager::CharacterWaveAttackFinished), 1);
}

// A shuffled list of three played five times repeats its one shuffle: X Y Z X Y.
TEST_F(WaveAttackTest, AShuffledSequenceRepeatsOneShuffleAndSeedsChangeIt) {
    std::set<std::vector<std::string>> orders;
    for (int round = 0; round < 6; ++round) {
        WaveAttackController& controller =
            MakeBoss({Wave(AttackType::Ranged, 1), Wave(AttackType::Ranged, 1), Wave(AttackType::Ranged, 1)}, 5, false, true);
        EventRecorder recorder;
        controller.TriggerAttackWaves();
        std::vector<std::string> log = Play(controller, 8.0f, recorder);
        ASSERT_EQ(log.size(), 6u);
        EXPECT_EQ(log[3], log[0]);
        EXPECT_EQ(log[4], log[1]);
        EXPECT_EQ(std::set<std::string>(log.begin(), log.begin() + 3), (std::set<std::string>{"A0", "B0", "C0"}));
        orders.insert(std::vector<std::string>(log.begin(), log.begin() + 3));
        boss_->gameObject().SetActive(false);
    }
    EXPECT_GT(orders.size(), 1u) << "the shared random source shuffles anew at every reset";
}

// A stop mid-wave: not done, no cooldown, no finished event; a stray event of a type nobody awaits does
// nothing, and of two controllers on one boss only the one awaiting the type acts.
TEST_F(WaveAttackTest, AForceStopEndsQuietlyAndOnlyTheAwaitingControllerActs) {
    WaveAttackController& guns = MakeBoss({Wave(AttackType::Ranged, 3)}, 1);
    auto& bombs = boss_->gameObject().AddComponent<WaveAttackController>();
    bombs.waveAttacks = {Wave(AttackType::Alternate, 1)};
    bombs.numberOfWaves = 1;
    StepFrames(1);
    EventRecorder recorder;
    guns.TriggerAttackWaves();
    bombs.TriggerAttackWaves();
    StepFrames(2);
    boss_->animationEventDispatcher->OnRangedAttack(1);
    EXPECT_EQ(engine::FindObjectsOfType<Bullet>().size(), 5u) << "one volley of the default five";
    EXPECT_EQ(guns.WaitingForAttackType(), AttackType::Ranged) << "more volleys to come";
    EXPECT_EQ(bombs.WaitingForAttackType(), AttackType::Alternate);
    boss_->animationEventDispatcher->OnSpecialAttack(0);
    EXPECT_EQ(guns.WaitingForAttackType(), AttackType::Ranged) << "a stray event is ignored";
    guns.ForceStop();
    StepFrames(120);
    EXPECT_FALSE(guns.IsDone());
    EXPECT_FALSE(guns.CooldownActive());
    EXPECT_EQ(recorder.Count(EventManager::CharacterWaveAttackFinished), 0);
}

// A fan of five at spread 40 with no random offset flies at 0, +20, -20, +40, -40 degrees from the
// enemy's forward.
TEST_F(WaveAttackTest, AWaveVolleyFansItsBulletsAroundTheForward) {
    MakeBoss({}, 0);
    auto& ranged = *boss_->GetComponent<EnemyRangedAttack>();
    WaveAttackSingleAttackData fan;
    fan.numberOfProjectiles = 5;
    fan.projectileSpreadAngle = 40;
    fan.maxProjectileAngleOffset = 0;
    ranged.PerformAttack(fan);
    std::vector<float> angles;
    for (Bullet* bullet : engine::FindObjectsOfType<Bullet>()) {
        angles.push_back(std::round(Vector3::SignedAngle(Vector3::forward(), bullet->shootDirection(), Vector3::up())));
    }
    std::sort(angles.begin(), angles.end());
    EXPECT_EQ(angles, (std::vector<float>{-40, -20, 0, 20, 40}));
}

// An authored direction left unset (all zero) keeps the boss's facing instead of turning it to NaN; an
// empty wave list is refused with an error instead of dividing by its size.
TEST_F(WaveAttackTest, AnUnsetDirectionKeepsTheFacingAndAnEmptyListIsRefused) {
    auto wave = Wave(AttackType::Ranged, 1);
    wave->attacksInWave[0].targetingType = WaveAttackTargetingType::TargetDirection;
    WaveAttackController& controller = MakeBoss({wave}, 1);
    auto& state = boss_->StateMachine.Make<RangedAttackInWavesState>(*boss_, controller);
    boss_->transform().SetRotation(engine::Quaternion::Euler(0, 30, 0));
    boss_->StateMachine.SetState(state);
    StepFrames(30);
    const engine::Quaternion rotation = boss_->transform().rotation();
    EXPECT_TRUE(std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.w));
    EXPECT_NEAR(boss_->transform().eulerAngles().y, 30, 0.5f);

    WaveAttackController& empty = MakeBoss({}, 3);
    empty.TriggerAttackWaves();
    EXPECT_TRUE(empty.IsDone());
    ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Messages(engine::LogLevel::Error)[0].find("has no waveAttacks"), std::string::npos);
    log.Clear();
}

}  // namespace
}  // namespace gloam::testing
