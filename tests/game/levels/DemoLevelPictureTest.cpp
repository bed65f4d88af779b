/*
 * Starts the first demo level from the content folder, lets it run for three seconds, draws it and
 * checks that a blue hero appears near the middle of the picture. The order matters: save flags
 * and game registration come before scene 0, and the current act is set before the level itself
 * loads.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectQueries.h"
#include "engine/rendering/Camera.h"
#include "game/Game.h"
#include "game/hero/PlayerCharacter.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/ActManager.h"
#include "tests/support/WindowFixture.h"

namespace {

using engine::Color;
using engine::Vector3;

constexpr int kDemoLevel1 = 3;

// The first demo level from the game's content, started as `gloamreach --scene 3` starts it, in a window.
class DemoLevelPictureTest : public gloam::testing::WindowFixture {
protected:
    DemoLevelPictureTest() : WindowFixture(WithContent()) {
        // Cleared before anything loads, so the level begins at its start and not at a saved
        // checkpoint.
        gloam::SaveSystem::SetLoadLastCheckpointOnNextStart(false);
        gloam::SaveSystem::SetSetStartingLives(false);
        gloam::RegisterGame(app());
    }

    // Static because it supplies the base class's argument, at a time when no part of this object
    // has been constructed.
    static engine::ApplicationOptions WithContent() {
        engine::ApplicationOptions options = Options(1234);
        options.contentPath = GLOAM_SOURCE_DIR "/content";
        return options;
    }
};

TEST_F(DemoLevelPictureTest, TheHeroIsDrawnNearTheScreenCentre) {
    scenes().LoadNow(0);
    auto acts = gloam::ActManager::Instance();
    acts->SetCurrentAct(acts->GetActDataFromSceneIndex(kDemoLevel1));
    scenes().LoadNow(kDemoLevel1);
    // Once the hero has rolled out of the level's opening portal.
    StepSeconds(3.0f);

    engine::Picture picture = DrawCameras();
    auto* hero = engine::FindObjectOfType<gloam::PlayerCharacter>();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(engine::Camera::main(), nullptr);
    // Aims one unit above the hero's position, at the body and not at the point it stands on.
    Vector3 body = engine::Camera::main()->WorldToScreenPoint(hero->transform().position() + Vector3(0, 1, 0));
    EXPECT_NEAR(body.x, kWidth / 2.0f, kWidth * 0.15f);
    EXPECT_NEAR(body.y, kHeight / 2.0f, kHeight * 0.15f);
    // Screen points count y from the bottom and picture rows from the top. With a height of 720, a
    // y of 300 is row 419.
    Color shown = Pixel(picture, static_cast<int>(body.x), kHeight - 1 - static_cast<int>(body.y));
    EXPECT_GT(shown.b, shown.r + 0.3f) << "the hero's blue body";
    EXPECT_GT(renderer().stats().renderersDrawn, 1);
}

}  // namespace
