#include <gtest/gtest.h>

#include <string>

#include "engine/core/ObjectQueries.h"
#include "game/enemies/BossCharacter.h"
#include "game/foundation/EventManager.h"
#include "tests/app/PlayFixture.h"
#include "tests/support/SceneIndex.h"

namespace gloam::testing {
namespace {

struct BossFight {
    const char* name;
    const char* scene;
    std::uint32_t seed;
    // Assistants the boss calls out during the fight.
    int spawned;
    // Intro cutscenes the arena plays.
    int cutscenes;
    // Played by touch, on a MOBILE build.
    bool touch = false;
};

class BossFightTest : public PlayFixture, public ::testing::WithParamInterface<BossFight> {};

// The shipped hero, played by the autopilot, against each act's boss: the boss attacks in waves, takes
// damage, dies once, and the hero is invulnerable after the kill; the level is completed. While an intro
// cutscene plays the bot puts the controls down, as a player watching it would.
TEST_P(BossFightTest, TheAutopilotBeatsTheBossWhichAttacksInWavesAndDiesOnce) {
    const BossFight& fight = GetParam();
    const int arena = BuildIndexOf(fight.scene);
    ASSERT_GE(arena, 0);
    HeadlessRunOptions options = LevelOptions(arena, fight.seed);
    if (fight.touch) options.contentDir = MobileContent();
    Boot(options);
    BossCharacter* boss = engine::FindObjectOfType<BossCharacter>(true);
    ASSERT_NE(boss, nullptr);
    engine::GameObject* bossObject = &boss->gameObject();
    auto from = [bossObject](const Heard& h) { return h.param.EventOrigin().Get() == bossObject; };
    int bossDeaths = 0;
    engine::Vector3 heroAtCutscene;
    float walkedDuringCutscenes = 0.0f;
    onEvent = [&](const Heard& h) {
        bossDeaths += h.name == EventManager::CharacterDeath && from(h) ? 1 : 0;
        if (h.name == EventManager::TimelineStarted) heroAtCutscene = Hero()->transform().position();
        if (h.name == EventManager::TimelineStopped) {
            walkedDuringCutscenes += engine::Vector3::Distance(heroAtCutscene, Hero()->transform().position());
        }
    };
    ASSERT_TRUE(PlayUntil([&] { return bossDeaths > 0; }, 200)) << output.str();
    int waves = 0;
    int spawned = 0;
    int bossHits = 0;
    for (const Heard& h : heard) {
        waves += h.name == EventManager::CharacterWaveAttackInvoked ? 1 : 0;
        spawned += h.name == EventManager::EnemySpawned && from(h) ? 1 : 0;
        bossHits += h.name == EventManager::OnCharacterTakesDamage && from(h) ? 1 : 0;
    }
    EXPECT_GT(waves, 3);
    EXPECT_GT(bossHits, 5);
    EXPECT_EQ(spawned, fight.spawned);
    EXPECT_EQ(Count(EventManager::TimelineStopped), fight.cutscenes);
    EXPECT_LT(walkedDuringCutscenes, 0.1f);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_TRUE(Hero()->Invulnerable) << "nothing left in the arena can kill the victor";
    PlayFrames(120);
    EXPECT_EQ(bossDeaths, 1);
    EXPECT_EQ(Count(EventManager::LevelComplete), 1);
    EXPECT_EQ(Finish(), 0) << output.str();
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFightTest,
                         ::testing::Values(BossFight{"Snake", "levels/SnakeBossArena", 2, 3, 1},
                                           BossFight{"Octopus", "levels/OctoBossArena", 2, 0, 0},
                                           BossFight{"SnakeByTouch", "levels/SnakeBossArena", 2, 3, 1, true},
                                           BossFight{"OctopusByTouch", "levels/OctoBossArena", 2, 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gloam::testing
