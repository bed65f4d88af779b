/*
 * Plays the first demo level in this process and checks two animated interface pieces between
 * frames: a shield bar that breaks and returns, and an upgrade card's shine. Each test boots
 * through the shared fixture, plays two frames, finds its object by component type, triggers the
 * animation by hand and samples it at chosen frame counts. One sample falls while the clip runs
 * and a later one after it has settled, so the frame counts and the clips' lengths have to stay in
 * step.
 */
#include <gtest/gtest.h>

#include "engine/animation/LookAtRig.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/effects/BuoyancyBob.h"
#include "game/effects/HeadTracking.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/ui/EnemyUILoader.h"
#include "game/ui/ShieldBar.h"
#include "game/ui/ShinyElement.h"
#include "game/ui/UpgradeCard.h"
#include "tests/app/PlayFixture.h"

namespace gloam::testing {
namespace {

using GenericAnimatorsContentTest = PlayFixture;

// The shipped shield bar breaks away and comes back through its clips; the first demo level's bars face the
// camera, its training dummy watches the hero and its orbs bob.
TEST_F(GenericAnimatorsContentTest, TheFirstDemoLevelsBarsDummyAndShieldClipsPlay) {
    Boot(LevelOptions(kLevel1, 7));
    PlayFrames(2);

    ShieldBar* bar = nullptr;
    for (EnemyCharacter* enemy : engine::FindObjectsOfType<EnemyCharacter>()) {
        auto* loader = enemy->GetComponentInChildren<EnemyUILoader>();
        // The slot is tested before the cast because an enemy may carry a loader with no shield
        // bar in it. A bar of another type casts to null, and the search goes on to the next
        // enemy.
        if (loader != nullptr && loader->shieldBar.type() != nullptr) bar = dynamic_cast<ShieldBar*>(loader->shieldBar.type());
        if (bar != nullptr) break;
    }
    ASSERT_NE(bar, nullptr) << "an armoured enemy in the level";
    // Bars stay hidden until their owner is hit, so this one is activated by hand and no damage is
    // dealt.
    bar->gameObject().SetActive(true);
    auto* group = bar->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    bar->Break();
    PlayFrames(40);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "broken away";
    bar->Show();
    // Three frames land inside the return clip: a bar that jumped straight to its end would
    // already have full scale and fail the check below.
    PlayFrames(3);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(bar->transform().localScale().x, 1.0f) << "growing in";
    PlayFrames(30);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1.0f);

    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* loader = engine::FindObjectOfType<EnemyUILoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_LT(engine::Quaternion::Angle(loader->transform().rotation(), camera->transform().rotation()), 0.1f)
        << "enemy bars face the camera";

    auto trackers = engine::FindObjectsOfType<HeadTracking>();
    ASSERT_FALSE(trackers.empty()) << "the training dummy watches";
    EXPECT_TRUE(trackers.front()->tracking());
    EXPECT_NE(trackers.front()->GetComponentInParent<engine::LookAtRig>(), nullptr);
}

// The upgrade card's shine plays through its animator: selected, the card shines over its face and settles.
TEST_F(GenericAnimatorsContentTest, AnUpgradeCardsShineLightsItsFaceAndSettles) {
    Boot(LevelOptions(kLevel1, 7));
    PlayFrames(2);
    auto shines = engine::FindObjectsOfType<ShinyElement>(true);
    ShinyElement* shine = nullptr;
    for (ShinyElement* candidate : shines) {
        // There is no break, so the last shine found under a card is the one tested. Both lookups
        // pass true so that inactive objects count too.
        if (candidate->GetComponentInParent<UpgradeCard>(true) != nullptr) shine = candidate;
    }
    ASSERT_NE(shine, nullptr) << "the upgrade screen's cards";
    ASSERT_NE(shine->shineAnimator.Get(), nullptr) << "the card's shine has an animator";
    // An object is active in the hierarchy only when its parents are too, so the walk goes up to
    // the root.
    for (engine::Transform* at = &shine->transform(); at != nullptr; at = at->parent()) at->gameObject().SetActive(true);
    auto* face = shine->GetComponent<engine::Image>();
    ASSERT_NE(face, nullptr);
    engine::Time::SetTimeScale(0.0f);  // the choice screen pauses the level; the shine plays on real time
    shine->Shine();
    PlayFrames(9);
    EXPECT_GT(face->color().a, 0.3f);
    EXPECT_TRUE(shine->shineAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shine"));
    PlayFrames(40);
    EXPECT_FLOAT_EQ(face->color().a, 0.0f);
    EXPECT_TRUE(shine->shineAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
}  // namespace gloam::testing
