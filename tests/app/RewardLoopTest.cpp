#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/foundation/EventManager.h"
#include "game/progression/PlayerState.h"
#include "game/ui/AnimatedProgressBar.h"
#include "game/ui/InjectCharacterBars.h"
#include "game/ui/ITextBox.h"
#include "game/ui/TextFadeoutHardcoded.h"
#include "tests/app/PlayFixture.h"

namespace gloam::testing {
namespace {

using RewardLoopTest = PlayFixture;

// The last demo level played by the autopilot: what lies about and what the crabs and crates drop is picked up,
// the first wave encounter's orb is taken and its card chosen on the choice screen before the second encounter,
// and the HUD's bars show the hero.
TEST_F(RewardLoopTest, TheLastLevelsPickupsAreCollectedTheWavesOrbGivesACardAndTheHudBarsFollowTheHero) {
    Boot(LevelOptions(kLevel1 + 2, 8));
    auto* bars = engine::FindObjectOfType<InjectCharacterBars>();
    ASSERT_NE(bars, nullptr) << "the HUD carries the hero's bars";
    auto* hitPoints = dynamic_cast<AnimatedProgressBar*>(bars->hpBar.type());
    auto* energy = dynamic_cast<AnimatedProgressBar*>(bars->energyBar.type());
    ASSERT_NE(hitPoints, nullptr);
    ASSERT_NE(energy, nullptr);
    PlayFrames(60);
    PlayerCharacter* hero = Hero();
    hero->hitPoints.SetCurrentValue(hero->hitPoints.maxValue() * 0.6f);
    PlayFrames(1);
    EXPECT_NEAR(hitPoints->progress(), 0.6f, 1e-4f) << "the bar follows at once";
    EXPECT_FLOAT_EQ(hitPoints->hitBackground->fillAmount(), 1.0f) << "the lost part shows for a moment";
    PlayFrames(45);
    EXPECT_NEAR(hitPoints->hitBackground->fillAmount(), 0.6f, 1e-4f) << "then the hit fill slides after it";

    ASSERT_TRUE(PlayUntil([&] { return Count(EventManager::LevelComplete) > 0; }, 150))
        << "the last level was not cleared in 150 game seconds\n" << output.str();
    EXPECT_GE(Count(EventManager::OnPlayerPickedUpCollectable), 4) << "the coins, the heart and the energy lying about";
    EXPECT_EQ(Count(EventManager::CharacterCollectedOrb), 1) << "the first wave encounter's reward orb";
    EXPECT_EQ(PlayerState::Instance()->activeUpgrades.size(), 1u) << "a card was picked on the choice screen";

    const float current = hero->hitPoints.currentValue();
    const float most = hero->hitPoints.maxValue();
    EXPECT_NEAR(hitPoints->progress(), current / most, 1e-4f);
    ASSERT_NE(hitPoints->textBox.type(), nullptr) << "the hit-point bar has its text";
    EXPECT_EQ(hitPoints->textBox.type()->text(),
              fmt::format("{}/{}", static_cast<int>(current), static_cast<int>(most)));
    EXPECT_NEAR(energy->progress(), hero->energyPoints.currentValue() / hero->energyPoints.maxValue(), 1e-4f);
    EXPECT_EQ(Finish(), 0) << output.str();
}

// The first level's hint panel comes up a second into the level, stays five seconds and is gone two later.
TEST_F(RewardLoopTest, TheFirstLevelsHintShowsAfterASecondAndGoesAfterEight) {
    Boot(LevelOptions(kLevel1, 7));
    auto* hint = engine::FindObjectOfType<TextFadeoutHardcoded>();
    ASSERT_NE(hint, nullptr);
    engine::GameObject* panel = hint->root.Get();
    ASSERT_NE(panel, nullptr);
    const double start = engine::Time::timeAsDouble();
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_TRUE(PlayUntil([&] { return panel->activeSelf(); }, 2));
    EXPECT_NEAR(engine::Time::timeAsDouble() - start, 1.0, 0.05);
    ASSERT_TRUE(PlayUntil([] { return engine::FindObjectOfType<TextFadeoutHardcoded>() == nullptr; }, 8));
    EXPECT_NEAR(engine::Time::timeAsDouble() - start, 8.0, 0.05);
}

}  // namespace
}  // namespace gloam::testing
