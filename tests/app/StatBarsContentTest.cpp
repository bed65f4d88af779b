/*
 * Boots the demo levels one after another and checks the bars that enemies and crates carry over
 * them. Each pass first confirms that every owner has its bars and that they are hidden, then
 * damages one enemy and one crate and reads the bars straight away. No frame is played between a
 * hit and its checks, so the bars have to follow through direct calls and not through a later
 * update. Each boot replaces the previous game, so pointers found in one pass must not be kept for
 * the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/ObjectQueries.h"
#include "engine/ui/Canvas.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Damage.h"
#include "game/combat/Shield.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/ui/AnimatedProgressBar.h"
#include "game/ui/EnemyUILoader.h"
#include "game/ui/ObstacleUILoader.h"
#include "game/ui/PlayerCharacterUILoader.h"
#include "game/ui/ShieldBar.h"
#include "tests/app/PlayFixture.h"

namespace gloam::testing {
namespace {

using StatBarsContentTest = PlayFixture;

// Returns null when the owner has no such loader; the loops check for that before the later steps
// dereference the result.
template <class Loader>
Loader* BarsOf(engine::Component& owner) {
    return owner.GetComponentInChildren<Loader>();
}

// The slot holds an interface, so the result is null when it is empty or filled by another kind of
// bar.
AnimatedProgressBar* HitPointsBar(StatBarsLoader& loader) {
    return dynamic_cast<AnimatedProgressBar*>(loader.hitPointsBar.type());
}

// Each demo level's fighters and crates carry their bars over them on a world canvas of their own: hidden until
// the owner's first hit (the demo levels' settings), then following its hit points (and an armoured enemy's
// shield gauge) until it dies or breaks. The hero's own bars stay hidden there.
TEST_F(StatBarsContentTest, EveryEnemyAndCrateOfTheDemoLevelsShowsBarsFromItsFirstHit) {
    // Covers scenes 3, 4 and 5, and the trace names the scene in any failure.
    for (int scene = kLevel1; scene <= kLevel1 + 2; ++scene) {
        SCOPED_TRACE(scene);
        Boot(LevelOptions(scene, 7));
        PlayFrames(2);
        auto enemies = engine::FindObjectsOfType<EnemyCharacter>();
        auto crates = engine::FindObjectsOfType<BreakableObject>();
        ASSERT_FALSE(enemies.empty());
        ASSERT_FALSE(crates.empty());
        auto* heroBars = BarsOf<PlayerCharacterUILoader>(*Hero());
        ASSERT_NE(heroBars, nullptr);
        EXPECT_FALSE(heroBars->barsShown()) << "on PC the HUD shows the hero's points";
        for (EnemyCharacter* enemy : enemies) {
            SCOPED_TRACE(enemy->gameObject().name);
            auto* loader = BarsOf<EnemyUILoader>(*enemy);
            ASSERT_NE(loader, nullptr) << "no bars over the enemy";
            EXPECT_FALSE(loader->barsShown()) << "not hit yet";
            ASSERT_NE(loader->GetComponent<engine::Canvas>(), nullptr);
            EXPECT_EQ(loader->GetComponent<engine::Canvas>()->renderMode, engine::Canvas::RenderMode::WorldSpace);
            AnimatedProgressBar* bar = HitPointsBar(*loader);
            ASSERT_NE(bar, nullptr);
            EXPECT_FALSE(bar->gameObject().activeInHierarchy());
            // The hidden bar must already match the hit points, so that it shows the right value
            // when the first hit reveals it.
            EXPECT_FLOAT_EQ(bar->progress(), enemy->hitPoints.currentValue() / enemy->hitPoints.maxValue());
            if (Shield* shield = enemy->GetComponent<Shield>()) {
                auto* shieldBar = dynamic_cast<ShieldBar*>(loader->shieldBar.type());
                ASSERT_NE(shieldBar, nullptr) << "an armoured enemy shows its gauge";
                // The shield and the loader have to point at the same bar. The cast compares them
                // as the interface type, whose address can differ from that of the whole object.
                EXPECT_EQ(shield->shieldBar.type(), static_cast<IShieldBar*>(shieldBar));
                EXPECT_FALSE(shieldBar->gameObject().activeInHierarchy());
            }
        }
        for (BreakableObject* crate : crates) {
            SCOPED_TRACE(crate->gameObject().name);
            auto* loader = BarsOf<ObstacleUILoader>(*crate);
            ASSERT_NE(loader, nullptr) << "no bar over the crate";
            EXPECT_FALSE(loader->barsShown());
            ASSERT_NE(HitPointsBar(*loader), nullptr);
        }

        // The checks below expect the hit to lower the hit points, so an enemy without a shield is
        // picked.
        auto unshielded = std::find_if(enemies.begin(), enemies.end(),
                                       [](EnemyCharacter* e) { return e->GetComponent<Shield>() == nullptr; });
        ASSERT_NE(unshielded, enemies.end());
        EnemyCharacter& enemy = **unshielded;
        auto& enemyBars = *BarsOf<EnemyUILoader>(enemy);
        AnimatedProgressBar& enemyBar = *HitPointsBar(enemyBars);
        // Read before the hit, because it serves twice: the bar must fall below it while the fill
        // behind stays at it.
        const float before = enemyBar.progress();
        enemy.TakeDamage(std::make_shared<Damage>(1.0f), std::nullopt, 1.0f);
        EXPECT_TRUE(enemyBars.barsShown()) << "the first hit shows the bars";
        EXPECT_TRUE(enemyBar.gameObject().activeInHierarchy());
        EXPECT_LT(enemyBar.progress(), before) << "the bar follows the hit at once";
        EXPECT_FLOAT_EQ(enemyBar.progress(), enemy.hitPoints.currentValue() / enemy.hitPoints.maxValue());
        EXPECT_FLOAT_EQ(enemyBar.hitBackground->fillAmount(), before) << "the lost part shows for a moment";

        BreakableObject& crate = *crates.front();
        auto& crateBars = *BarsOf<ObstacleUILoader>(crate);
        crate.TakeDamage(std::make_shared<Damage>(1.0f));
        EXPECT_TRUE(crateBars.barsShown());
        // A hit worth the full hit points breaks the crate whatever the first hit left. The order
        // matters: the bar has to be seen shown before its disappearance proves anything.
        crate.TakeDamage(std::make_shared<Damage>(crate.hitPoints.maxValue()));
        EXPECT_FALSE(crateBars.barsShown()) << "a broken crate's bar goes";
        EXPECT_FALSE(HitPointsBar(crateBars)->gameObject().activeInHierarchy());
    }
}

}  // namespace
}  // namespace gloam::testing
