/*
 * Checks that a quest's reward is paid once, whether the checkpoint is saved after the payment or
 * between completion and payment. Both tests finish the quest through pickup events, save, reload
 * from that checkpoint and compare the wallet with its restored amount. The count of
 * PlayerAddedCoins backs this up, with the wallet's own restore accounting for one event.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "game/foundation/CollectableType.h"
#include "game/foundation/EventManager.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/QuestManager.h"
#include "tests/game/persistence/ContentLevelFixture.h"

namespace gloam::testing {
namespace {

// The first demo level's coin quest (five coins) with its reward set to the coin reward, which the PC quest
// panel pays by itself five seconds after it shows it.
class QuestReloadTest : public ContentLevelFixture {
protected:
    static constexpr int kDemoLevel1 = 3;

    void Start() {
        StartAt(kDemoLevel1);
        StepSeconds(2.5f);
        SetReward();
    }

    void SetReward() {
        // Replaces the reward the manager holds, so the result does not hang on a random draw. It
        // needs a loaded level, because the manager's instance is used unchecked.
        QuestManager::Instance()->prerolledReward =
            app().GetService<engine::AssetDatabase>().Load<RewardData>("assets/rewards/CoinsReward");
    }

    void CollectCoins(int count) {
        for (int i = 0; i < count; ++i) {
            // Raises just the event, with no source or target object and the type passed as an
            // int, so no coin has to exist in the scene.
            EventManager::TriggerEvent(EventManager::OnPlayerPickedUpCollectable,
                                       EventParam::NewInstance(nullptr, nullptr, static_cast<int>(CollectableType::Coin)));
        }
    }

    void ReloadFromLastCheckpoint() {
        SaveSystem::SetLoadLastCheckpointOnNextStart(true);
        Reload();
    }

    Quest& Current() { return *QuestManager::Instance()->currentQuest; }
};

TEST_F(QuestReloadTest, AClaimedQuestComesBackClaimedAfterAReloadAndPaysNoMore) {
    Start();
    const int before = State().Coins.amount;
    CollectCoins(5);
    // Six seconds outlast the five the panel waits before it pays.
    StepSeconds(6.0f);
    ASSERT_TRUE(Current().claimedReward);
    const int paid = State().Coins.amount - before;
    ASSERT_GT(paid, 0);

    Saves().SaveLastCheckpoint();
    ReloadFromLastCheckpoint();
    const int restored = State().Coins.amount;
    StepSeconds(9.0f);
    EXPECT_TRUE(Current().completed);
    EXPECT_TRUE(Current().claimedReward);
    EXPECT_EQ(State().Coins.amount, restored) << "the reward is paid once";
    EXPECT_EQ(recorder->Count("PlayerAddedCoins"), 1) << "only the wallet's own restore";
}

TEST_F(QuestReloadTest, AQuestSavedCompletedButUnpaidOffersItsSameRewardAgainAfterAReloadAndPaysItOnce) {
    Start();
    CollectCoins(5);
    // One second is enough for completion but short of the five-second payment, so the save below
    // falls between the two.
    StepSeconds(1.0f);
    ASSERT_TRUE(Current().completed);
    ASSERT_FALSE(Current().claimedReward);
    Saves().SaveLastCheckpoint();

    ReloadFromLastCheckpoint();
    EXPECT_EQ(QuestManager::Instance()->prerolledReward->Name,
              app().GetService<engine::AssetDatabase>().Load<RewardData>("assets/rewards/CoinsReward")->Name)
        << "the reward drawn before the save, not a new draw";
    const int restored = State().Coins.amount;
    StepSeconds(9.0f);
    EXPECT_TRUE(Current().claimedReward);
    EXPECT_GT(State().Coins.amount, restored);
    // Five more pickups would be enough to finish the quest again, so they show that a claimed
    // quest does not pay a second time.
    CollectCoins(5);
    StepSeconds(9.0f);
    EXPECT_EQ(recorder->Count("PlayerAddedCoins"), 2) << "the wallet's restore and one payment";
}

}  // namespace
}  // namespace gloam::testing
