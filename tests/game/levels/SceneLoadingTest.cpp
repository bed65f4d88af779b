/*
 * Runs the content's own scenes to check how LevelLoader moves between them: from the boot to a
 * main menu, behind the transition overlay, and by a reload without it. The tests start a load,
 * step simulated time and compare the active scene's build index and the overlay's active state
 * with what is due at that moment.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/VortexSceneTransition.h"
#include "game/persistence/SaveSystem.h"
#include "tests/game/persistence/ContentLevelFixture.h"

namespace {

using gloam::LevelLoader;

// The content's boot, main menus and test levels; the overlay's fade has a delay of 0.2 s and a duration of
// 0.5 s, its flash a duration of 0.15 s.
class SceneLoadingTest : public gloam::testing::ContentLevelFixture {
protected:
    engine::GameObject& Overlay() { return gloam::VortexSceneTransition::Instance()->gameObject(); }
};

TEST_F(SceneLoadingTest, TheBootLoadsTheMainMenuOfTheGameplayTypeAtOnceAndKeepsItsManagers) {
    scenes().LoadNow(0);
    // Loading the boot scene does not yet reach the menu; the boot needs a frame to move on to it.
    EXPECT_FALSE(LevelLoader::isInMainMenu());
    StepFrames(1);
    EXPECT_EQ(ActiveScene(), 2) << "the boot plays the demo act's PC";
    EXPECT_FALSE(LevelLoader::isInMainMenuMobile());
    EXPECT_TRUE(LevelLoader::isInMainMenuPC());
    EXPECT_NE(gloam::ActManager::Instance()->FindAct("DemoAct"), nullptr);
    EXPECT_FALSE(Overlay().activeSelf()) << "the overlay starts hidden";
    ASSERT_EQ(gloam::ActManager::Instance()->acts().size(), 2u) << "the menu's own act manager removed itself";
    StepFrames(2);
    EXPECT_TRUE(gloam::SaveSystem::Instance()->onActSessionSaveLoaded.isFired())
        << "the main menu broadcasts the last checkpoint's act session";
}

TEST_F(SceneLoadingTest, ALoadBehindTheOverlayWaitsForTheFadeFlashesAndHidesOnceTheSceneHasLoaded) {
    StartAt(kTestLevel1);
    StepFrames(3);
    double began = engine::Time::timeAsDouble();
    int loadedAt = -1;
    double loadedTime = 0;
    scenes().sceneLoaded.Add([&](engine::Scene& scene, engine::LoadSceneMode) {
        loadedAt = scene.buildIndex();
        loadedTime = engine::Time::timeAsDouble();
    });
    LevelLoader::Instance()->LoadSpecificScene(kTestLevel2, true);
    EXPECT_TRUE(Overlay().activeSelf());
    // The fade takes 0.2 + 0.5 = 0.7 s, so at 0.65 s the old scene must still be the active one.
    StepSeconds(0.65f);
    EXPECT_EQ(ActiveScene(), kTestLevel1) << "nothing loads during the 0.7 s fade";
    StepSeconds(1.0f);
    ASSERT_EQ(loadedAt, kTestLevel2);
    // 0.7 s of fade, a few frames of loading, then 0.15 + 0.06 s of flash.
    EXPECT_GT(loadedTime - began, 0.9);
    EXPECT_LT(loadedTime - began, 1.2);
    // The overlay is still up here: 0.65 + 1.0 = 1.65 s have been stepped, and hiding is due no
    // sooner than about 0.9 + 0.8 = 1.7 s. Stepping single frames then catches the moment it
    // hides, and the bound of 2 s ends the loop if it never does.
    double hidden = 0;
    while (Overlay().activeSelf() && engine::Time::timeAsDouble() < loadedTime + 2) StepFrames(1);
    hidden = engine::Time::timeAsDouble() - loadedTime;
    EXPECT_NEAR(hidden, 0.8, 0.05) << "0.1 s after the load, then the 0.7 s of the reversed fade";
}

TEST_F(SceneLoadingTest, AReloadWithoutTheOverlayShowsNoOverlayAndTheMainMenuFollowsTheGameplayType) {
    StartAt(kTestLevel1);
    StepFrames(3);
    LevelLoader::Instance()->ReloadLevel(false);
    // The overlay is checked after each frame, because one shown for a moment could be gone by the
    // end.
    for (int i = 0; i < 30; ++i) {
        StepFrames(1);
        ASSERT_FALSE(Overlay().activeSelf());
    }
    EXPECT_EQ(ActiveScene(), kTestLevel1);
    EXPECT_EQ(LevelLoader::Instance()->mainMenuSceneBuildIndex(), 1);
    // The settings are cloned so that the gameplay type changes for this loader alone and not in
    // the loaded asset.
    auto pc = engine::DataAsset::Clone(*LevelLoader::Instance()->gameSettings);
    pc->GameplayType = gloam::GameplayType::PC;
    LevelLoader::Instance()->gameSettings = pc;
    EXPECT_EQ(LevelLoader::Instance()->mainMenuSceneBuildIndex(), 2);
    LevelLoader::Instance()->LoadMainMenu();
    StepSeconds(2.0f);
    EXPECT_EQ(ActiveScene(), 2);
    EXPECT_TRUE(LevelLoader::isInMainMenuPC());
}

}  // namespace
