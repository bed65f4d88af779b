/*
 * Checks the encounter bar and the battle-zone banner by raising the game's events by hand and
 * stepping time between them. LoadEncounter builds both widgets and a wave spawn whose flags and
 * styles decide what opens; Activate and Kill then raise events in that spawn's name, so no real
 * fight takes place. The banner pauses the level and waits in real time, while the bar runs on
 * game time, so with both the bar comes second. The boss test skips the spawn, hands a boss
 * straight to the bar and changes its hit points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/Time.h"
#include "game/enemies/BossCharacter.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/levels/WaveSpawn.h"
#include "game/ui/BattleZoneScreen.h"
#include "game/ui/EncounterBar.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/support/EventRecorder.h"

namespace {

using gloam::EventManager;

// A boss with an empty state machine setup, since the bar needs only its hit points and its type.
class TestBoss final : public gloam::BossCharacter {
protected:
    void SetupStateMachine() override {}
};

// What an encounter asks for. Tests name just the fields that differ from the defaults, and
// designated initialisers must keep this declaration order.
struct Encounter {
    bool banner = true;
    bool bar = true;
    bool style = true;
    int enemies = 5;
};

// The HUD's encounter bar and battle-zone banner, and a wave encounter of five enemies in two waves.
class EncounterBarTest : public gloam::testing::HudFixture {
protected:
    void LoadEncounter(Encounter encounter = {}) {
        LoadHud([this, encounter] {
            engine::RectTransform& root = Element("EncounterBar", canvas->transform(), {0, 900, 600, 100});
            bar = &root.gameObject().AddComponent<gloam::EncounterBar>();
            engine::RectTransform& box = Element("Container", root.transform(), {0, 0, 600, 100});
            bar->container = &box.gameObject();
            bar->hitPointBar = &Bar("HitPointBar", box.transform());
            bar->nameLabel = &Label("Name", box.transform());

            banner = &MakeBanner();
            // The HUD reaches the banner through this entry.
            hud->battleZone.gameObject = &banner->gameObject();

            spawn = &Create("Encounter").AddComponent<gloam::WaveSpawn>();
            spawn->showBattleZoneScreen = encounter.banner;
            spawn->showEncounterBar = encounter.bar;
            auto css = engine::DataAsset::Create<gloam::EncounterBarCSS>();
            css->encounterName = "CRAB NEST";
            // Left unset on request, for the case where a bar is asked for but has no style.
            if (encounter.style) spawn->waveCss = css;
            auto text = engine::DataAsset::Create<gloam::BattleZoneScreenCSS>();
            text->topText = "BATTLE";
            text->bottomText = "ZONE";
            spawn->battleZoneScreenCSS = text;
            // Splits the enemies over two waves, the larger half first: 5 gives (5 + 1) / 2 = 3
            // and then 2, while 0 gives two empty waves. The points stay blank because only their
            // number matters.
            for (int wave = 0, left = encounter.enemies; wave < 2; ++wave) {
                spawn->waves.emplace_back();
                const int here = wave == 0 ? (left + 1) / 2 : left;
                for (int i = 0; i < here; ++i) spawn->waves.back().points.emplace_back();
                left -= here;
            }
        });
    }

    // Starts inactive, as the tests expect the encounter to open it and the close to switch it off
    // again.
    gloam::BattleZoneScreen& MakeBanner() {
        engine::RectTransform& root = Element("BattleZone", canvas->transform(), {0, 0, 1920, 1080});
        root.gameObject().AddComponent<engine::Image>();
        auto& screen = root.gameObject().AddComponent<gloam::BattleZoneScreen>();
        screen.topText = &Label("Top", root.transform());
        screen.botText = &Label("Bottom", root.transform());
        root.gameObject().SetActive(false);
        return screen;
    }

    gloam::EnemyCharacter& MakeBoss(float hitPoints) {
        engine::GameObject& object = Create("Boss");
        auto& boss = object.AddComponent<TestBoss>();
        // Replaces the component's own hit points, so it has to happen before the boss is given to
        // a bar.
        boss.hitPoints = gloam::PointsWithUIStat("HitPoints", hitPoints);
        return boss;
    }

    void Activate() { Raise(EventManager::OnWaveSpawnActivated, &spawn->gameObject()); }
    // The spawn as sender is what ties a kill to the encounter; the victim is a fresh object each
    // time and was never one of the spawn's enemies.
    void Kill() { Raise(EventManager::OnWaveEnemyKilled, &spawn->gameObject(), &Create("Crab")); }
    bool Shown() const { return bar->container->activeInHierarchy(); }
    float Fill() const { return bar->hitPointBar->progress(); }
    std::string Count() const { return Text(*bar->hitPointBar); }

    gloam::EncounterBar* bar = nullptr;
    gloam::BattleZoneScreen* banner = nullptr;
    gloam::WaveSpawn* spawn = nullptr;
};

TEST_F(EncounterBarTest, AWaveEncounterComesInFillsToItsEnemiesCountsEveryKillAndGoesAfterTheLastWave) {
    LoadEncounter({.banner = false});
    // Created after loading, so it hears only what the encounter raises.
    gloam::testing::EventRecorder recorder;
    EXPECT_FALSE(Shown());
    Activate();
    EXPECT_EQ(recorder.Count(EventManager::OnEncounterBarAppears), 1) << "announced before it shows";
    EXPECT_EQ(bar->nameLabel->text(), "CRAB NEST");
    // The bar comes in half a second after the start: still hidden at 0.45 s, visible at 0.55 s.
    StepSeconds(0.45f);
    EXPECT_FALSE(Shown());
    StepSeconds(0.1f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Fill(), 0.0f);

    StepSeconds(0.6f);  // half-way through the one-second fill
    EXPECT_GT(Fill(), 0.2f);
    EXPECT_LT(Fill(), 0.9f);
    Kill();  // during the fill: counted, but the fill still ends on a full bar
    StepSeconds(1.0f);
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_EQ(Count(), "5/5");
    // The value already counts the kill, 5 - 1 = 4, although the text still reads 5/5.
    EXPECT_EQ(bar->currentValue(), 4);

    Kill();
    EXPECT_EQ(Count(), "3/5") << "the next kill shows the true count";
    // 3 of 5 left gives a fill of 0.6.
    EXPECT_FLOAT_EQ(Fill(), 0.6f);

    Raise(EventManager::OnLastWaveCleared, &spawn->gameObject());
    Kill();
    EXPECT_EQ(bar->currentValue(), 3) << "kills after the last wave are no longer counted";
    // The bar stays for one second after the last wave: still there at 0.95 s, gone at 1.05 s.
    StepSeconds(0.95f);
    EXPECT_TRUE(Shown());
    StepSeconds(0.1f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(recorder.Count(EventManager::OnEncounterBarDisappears), 1);
}

TEST_F(EncounterBarTest, AWaveOfNoEnemiesShowsAnEmptyBar) {
    LoadEncounter({.banner = false, .enemies = 0});
    Activate();
    StepSeconds(3.0f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Fill(), 0.0f);
    // Zero enemies over a maximum of zero would give NaN if simply divided, so the image's own
    // fill is checked as well.
    EXPECT_FALSE(std::isnan(bar->hitPointBar->foreground->fillAmount()));
    EXPECT_EQ(Count(), "0/0");
    // A plain 2 / 0 would be infinite; the bar has to answer with an empty fill.
    bar->hitPointBar->Set(2.0f, 0.0f);
    EXPECT_EQ(Fill(), 0.0f) << "a count over a maximum of nothing is no fill either";
}

TEST_F(EncounterBarTest, ASecondEncounterWhileTheBarRunsRestartsItAndCountsEachKillTwice) {
    LoadEncounter({.banner = false});
    Activate();
    StepSeconds(2.0f);
    Activate();
    StepSeconds(2.0f);
    // The restart sets the count back to 5, and this single kill then takes two: 5 - 2 = 3.
    Kill();
    EXPECT_EQ(bar->currentValue(), 3);
}

// The first three fields are the encounter's settings, the last two what should be seen on screen.
struct WhatShows {
    bool banner;
    bool bar;
    bool style;
    bool bannerOpens;
    bool barShows;
};

// Adds the parameter to the existing fixture, so these cases share its HUD and helpers.
class EncounterStartTest : public EncounterBarTest, public ::testing::WithParamInterface<WhatShows> {};

TEST_P(EncounterStartTest, TheEncounterOpensTheBannerAndTheBarItAsksFor) {
    const WhatShows expected = GetParam();
    LoadEncounter({.banner = expected.banner, .bar = expected.bar, .style = expected.style});
    Activate();
    StepSeconds(1.0f);
    // Checked after one second, while a banner would still be open, as it closes only after five.
    EXPECT_EQ(flow->activeScreen() == banner, expected.bannerOpens);
    StepSeconds(6.0f);  // the bar comes in on game time, once the banner has let the level go on
    EXPECT_EQ(Shown(), expected.barShows);
}

// The fourth case is the odd one: the bar is asked for but has no style, so the banner opens
// alone.
INSTANTIATE_TEST_SUITE_P(Flags, EncounterStartTest,
                         ::testing::Values(WhatShows{true, true, true, true, true},
                                           WhatShows{true, false, true, true, false},
                                           WhatShows{false, true, true, false, true},
                                           WhatShows{true, true, false, true, false},
                                           WhatShows{false, false, true, false, false}));

TEST_F(EncounterBarTest, TheBannerPausesTheLevelShowsItsTextsAndClosesItselfFiveRealSecondsLater) {
    LoadEncounter();
    Activate();
    StepFrames(1);
    EXPECT_EQ(flow->activeScreen(), banner);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(banner->topText->text(), "BATTLE");
    EXPECT_EQ(banner->botText->text(), "ZONE");

    StepSeconds(4.9f);
    EXPECT_EQ(flow->activeScreen(), banner);
    // Together with the first frame this passes five seconds, just after the banner was still seen
    // open at 4.9 s.
    StepSeconds(0.2f);
    EXPECT_EQ(flow->activeScreen(), nullptr);
    // The stack empties first; game time and the banner's object are checked after a further half
    // second.
    StepSeconds(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(banner->gameObject().activeSelf());

    // A second start without a style must still open the banner and leave its labels untouched.
    spawn->battleZoneScreenCSS = nullptr;
    banner->topText->SetText("KEPT");
    Activate();
    StepFrames(1);
    EXPECT_EQ(banner->topText->text(), "KEPT") << "without a style the previous texts stay";
}

TEST_F(EncounterBarTest, TheBannersTimedCloseLeavesAScreenOpenedOverItAndClosesTheBannerWhenItIsOnTopAgain) {
    LoadEncounter();
    gloam::UIScreen& settings = MakeScreen("SettingsScreen");
    Activate();
    StepSeconds(2.0f);
    // Opened two seconds into the banner's five, so the banner's time runs out underneath, at
    // about the third of the next four seconds.
    flow->GoToScreen(nullptr, &settings, false);
    StepSeconds(4.0f);
    EXPECT_EQ(flow->activeScreen(), &settings) << "the banner's time is up, but it is not the banner on top";
    // Both screens are still stacked, the banner below the settings.
    EXPECT_EQ(flow->screenStack.size(), 2u);

    flow->CloseActiveScreen(nullptr);
    StepSeconds(1.0f);
    EXPECT_TRUE(flow->screenStack.empty()) << "the banner went once it was on top again";
    StepSeconds(1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(EncounterBarTest, ABossBarFillsToTheWholeHitPointsFollowsThemAndGoesOnlyWhenTheHeroKillsABoss) {
    // The spawn asks for a banner too, but it is never activated here, so nothing pauses the game.
    LoadEncounter();
    gloam::EnemyCharacter& boss = MakeBoss(250.5f);
    StepFrames(1);
    gloam::testing::EventRecorder recorder;
    bar->ActivateBossEncounter(boss, engine::DataAsset::Create<gloam::EncounterBarCSS>());
    EXPECT_EQ(recorder.Count(EventManager::OnEncounterBarAppears), 1);
    // The maximum is a whole number: 250.5 becomes 250.
    EXPECT_EQ(bar->maxValue(), 250);
    StepSeconds(3.0f);
    EXPECT_EQ(Fill(), 1.0f);

    // Half of the real hit points, 125.25 / 250.5 = 0.5.
    boss.hitPoints.SetCurrentValue(125.25f);
    EXPECT_NEAR(Fill(), 0.5f, 0.001f) << "the bar is one of the boss's hit-point bars";

    // The sender is the killer and the second object the victim. Neither a boss killed by
    // something else nor another victim of the hero may end the bar.
    Raise(EventManager::CharacterIsKilled, &Create("Trap"), &boss.gameObject());
    Raise(EventManager::CharacterIsKilled, &hero->gameObject(), &Create("Rat"));
    StepSeconds(2.0f);
    EXPECT_TRUE(Shown()) << "only the hero's kill of a boss ends the bar";

    Raise(EventManager::CharacterIsKilled, &hero->gameObject(), &boss.gameObject());
    StepSeconds(2.0f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(recorder.Count(EventManager::OnEncounterBarDisappears), 1);
}

}  // namespace
