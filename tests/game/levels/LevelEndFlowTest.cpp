/*
 * Checks the way from a completed level to the next one: at once without a flow, after a wait,
 * after a comic, or through a reward orb and a portal. LoadWith builds the first level of a
 * two-level act and lets the test add its flow component; killing the enemy then completes the
 * level, and GoneOn counts the events that lead on. Time is stepped to just before and just after
 * a limit. A last group checks how far away a checkpoint is still found.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/ObjectQueries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/levels/Checkpoint.h"
#include "game/levels/ClearSpecificEnemiesCondition.h"
#include "game/levels/JumpOutOfPortalIntro.h"
#include "game/levels/LevelCompleteTransition.h"
#include "game/levels/LevelEndArbitraryWaitFlow.h"
#include "game/levels/LevelEndComicTransition.h"
#include "game/levels/LevelLoader.h"
#include "game/progression/ActManager.h"
#include "game/progression/OrbDropTable.h"
#include "game/progression/PlayerState.h"
#include "game/progression/RewardOrb.h"
#include "game/ui/ComicScreen.h"
#include "game/ui/LevelHUDController.h"
#include "game/ui/UIFlow.h"
#include "game/ui/UIScreen.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

using namespace gloam;
using engine::Vector3;
using gloam::testing::TestEnemy;
using gloam::testing::TestHero;

// The first of two levels: killing its one enemy completes it; going on raises OnGoingToNextLevel.
class LevelEndFlowTest : public gloam::testing::LevelFixture {
protected:
    explicit LevelEndFlowTest(std::string contentPath = {}) : LevelFixture(1234, std::move(contentPath)) {
        // The act built below names this index, so going on has a scene to load, and an empty one
        // is enough.
        scenes().Register(kLevel + 1, "Level4", [](engine::Scene&) {});
    }

    template <class AddFlow>
    void LoadWith(AddFlow addFlow) {
        LoadLevel([this, addFlow] {
            Create("PlayerState").AddComponent<PlayerState>();
            enemy = &MakeCharacter<TestEnemy>("Rat", 10, "Enemy");
            hero = &MakeCharacter<TestHero>("Hero", 20, "Player");
            auto& sphere = hero->gameObject().AddComponent<engine::SphereCollider>();
            sphere.SetIsTrigger(true);
            sphere.SetRadius(0.3f);
            hero->gameObject().AddComponent<engine::Rigidbody>();
            auto& success = Create("Win").AddComponent<ClearSpecificEnemiesCondition>();
            success.charactersToClear = {&enemy->gameObject()};
            auto& controller = AddController();
            controller.successConditions = {&success};
            auto act = engine::DataAsset::Create<ActConfig>();
            act->key = "Two";
            // With a second level in the act, completing the first one leads on to another instead
            // of ending the game.
            act->levels = {{"Level3", kLevel}, {"Level4", kLevel + 1}};
            Create("Acts").AddComponent<ActManager>().actConfigs = {act};
            Create("Loader").AddComponent<LevelLoader>();
            addFlow();
        });
        StepFrames(2);
    }

    // LoadLevel makes a new recorder, so the count starts from zero with each load, even within
    // one test.
    int GoneOn() const { return recorder->Count("OnGoingToNextLevel"); }

    TestEnemy* enemy = nullptr;
    TestHero* hero = nullptr;
};

TEST_F(LevelEndFlowTest, WithoutAFlowTheLevelGoesOnAtOnceAndAWaitFlowGoesOnAfterItsSecondsOfScaledTime) {
    LoadWith([] {});
    enemy->Kill();
    // No frame is stepped between the kill and this check, so the event has to be raised within
    // the kill itself.
    EXPECT_EQ(GoneOn(), 1);

    LoadWith([this] { Create("End").AddComponent<LevelEndArbitraryWaitFlow>().waitForSeconds = 3.0f; });
    enemy->Kill();
    EXPECT_EQ(recorder->Count("LevelComplete"), 1);
    // The wait is 3.0 s: at 2.9 s nothing has happened yet, and at 3.05 s the level has gone on.
    StepSeconds(2.9f);
    EXPECT_EQ(GoneOn(), 0);
    StepSeconds(0.15f);
    EXPECT_EQ(GoneOn(), 1);
}

// On the shipped content, whose comics have an intro of 1.45 s and a "Hide" of 0.5 s.
class LevelEndComicTest : public LevelEndFlowTest {
protected:
    LevelEndComicTest() : LevelEndFlowTest(GLOAM_SOURCE_DIR "/content") {}

    // Without a screen, comic stays null and the scene has no HUD that refers to one, which leaves
    // the flow with nothing to show.
    void LoadWithComic(bool withScreen) {
        LoadWith([this, withScreen] {
            Create("Flow").AddComponent<UIFlow>();
            other = &Create("Other").AddComponent<UIScreen>();
            if (withScreen) {
                auto& object = Create("Comic");
                comic = &object.AddComponent<ComicScreen>();
                object.SetActive(false);
                Create("HUD").AddComponent<LevelHUDController>().comicScreen.gameObject = &object;
            }
            auto& flow = Create("End").AddComponent<LevelEndComicTransition>();
            flow.comicId = "Comics/TutorialIntro";
            flow.comicDuration = 4.0f;
            flow.endDelay = 0.5f;
        });
    }

    ComicScreen* comic = nullptr;
    UIScreen* other = nullptr;
};

TEST_F(LevelEndComicTest, TheComicFlowShowsTheComicAndGoesOnOnlyOnceTheComicScreenHasHidden) {
    LoadWithComic(true);
    enemy->Kill();
    // The end delay is 0.5 s, so no screen is active at 0.4 s and the comic is at 0.6 s.
    StepSeconds(0.4f);
    EXPECT_EQ(UIFlow::Instance()->activeScreen(), nullptr) << "not before the end delay";
    StepSeconds(0.2f);
    ASSERT_EQ(UIFlow::Instance()->activeScreen(), comic);
    EXPECT_EQ(comic->currentComicID, "Comics/TutorialIntro");
    EXPECT_EQ(comic->comicDuration, 4.0f);
    StepFrames(2);
    EXPECT_NE(comic->comic(), nullptr) << "the comic plays";
    // Another screen is opened and closed while the comic plays, since the flow must go on for the
    // comic screen's own hiding and not for that of just any screen.
    UIFlow::Instance()->GoToScreen(nullptr, other, true);
    UIFlow::Instance()->CloseActiveScreen(nullptr);
    // 2 s of intro and 4 of comic, then 0.9 of the 0.5 s "Hide".
    StepSeconds(6.0f);
    EXPECT_EQ(GoneOn(), 0) << "another screen hiding changes nothing";
    EXPECT_NE(comic->comic(), nullptr);
    // Going on loads the next level, which frees the comic screen: it is not read after this.
    StepSeconds(0.6f);
    EXPECT_EQ(GoneOn(), 1);
}

TEST_F(LevelEndComicTest, WithoutAComicScreenTheLevelGoesOnAfterTheEndDelayAndSaysWhichComicItSkipped) {
    LoadWithComic(false);
    enemy->Kill();
    // With no comic to wait for, only the delay of 0.5 s counts. The notice is a warning and not
    // an error, so TearDown does not fail the test for it.
    StepSeconds(0.6f);
    EXPECT_EQ(GoneOn(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Comics/TutorialIntro"));
}

TEST_F(LevelEndFlowTest, ThePortalFlowWaitsForTheOrbThenForTheHeroAtThePortal) {
    engine::GameObject* portal = nullptr;
    LoadWith([&] {
        auto table = engine::DataAsset::Create<OrbDropTable>();
        auto& orbTemplate = Create("OrbTemplate");
        orbTemplate.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
        orbTemplate.AddComponent<RewardOrb>();
        // The template is switched off, so the search for an active RewardOrb further down finds
        // the spawned copy and not the template. It is the table's single entry, so a draw has one
        // possible result.
        orbTemplate.SetActive(false);
        table->orbs.Add(engine::Ref<engine::GameObject>(orbTemplate), 1.0f);
        portal = &Create("Portal");
        portal->transform().SetPosition({0, 0, 20});
        portal->SetActive(false);
        auto& spot = Create("OrbSpot");
        spot.transform().SetPosition({0, 0, 10});
        auto& flow = Create("End").AddComponent<LevelCompleteTransition>();
        flow.orbDropTable = table;
        flow.orbSpawnPosition = spot.transform();
        flow.portal = portal->transform();
    });
    enemy->Kill();
    StepFrames(2);
    RewardOrb* orb = engine::FindObjectOfType<RewardOrb>();  // the active copy
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->transform().position(), Vector3(0, 0, 10));
    EXPECT_FALSE(portal->activeSelf());
    // The hero is set straight onto the closed portal at z = 20 without touching the orb at z =
    // 10, which shows that the order of the two matters.
    hero->transform().SetPosition({0, 0, 20});
    StepSeconds(1.0f);
    EXPECT_EQ(GoneOn(), 0) << "the portal means nothing before the orb";

    hero->transform().SetPosition({0, 0, 10});
    StepFrames(2);
    EXPECT_TRUE(portal->activeSelf()) << "taking the orb opens the portal";
    // The hero waits 2.7 units short of the portal, at z = 17.3, which is near enough to count. It
    // stands there during both steps, so what separates them is time alone: about 0.9 s is under
    // the second that must pass after the orb, and 1.1 s is over it.
    hero->transform().SetPosition({0, 0, 20 - 2.7f});
    StepSeconds(0.9f);
    EXPECT_EQ(GoneOn(), 0) << "not within a second of the orb";
    StepSeconds(0.2f);
    EXPECT_EQ(GoneOn(), 1);
}

struct NearestCase {
    float distance;
    bool found;
};

class NearestCheckpointTest : public gloam::testing::LevelFixture, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(NearestCheckpointTest, ACheckpointCountsUpToTenUnitsAway) {
    LoadLevel([] {});
    auto& checkpoint = Create("Checkpoint").AddComponent<Checkpoint>();
    checkpoint.transform().SetPosition({GetParam().distance, 0, 0});
    Checkpoint* found = JumpOutOfPortalIntro::FindNearestCheckpoint({0, 0, 0});
    EXPECT_EQ(found != nullptr, GetParam().found);
}

// The limit itself counts: 10.0 is found and 10.01 is not, while 0 covers a checkpoint at the very
// spot.
INSTANTIATE_TEST_SUITE_P(Distances, NearestCheckpointTest,
                         ::testing::Values(NearestCase{0.0f, true}, NearestCase{10.0f, true},
                                           NearestCase{10.01f, false}));

}  // namespace
