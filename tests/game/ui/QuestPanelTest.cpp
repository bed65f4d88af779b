/*
 * Follows a coin quest from its start to the payment of its reward, on PC where it pays by itself
 * and on mobile where a button does it. LoadPanel wires a quest manager and a panel into the HUD
 * level; the tests complete the quest by raising a coin pickup, step time, and read the bar's
 * text, a payment counter and the quest's claimed flag. Paid and claimed are checked apart,
 * because with an orb neither happens at the moment the claim is made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ObjectQueries.h"
#include "engine/ui/Button.h"
#include "game/foundation/CollectableType.h"
#include "game/progression/QuestCollectXCoinsData.h"
#include "game/progression/QuestManager.h"
#include "game/progression/RewardOrb.h"
#include "game/ui/QuestUI.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using gloam::EventManager;
using gloam::GameplayType;

// Counts payments and gives nothing, so a test can tell one payment from none or two.
class CountedReward final : public gloam::RewardData {
public:
    void GiveReward(gloam::PlayerCharacter*) override { ++paid; }
    int paid = 0;
};

// A level whose coin quest of goal 1 has its reward drawn, and the HUD's quest panel.
class QuestPanelTest : public gloam::testing::HudFixture {
protected:
    void LoadPanel(GameplayType type, bool withOrb = false) {
        LoadHud([this, type, withOrb] {
            // LoadHud has just put MOBILE here; it is replaced while the level is still being
            // built.
            level->settings->GameplayType = type;
            manager = &Create("Quests").AddComponent<gloam::QuestManager>();
            auto data = engine::DataAsset::Create<gloam::QuestCollectXCoinsData>();
            data->goal = 1;
            manager->questData = data;
            reward = engine::DataAsset::Create<CountedReward>();
            reward->Name = "GOLD";
            auto table = engine::DataAsset::Create<gloam::RewardDropTable>();
            // The table's sole entry, so the draw can't give another reward.
            table->rewards.Add(reward, 1.0f);
            manager->rewardTable = table;
            if (withOrb) {
                // The orb and the reward both sit at index 0 of their lists, which ties them
                // together; with both lists empty the reward is paid directly. The orb stands far
                // from the hero, so a copy at the hero's feet can't be mistaken for it.
                engine::GameObject& orbObject = Create("RewardOrb");
                orbObject.transform().SetPosition({100, 0, 100});
                manager->rewardData = {reward};
                manager->rewardOrbs = {&orbObject.AddComponent<gloam::RewardOrb>()};
            }
            engine::RectTransform& root = Element("QuestPanel", canvas->transform(), {0, 600, 500, 200});
            panel = &root.gameObject().AddComponent<gloam::QuestUI>();
            panel->bar = &Bar("QuestBar", root.transform());
            panel->title = &Label("QuestTitle", root.transform());
            panel->rewardName.gameObject = &Label("RewardName", root.transform()).gameObject();
            engine::RectTransform& claim = Element("Claim", canvas->transform(), {0, 0, 200, 100});
            claim.gameObject().AddComponent<engine::Image>();
            panel->btnClaim = &claim.gameObject().AddComponent<engine::Button>();
        });
        // Waits past the quest's start, so a test begins with the panel showing and the bar at
        // 0/1.
        StepSeconds(2.1f);
    }

    // One coin is enough, as the goal is 1. The collectable type travels as a plain int in the
    // event's extra value.
    void CompleteQuest() {
        Raise(EventManager::OnPlayerPickedUpCollectable, &Create("Coin"), nullptr,
              static_cast<int>(gloam::CollectableType::Coin));
    }
    std::string BarText() const { return Text(*panel->bar); }
    bool Claimed() const { return manager->currentQuest->claimedReward; }

    gloam::QuestManager* manager = nullptr;
    gloam::QuestUI* panel = nullptr;
    std::shared_ptr<CountedReward> reward;
};

TEST_F(QuestPanelTest, OnPcTheRewardOfACompletedQuestIsPaidByItselfAndAMissingOrbBindingPaysItAtOnce) {
    LoadPanel(GameplayType::PC);
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "the started quest shows the panel";
    EXPECT_EQ(panel->title->text(), "Coins Collected");
    EXPECT_EQ(BarText(), "0/1");
    EXPECT_FALSE(panel->btnClaim) << "PC has no claim button";
    CompleteQuest();
    EXPECT_EQ(BarText(), "1/1");
    StepSeconds(0.6f);
    EXPECT_EQ(BarText(), "COMPLETE!");
    // The payment is caught between two times: none at 0.6 + 4.8 = 5.4 s after completion, one at
    // 5.6 s.
    StepSeconds(4.8f);
    EXPECT_EQ(reward->paid, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(reward->paid, 1);
    EXPECT_TRUE(Claimed());
    StepSeconds(3.1f);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "hidden 2 s + 1 s after the claim";
    // Another coin after the claim must not pay again, even when more than the full wait has
    // passed.
    CompleteQuest();
    StepSeconds(6.0f);
    EXPECT_EQ(reward->paid, 1);
}

TEST_F(QuestPanelTest, OnPcAnOrbRewardCountsAsClaimedOnlyOnceTheInvisibleOrbAtTheHerosFeetHasPaid) {
    LoadPanel(GameplayType::PC, true);
    hero->transform().SetPosition({3, 0, 4});
    CompleteQuest();
    StepSeconds(5.6f);
    gloam::RewardOrb* copy = nullptr;
    // Both the original orb and the claim's copy are in the scene now; the copy is the one the
    // manager doesn't list.
    for (gloam::RewardOrb* orb : engine::FindObjectsOfType<gloam::RewardOrb>()) {
        if (orb != manager->rewardOrbs[0].Get()) copy = orb;
    }
    ASSERT_NE(copy, nullptr) << "the claim made a copy of the reward's orb";
    EXPECT_EQ(copy->transform().position(), engine::Vector3(3, 0, 4));
    EXPECT_EQ(copy->onStartDelaySeconds, 0.5f);
    EXPECT_EQ(reward->paid, 0) << "the orb pays through its own flow";
    EXPECT_FALSE(Claimed()) << "a checkpoint saved now must not lose the reward";
    Raise(EventManager::CharacterCollectedOrb, &manager->rewardOrbs[0]->gameObject(), &hero->gameObject());
    EXPECT_FALSE(Claimed()) << "another orb taken is not this reward";
    Raise(EventManager::CharacterCollectedOrb, &copy->gameObject(), &hero->gameObject());
    EXPECT_TRUE(Claimed());
}

TEST_F(QuestPanelTest, ARewardWaitsForTheEncounterBarToGoAndIsThenOfferedAgain) {
    LoadPanel(GameplayType::PC);
    Raise(EventManager::OnEncounterBarAppears);
    CompleteQuest();
    StepSeconds(0.6f);
    EXPECT_EQ(BarText(), "COMPLETE!");
    // Makes 10.6 s since completion, well past the 5.6 s by which a panel without an encounter bar
    // has paid.
    StepSeconds(10.0f);
    EXPECT_EQ(reward->paid, 0) << "never presented while the encounter bar is up";
    Raise(EventManager::OnEncounterBarDisappears);
    // The wait starts over when the encounter bar goes: time spent under it doesn't count, so
    // payment again falls between 5.4 and 5.6 s.
    StepSeconds(5.4f);
    EXPECT_EQ(reward->paid, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(reward->paid, 1);
}

TEST_F(QuestPanelTest, OnMobileOnlyTheClaimButtonPaysAndASecondTapPaysNothing) {
    LoadPanel(GameplayType::MOBILE);
    CompleteQuest();
    // Outlasts the automatic payment of PC, so a zero here means that mobile has none.
    StepSeconds(10.0f);
    EXPECT_EQ(reward->paid, 0);
    // No frame passes between the two clicks, so the first must itself block the second; a later
    // update would come too late.
    panel->btnClaim->onClick.Invoke();
    panel->btnClaim->onClick.Invoke();
    EXPECT_EQ(reward->paid, 1);
    EXPECT_FALSE(panel->btnClaim->interactable());
    EXPECT_TRUE(Claimed());
}

}  // namespace
