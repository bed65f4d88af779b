/*
 * Checks which analytics calls a level start, a level failure and a checkpoint lead to, and what
 * they carry. A sink put into the publisher SDK copies the calls into the fixture's list, where
 * the tests pick them out by call name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/foundation/EventManager.h"
#include "game/levels/LevelController.h"
#include "game/services/AnalyticsManager.h"
#include "tests/game/persistence/ContentLevelFixture.h"

namespace gloam::testing {
namespace {

// Keeps only a reference to the list: the SDK owns the sink, while the test still has to read the
// calls.
class KeptCalls final : public engine::IAnalyticsSink {
public:
    explicit KeptCalls(std::vector<nlohmann::json>& calls) : calls_(calls) {}
    // Going through text turns the ordered JSON into the plain kind, whose comparison ignores the
    // order of keys.
    void Write(const nlohmann::ordered_json& call) override { calls_.push_back(nlohmann::json::parse(call.dump())); }

private:
    std::vector<nlohmann::json>& calls_;
};

class AnalyticsManagerTest : public ContentLevelFixture {
protected:
    void Start(int level) {
        // The sink must be in place before the level and the manager start, or the mission start
        // would be missed.
        app().GetService<engine::PublisherSdk>().SetSink(std::make_unique<KeptCalls>(calls));
        StartAt(level);
        engine::GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
        StepSeconds(1.0f);
    }
    std::vector<nlohmann::json> Calls(const char* name) const {
        std::vector<nlohmann::json> found;
        for (const auto& call : calls) {
            if (call["call"] == name) found.push_back(call);
        }
        return found;
    }
    std::vector<nlohmann::json> calls;
};

TEST_F(AnalyticsManagerTest, ALevelStartReportsOneMissionStartWithItsBuildIndexAndOnlyTheSceneName) {
    Start(kTestLevel2);
    auto started = Calls("MissionStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["missionID"], 7);
    EXPECT_EQ(started[0]["parameters"], (nlohmann::json{{"SceneName", "TestLevel2"}}));
    LevelController::Instance()->FailLevel();
    auto failed = Calls("MissionFailed");
    ASSERT_EQ(failed.size(), 1u);
    // Unlike the start, the failure carries no mission id.
    EXPECT_FALSE(failed[0].contains("missionID"));
}

TEST_F(AnalyticsManagerTest, ACheckpointReportsItsNameAndTheHerosWholeHitPointsToFirebase) {
    Start(kTestLevel1);
    Hero().hitPoints.SetCurrentValue(83.6f);
    EventManager::TriggerEvent(EventManager::OnCheckpointReached, EventParam::NewInstance(Named("Checkpoint2"), {}));
    auto events = Calls("LogEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["targets"], engine::PublisherSdk::kTargetFirebase);
    EXPECT_EQ(events[0]["eventName"], "CheckpointReached");
    // 83.6 hit points are cut to 83, not rounded to 84.
    EXPECT_EQ(events[0]["parameters"],
              (nlohmann::json{{"SceneName", "TestLevel1"}, {"CheckpointName", "Checkpoint2"}, {"PlayerCharacterHitPoints", 83}}));
}

}  // namespace
}  // namespace gloam::testing
