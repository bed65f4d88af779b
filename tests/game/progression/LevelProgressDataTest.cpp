/*
 * Places a hero between a start and an optional end point and checks the normalized progress that
 * LevelProgressData reports. Load builds the scene, and the tests then move the hero and ask
 * again, so the best value reached carries over from one query to the next.
 */
#include <gtest/gtest.h>

#include "game/hero/PlayerCharacter.h"
#include "game/progression/LevelProgressData.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Vector3;
using gloam::LevelProgressData;

class LevelProgressDataTest : public gloam::testing::SceneFixture {
protected:
    void Load(bool withEnd) {
        LoadScene(3, "Level", [&](engine::Scene&) {
            hero = &Create("Hero").AddComponent<gloam::PlayerCharacter>();
            progress = &Create("Progress").AddComponent<LevelProgressData>();
            auto& start = Create("Start");
            progress->playerStartingPoint = start.transform();
            // Leaves levelEndPoint unset, which the halfway case relies on.
            if (!withEnd) return;
            auto& end = Create("End");
            end.transform().SetPosition({0, 0, 10});
            progress->levelEndPoint = end.transform();
        });
    }
    gloam::PlayerCharacter* hero = nullptr;
    LevelProgressData* progress = nullptr;
};

TEST_F(LevelProgressDataTest, ProgressIsTheHerosShareOfTheWayAndNeverGoesBack) {
    Load(true);
    // Progress is measured along the line from start to end: this spot is 5 units away, but its
    // projection is 4 of 10, giving 0.4.
    hero->transform().SetPosition({3, 0, 4});
    EXPECT_FLOAT_EQ(progress->GetPlayerProgressNormalized(), 0.4f);
    hero->transform().SetPosition({0, 0, 1});
    EXPECT_FLOAT_EQ(progress->GetPlayerProgressNormalized(), 0.4f) << "walking back keeps the best";
    hero->transform().SetPosition({0, 0, 30});
    EXPECT_FLOAT_EQ(progress->GetPlayerProgressNormalized(), 1.0f);
}

TEST_F(LevelProgressDataTest, WithoutAnEndPointTheProgressIsHalfway) {
    Load(false);
    EXPECT_FLOAT_EQ(progress->GetPlayerProgressNormalized(), 0.5f);
    // Coinciding ends give 0 instead of a division by zero; below, -5 of 10 clamps to 0.
    EXPECT_FLOAT_EQ(LevelProgressData::GetNormalizedPosition(Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3(5, 0, 0)), 0.0f);
    EXPECT_FLOAT_EQ(LevelProgressData::GetNormalizedPosition(Vector3(0, 0, 0), Vector3(0, 0, 10), Vector3(0, 0, -5)), 0.0f);
}

}  // namespace
