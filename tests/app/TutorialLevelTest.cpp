/*
 * Boots one level twice with the same save folder. The first run must hold for the comic, complete
 * the level and leave five tutorial ids marked completed. The second must start with no tutorial
 * object in the scene and still reach the end.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/foundation/EventManager.h"
#include "game/world/TutorialAmulet.h"
#include "game/world/TutorialManager.h"
#include "tests/app/PlayFixture.h"
#include "tests/support/SceneIndex.h"

namespace gloam::testing {
namespace {

// Act 1's first level: the opening comic, then a tutorial for each of movement, the sword, the roll, the
// shotgun and the amulet.
class TutorialLevelTest : public PlayFixture {
protected:
    HeadlessRunOptions Options() const {
        HeadlessRunOptions options = LevelOptions(BuildIndexOf("levels/TutorialLevel"), 5);
        // Both boots of the test get this same folder, which is how progress from the first run
        // can reach the second.
        options.saveDir = (files.path() / "saves").string();
        return options;
    }

    // An object that is absent counts as not shown, just like an inactive one, so a false result
    // does not tell the two apart.
    static bool Shown(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object != nullptr && object->activeInHierarchy();
    }
};

TEST_F(TutorialLevelTest, TheAutopilotWaitsOutTheComicAndFinishesEveryTutorialAndASecondRunMeetsNone) {
    const char* tutorials[] = {"Tutorials/Move", "Tutorials/Attack", "Tutorials/Dodge", "Tutorials/Shotgun",
                               "Tutorials/Amulet"};
    Boot(Options());
    PlayFrames(2);
    EXPECT_NE(engine::FindObjectOfType<TutorialAmulet>(), nullptr);
    ASSERT_TRUE(PlayUntil([&] { return Count(EventManager::LevelComplete) > 0; }, 90)) << output.str();
    EXPECT_GE(Count(EventManager::OnGameplayIsPaused), 1) << "the comic held the level";
    for (const char* id : tutorials) EXPECT_TRUE(TutorialManager::IsCompleted(id)) << id;
    EXPECT_EQ(Finish(), 0) << output.str();

    // The first run has to be finished before this boot, since the checks below depend on what it
    // left behind.
    Boot(Options());
    PlayFrames(2);
    EXPECT_EQ(engine::FindObjectOfType<TutorialBase>(true), nullptr);
    EXPECT_FALSE(Shown("FirstTime"));
    EXPECT_TRUE(Shown("Again"));
    ASSERT_TRUE(PlayUntil([&] { return Count(EventManager::LevelComplete) > 0; }, 90)) << output.str();
    EXPECT_EQ(Finish(), 0) << output.str();
}

}  // namespace
}  // namespace gloam::testing
