/*
 * Follows a breakable object from its first scratch to its removal. Hits go through TakeDamage,
 * which lowers the points by what armour lets through and raises events that a recorder collects
 * in order; at zero points the object breaks, turns off its collider and obstacle, plays its sound
 * and animation, and is destroyed two seconds later. The tests also cover what must happen just
 * once however many lethal hits arrive, and objects that lack the optional parts.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "game/camera/CameraShaker.h"
#include "game/combat/BreakableObject.h"
#include "game/foundation/ObjectPooler.h"
#include "game/world/DropCollectables.h"
#include "engine/core/ObjectQueries.h"
#include "tests/game/combat/CombatFixture.h"
#include "tests/support/EventRecorder.h"

namespace {

using gloam::BreakableObject;
using gloam::Damage;
using gloam::EventManager;

// Parsed once and shared by all crates through the function's static. Firing the Break trigger
// moves the model from Intact to Broken, which has no way back.
std::shared_ptr<const engine::AnimatorController> CrateController() {
    static const auto controller = engine::AnimatorControllerLoader::Parse(nlohmann::json::parse(R"({
        "class": "AnimatorController",
        "parameters": [{"name": "Break", "type": "trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Intact", "states": [
            {"name": "Intact", "transitions": [{"to": "Broken", "conditions": [{"parameter": "Break", "mode": "if"}]}]},
            {"name": "Broken"}
        ]}]
    })"), "Crate.json", "Crate");
    return controller;
}

// A crate of 10 hit points and 2 armour, with a collider, an obstacle and an animated model.
class BreakableObjectTest : public gloam::testing::CombatFixture {
protected:
    // The obstacle and the animator sit on child objects, so the breakable has to look below
    // itself to find them. The frame is stepped last, after the parts and stats are in place.
    BreakableObjectTest() {
        crate.SetLayer(13);
        collider = &crate.AddComponent<engine::BoxCollider>();
        obstacle = &engine::GameObject::Create("Obstacle", crate.transform()).AddComponent<engine::NavMeshObstacle>();
        obstacle->SetHeight(1.5f);
        animator = &engine::GameObject::Create("Model", crate.transform()).AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(CrateController());
        breakable.hitPoints = gloam::PointsWithUIStat("HP", 10);
        breakable.armorPoints = gloam::ConstantCharacterStat("Armor", 2);
        breakable.onBreakSFX = {crunch};
        StepFrames(1);
    }

    static std::shared_ptr<Damage> Hit(float amount, float armorPiercing = 0.0f) {
        return std::make_shared<Damage>(amount, false, gloam::AttackType::Melee, nullptr, armorPiercing);
    }
    float Points() const { return breakable.hitPoints.currentValue(); }

    gloam::AudioClipPlayer::Clip crunch = MakeClip("Crunch");
    // Members are initialised in the order they are declared, so the crate must stay above the
    // breakable that is added to it.
    engine::GameObject& crate = Create("Crate");
    BreakableObject& breakable = crate.AddComponent<BreakableObject>();
    engine::BoxCollider* collider = nullptr;
    engine::NavMeshObstacle* obstacle = nullptr;
    engine::Animator* animator = nullptr;
    gloam::testing::EventRecorder events;
};

TEST_F(BreakableObjectTest, ArmourTakesOffEachHitUnlessPierced) {
    struct Case {
        const char* name;
        float amount;
        float armorPiercing;
        float pointsAfter;
    };
    // Armour is scaled by one minus the piercing, then taken off the hit, with a floor of 0. With
    // piercing 0.5 the armour of 2 becomes 1, so a hit of 5 deals 4 and leaves 10 - 4 = 6 points.
    // The hit of 1 would give -1 without the floor and heal the crate.
    const Case cases[] = {
        {"a hit of 5 less 2 armour", 5, 0, 7},
        {"a hit of 1 is clamped to 0", 1, 0, 10},
        {"armour piercing 1 ignores the armour", 5, 1, 5},
        {"armour piercing 0.5 halves it", 5, 0.5f, 6},
    };
    for (const Case& c : cases) {
        // Points and recorded events are reset so that each case starts from a full crate and an
        // empty list.
        breakable.hitPoints.SetCurrentValue(10);
        events.heard.clear();
        auto dmg = Hit(c.amount, c.armorPiercing);
        breakable.TakeDamage(dmg);
        EXPECT_FLOAT_EQ(Points(), c.pointsAfter) << c.name;
        EXPECT_EQ(events.Names(), (std::vector<std::string>{"OnObstacleTakesPremitigateDamage", "OnObstacleTakesDamage"}))
            << c.name;
        EXPECT_EQ(events.heard[0].param.EventOrigin().Get(), &crate) << c.name;
        EXPECT_FALSE(events.heard[0].param.EventTarget()) << c.name;
        EXPECT_FALSE(breakable.IsBroken()) << c.name;
    }
}

TEST_F(BreakableObjectTest, BreaksOnceAndDisappearsTwoSecondsLater) {
    breakable.TakeDamage(Hit(20));
    breakable.TakeDamage(Hit(20));
    EXPECT_TRUE(breakable.IsBroken());
    EXPECT_EQ(events.Count(EventManager::ObjectBroken), 1);
    EXPECT_EQ(events.Count(EventManager::OnObstacleTakesDamage), 2) << "a hit on a broken object still counts";
    // The order is premitigate, damage, broken, then the second hit's pair, so index 2 is the
    // break.
    EXPECT_EQ(events.Names()[2], "ObjectBroken") << "right after the first hit's damage event";
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(obstacle->enabled());
    EXPECT_EQ(Playing(crunch), 1);
    breakable.Break();
    EXPECT_EQ(events.Count(EventManager::ObjectBroken), 1) << "breaking again does nothing";

    StepFrames(1);
    // The trigger may still be blending between states after one frame, so being on the way to
    // Broken counts as well.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Broken") ||
                animator->GetNextAnimatorStateInfo(0).IsName("Broken"));
    // The reference turns false once the object is destroyed, whereas a plain C++ reference could
    // not be tested. One frame plus 1.9 seconds stays just under the two seconds, and another 0.15
    // passes them.
    engine::Ref<engine::GameObject> object(crate);
    StepSeconds(1.9f);
    EXPECT_TRUE(object);
    StepSeconds(0.15f);
    EXPECT_FALSE(object);
}

TEST_F(BreakableObjectTest, TwoLethalHitsInOneFrameDropOnce) {
    auto& heart = Create("Heart");
    auto& pooler = Create("Pooler").AddComponent<gloam::ObjectPooler>();
    // Ties the Hp collectable to this template, so a drop shows up as another object named
    // "Heart".
    pooler.collectableItems.push_back({gloam::Collectable::CollectableType::Hp, &heart});
    auto& drop = crate.AddComponent<gloam::DropCollectables>();
    drop.table = std::make_shared<gloam::CollectablesDropTable>();
    drop.table->collectables.Add(gloam::Collectable::CollectableType::Hp, 1);
    StepFrames(1);

    // No frame passes between the two hits, so the crate still exists when the second one lands
    // and could drop again.
    breakable.TakeDamage(Hit(20));
    breakable.TakeDamage(Hit(20));
    int hearts = 0;
    for (engine::Transform* object : engine::FindObjectsOfType<engine::Transform>()) {
        // The template has the same name as its copies and must be left out of the count.
        hearts += object != &heart.transform() && object->gameObject().name == "Heart" ? 1 : 0;
    }
    EXPECT_EQ(hearts, 1);
}

TEST_F(BreakableObjectTest, HeightComesFromTheObstacle) {
    EXPECT_FLOAT_EQ(breakable.ObjectHeight(), 1.5f);
    // Changed after start-up, so the height has to be read from the obstacle at each call and not
    // cached.
    obstacle->SetHeight(2.0f);
    EXPECT_FLOAT_EQ(breakable.GetHeight(), 2.0f);

    auto& barrel = Create("Barrel").AddComponent<BreakableObject>();
    StepFrames(1);
    EXPECT_FLOAT_EQ(barrel.ObjectHeight(), 1.0f);
    EXPECT_FLOAT_EQ(barrel.GetHeight(), 1.0f) << "no obstacle: the object height";
    barrel.TakeDamage(Hit(1));
    EXPECT_TRUE(barrel.IsBroken()) << "no hit points, no armour, no animator, no collider: it just breaks";
    // A null record is rejected even though the barrel is already broken.
    EXPECT_THROW(barrel.TakeDamage(nullptr), std::invalid_argument);
}

TEST_F(BreakableObjectTest, HitsWithAShakeStyleShakeTheCamera) {
    auto& shaker = Create("Main Camera").AddComponent<gloam::CameraShaker>();
    auto css = std::make_shared<gloam::ShakeCSS>();
    // Without delays the shake begins inside TakeDamage, which lets the test check it without
    // stepping a frame.
    css->delay = 0;
    css->delayBeforeAnimation = 0;
    auto dmg = Hit(20);
    breakable.TakeDamage(Hit(3));
    EXPECT_FALSE(shaker.isShaking());
    dmg->ShakeCss = css;
    breakable.TakeDamage(dmg);
    EXPECT_TRUE(shaker.isShaking());
    // Stopped by hand so that the next positive answer can only come from the second hit.
    shaker.Stop();
    breakable.TakeDamage(dmg);
    EXPECT_TRUE(shaker.isShaking()) << "a broken object still shakes the camera";
}

}  // namespace
