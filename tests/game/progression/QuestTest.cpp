/*
 * Drives a QuestManager with hand-made game events and compares its announcements, in order, with
 * an expected log. LoadQuest builds the level and subscribes to the manager, the helpers Pickup,
 * Kill and Trigger raise events through the EventManager, and the callbacks append to the shared
 * list. Quests begin counting two seconds into the level, so tests step past that time before
 * raising events that should count. A table covers the quest kinds, and single tests cover titles
 * and a level without a quest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/CollectableType.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/progression/QuestCollectXCoinsData.h"
#include "game/progression/QuestDestroyXBoxesData.h"
#include "game/progression/QuestManager.h"
#include "game/progression/QuestOpenXChestsData.h"
#include "game/progression/QuestXKillsUsingAttackTypeData.h"
#include "tests/support/SceneFixture.h"

namespace {

using gloam::AttackType;
using gloam::EventManager;
using gloam::EventParam;

class Enemy final : public gloam::EnemyCharacter {
protected:
    // Left empty so that an enemy here is a plain target for kill events, with no behaviour of its
    // own.
    void SetupStateMachine() override {}
};

// A level whose quest manager holds one quest of goal 2, with the hero, a rat and a training dummy, and a log of
// the manager's four announcements.
class QuestTest : public gloam::testing::SceneFixture {
public:
    engine::GameObject& Make(const char* name) { return Create(name); }

    // Goal, asset and listeners are set while the scene is being built, and the frame stepped
    // afterwards lets the manager create its quest. Current() can therefore be used as soon as
    // this returns, although "started" is not announced until two seconds have passed.
    void LoadQuest(std::shared_ptr<gloam::QuestData> data) {
        LoadScene(3, "Level", [this, data](engine::Scene&) {
            Create("Events").AddComponent<EventManager>();
            engine::GameObject& heroObject = Create("Hero");
            heroObject.tag = "Player";
            hero = &heroObject.AddComponent<gloam::PlayerCharacter>();
            rat = &Create("Rat").AddComponent<Enemy>();
            dummy = &Create("Dummy").AddComponent<Enemy>();
            dummy->characterCategory = gloam::EnemyCategory::Dummy;
            manager = &Create("Quests").AddComponent<gloam::QuestManager>();
            // This writes to the asset itself and overrides a goal set by the caller, so a test
            // should pass an asset of its own.
            data->goal = 2;
            manager->questData = data;
            manager->onQuestStarted.Add([this](gloam::Quest&) { heard.push_back("started"); });
            // The progress text, such as "1/2", goes into the log, so one comparison checks both
            // the count and its place among the other announcements.
            manager->onQuestUpdatedProgress.Add([this](gloam::Quest& q) { heard.push_back(q.ToString()); });
            manager->onQuestCompleted.Add([this](gloam::Quest&) { heard.push_back("completed"); });
            manager->onQuestJustClaimReward.Add([this](gloam::Quest&) { heard.push_back("claim"); });
        });
        StepFrames(1);
    }

    void Trigger(std::string_view name, engine::GameObject* origin, engine::GameObject* target, gloam::BoxedValue extra) {
        EventManager::TriggerEvent(name, EventParam::NewInstance(origin, target, std::move(extra)));
    }
    void Pickup(gloam::CollectableType kind) {
        // The kind travels as an int, whereas Kill passes its AttackType unconverted; the
        // payload's type has to match what the listener reads.
        Trigger(EventManager::OnPlayerPickedUpCollectable, &Create("Pickup"), nullptr, static_cast<int>(kind));
    }
    void Kill(engine::GameObject* killer, gloam::EnemyCharacter* victim, AttackType blow) {
        // The killer is the event's origin and the victim its target; swapping them would make the
        // hero the one killed.
        Trigger(EventManager::CharacterIsKilled, killer, &victim->gameObject(), blow);
    }

    // Needs a level loaded with a quest, since currentQuest is null without one.
    gloam::Quest& Current() { return *manager->currentQuest; }

    gloam::PlayerCharacter* hero = nullptr;
    gloam::EnemyCharacter* rat = nullptr;
    gloam::EnemyCharacter* dummy = nullptr;
    gloam::QuestManager* manager = nullptr;
    std::vector<std::string> heard;
};

// One quest kind under test: counted raises a single event that should advance it by one, and
// ignored raises similar events that should leave it at zero.
struct Kind {
    const char* name;
    std::function<std::shared_ptr<gloam::QuestData>()> make;
    std::function<void(QuestTest&)> counted;
    std::function<void(QuestTest&)> ignored;
};

class QuestKindTest : public QuestTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(QuestKindTest, CountsOnlyItsEventsFromTwoSecondsInAnnouncesTheLastStepBeforeTheCompletionAndCompletesOnce) {
    const Kind& kind = GetParam();
    LoadQuest(kind.make());
    // This event comes before the quest has started and must be lost; if it were kept, the log
    // would hold a progress step before the ignored events are tried.
    kind.counted(*this);
    StepSeconds(1.9f);
    EXPECT_TRUE(heard.empty()) << "nothing counts before two seconds into the level";
    // Together with the 1.9 seconds above this makes 2.1, just past the start.
    StepSeconds(0.2f);
    EXPECT_EQ(heard, (std::vector<std::string>{"started"}));
    kind.ignored(*this);
    EXPECT_EQ(Current().progress(), 0.0f);
    // Three events against a goal of 2: the first gives "1/2", the second "2/2" and then
    // "completed", and the third must add nothing to the log.
    kind.counted(*this);
    kind.counted(*this);
    kind.counted(*this);
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "1/2", "2/2", "completed"}));
    EXPECT_TRUE(Current().completed);
    EXPECT_EQ(Current().progress(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, QuestKindTest,
    ::testing::Values(
        Kind{"Coins", [] { return engine::DataAsset::Create<gloam::QuestCollectXCoinsData>(); },
             [](QuestTest& t) { t.Pickup(gloam::CollectableType::Coin); },
             [](QuestTest& t) {
                 t.Pickup(gloam::CollectableType::Hp);
                 t.Pickup(gloam::CollectableType::Energy);
             }},
        Kind{"DisappearingCoins", [] { return engine::DataAsset::Create<gloam::QuestCollectXCoinsData>(); },
             [](QuestTest& t) { t.Pickup(gloam::CollectableType::CoinDisappearing); },
             [](QuestTest& t) { t.Pickup(gloam::CollectableType::HpDisappearing); }},
        Kind{"Boxes", [] { return engine::DataAsset::Create<gloam::QuestDestroyXBoxesData>(); },
             [](QuestTest& t) { t.Trigger(EventManager::ObjectBroken, &t.Make("Crate"), nullptr, {}); },
             [](QuestTest& t) { t.Trigger(EventManager::OnChestOpened, &t.Make("Chest"), nullptr, {}); }},
        Kind{"Chests", [] { return engine::DataAsset::Create<gloam::QuestOpenXChestsData>(); },
             [](QuestTest& t) { t.Trigger(EventManager::OnChestOpened, &t.Make("Chest"), nullptr, {}); },
             [](QuestTest& t) { t.Trigger(EventManager::ObjectBroken, &t.Make("Crate"), nullptr, {}); }},
        Kind{"RangedKills",
             [] {
                 auto data = engine::DataAsset::Create<gloam::QuestXKillsUsingAttackTypeData>();
                 data->whichAttackType = AttackType::Ranged;
                 return data;
             },
             [](QuestTest& t) { t.Kill(&t.hero->gameObject(), t.rat, AttackType::Ranged); },
             [](QuestTest& t) {
                 // Each of these misses one condition: the first has the wrong attack type, the
                 // second a training dummy as victim, and the third a killer other than the hero.
                 t.Kill(&t.hero->gameObject(), t.rat, AttackType::Melee);
                 t.Kill(&t.hero->gameObject(), t.dummy, AttackType::Ranged);
                 t.Kill(&t.rat->gameObject(), t.rat, AttackType::Ranged);
             }}),
    [](const ::testing::TestParamInfo<Kind>& info) { return info.param.name; });

TEST_F(QuestTest, ACoinPickupCountsOnceWhateverItIsWorthAndTheTitleFillsInTheGoal) {
    auto data = engine::DataAsset::Create<gloam::QuestCollectXCoinsData>();
    EXPECT_EQ(data->title, "Coins Collected");
    // The placeholder has to be in the title before LoadQuest, because the quest fills it in with
    // the goal of 2 when it is created.
    data->title = "Collect <Goal> coins";
    LoadQuest(data);
    EXPECT_EQ(Current().title, "Collect 2 coins");
    StepSeconds(2.1f);
    Pickup(gloam::CollectableType::Coin);
    EXPECT_EQ(Current().ToString(), "1/2");
    // One pickup out of a goal of 2 is a progress of 0.5.
    EXPECT_FLOAT_EQ(Current().progress(), 0.5f);
}

TEST_F(QuestTest, AKillQuestKeepsTheAssetsTitleWhileTheHeroHasNoWeaponOfItsKind) {
    LoadQuest(engine::DataAsset::Create<gloam::QuestXKillsUsingAttackTypeData>());
    EXPECT_EQ(Current().title, "<WeaponType> Kills");
    StepSeconds(2.1f);
    // With no matching weapon the placeholder stays in the title, but the change is still
    // announced as a progress update, which logs "0/2" without anything having been counted.
    EventManager::TriggerEvent(EventManager::PlayerAttacksChanged, EventParam::Empty());
    EXPECT_EQ(Current().title, "<WeaponType> Kills");
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "0/2"})) << "a weapon change shows the title anew";
}

TEST_F(QuestTest, ALevelWithoutAQuestAssetAnnouncesNothing) {
    LoadScene(3, "Level", [this](engine::Scene&) {
        Create("Events").AddComponent<EventManager>();
        manager = &Create("Quests").AddComponent<gloam::QuestManager>();
        manager->onQuestStarted.Add([this](gloam::Quest&) { heard.push_back("started"); });
    });
    // Goes well past the two-second start, so an empty log means that no quest began, not that it
    // was still waiting.
    StepSeconds(3.0f);
    EXPECT_EQ(manager->currentQuest, nullptr);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
