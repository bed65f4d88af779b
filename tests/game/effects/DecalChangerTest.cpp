/*
 * Spawns crab enemies and checks that the decal under each follows the focus events and its own
 * enemy's death. Focus raises the same event for a focused object or for none, and the decals swap
 * between a normal and a targeted material in response. Once its enemy dies a decal is disabled
 * and no longer reacts to focus.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/rendering/DecalProjector.h"
#include "engine/rendering/Material.h"
#include "game/combat/Damage.h"
#include "game/effects/DecalChanger.h"
#include "game/foundation/EventManager.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace gloam::testing {
namespace {

// The shipped crab with its decal, under the hero's focus as the targeting announces it.
class DecalChangerTest : public EnemyFixture {
protected:
    DecalChangerTest() {
        BuildNavMesh();
        MakeHero(Vector3(0, 0, -8));
    }

    static engine::DecalProjector& DecalOf(EnemyCharacter& enemy) {
        auto* decal = enemy.GetComponentInChildren<engine::DecalProjector>(true);
        EXPECT_NE(decal, nullptr);
        return *decal;
    }
    // The tests compare material addresses, not contents, so they rely on repeated loads of one
    // path giving the same instance.
    std::shared_ptr<engine::Material> Material(const char* path) {
        return app().GetService<engine::AssetDatabase>().Load<engine::Material>(path);
    }
    // The event carries the hero together with the focused object, so a hero must exist first; the
    // fixture's constructor makes one. A null argument sends the empty parameter, meaning nothing
    // is focused.
    static void Focus(engine::GameObject* focused) {
        engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
        EventManager::TriggerEvent(EventManager::EnemyFocused,
                                   focused == nullptr ? EventParam::Empty() : EventParam(hero, focused));
    }
    static void Kill(EnemyCharacter& enemy) { enemy.TakeDamage(std::make_shared<Damage>(10000.0f), std::nullopt, 0); }
};

TEST_F(DecalChangerTest, TheFocusedEnemysDecalShowsTargetedAndEveryOtherItsNormalOne) {
    auto& crab = Spawn("prefabs/Crab", Vector3(-2, 0, 0));
    auto& other = Spawn("prefabs/Crab", Vector3(2, 0, 0));
    StepFrames(2);
    const auto normal = Material("assets/materials/DecalNormal");
    const auto targeted = Material("assets/materials/DecalTargeted");
    engine::DecalProjector& decal = DecalOf(crab);
    ASSERT_EQ(crab.decalChanger.Get(), decal.GetComponent<DecalChanger>()) << "the enemy found its decal";
    EXPECT_EQ(decal.sharedMaterial(), normal.get());
    // Transforming the origin by the placement matrix gives the decal's centre in the world.
    // Height is checked against the lift and the horizontal distance against the crab separately.
    const engine::Vector3 centre = decal.Placement().MultiplyPoint3x4(Vector3::zero());
    EXPECT_NEAR(centre.y, decal.lift, 1e-3f) << "on the floor";
    EXPECT_NEAR(Planar(centre, crab.transform().position()), 0.0f, 1e-3f) << "under the crab";

    Focus(&crab.gameObject());
    EXPECT_EQ(decal.sharedMaterial(), targeted.get());
    EXPECT_EQ(DecalOf(other).sharedMaterial(), normal.get());
    // Moving the focus straight from one crab to the other, with no empty focus between, must both
    // clear the first decal and mark the second.
    Focus(&other.gameObject());
    EXPECT_EQ(decal.sharedMaterial(), normal.get());
    EXPECT_EQ(DecalOf(other).sharedMaterial(), targeted.get());
    Focus(nullptr);
    EXPECT_EQ(DecalOf(other).sharedMaterial(), normal.get()) << "an empty focus clears it";
}

TEST_F(DecalChangerTest, TheDecalGoesOutForGoodWithItsOwnEnemysDeathOnly) {
    auto& crab = Spawn("prefabs/Crab", Vector3(-2, 0, 0));
    auto& other = Spawn("prefabs/Crab", Vector3(2, 0, 0));
    StepFrames(2);
    engine::DecalProjector& decal = DecalOf(crab);
    // The crab is focused before any death, so its decal holds the targeted material. The empty
    // focus after its death would normally restore the normal one; finding the targeted material
    // still there shows that the decal has stopped reacting.
    Focus(&crab.gameObject());
    Kill(other);
    StepFrames(1);
    EXPECT_TRUE(decal.enabled()) << "another's death leaves it";
    EXPECT_EQ(decal.sharedMaterial(), Material("assets/materials/DecalTargeted").get());

    Kill(crab);
    StepFrames(1);
    EXPECT_FALSE(decal.enabled());
    Focus(nullptr);
    Focus(&crab.gameObject());
    EXPECT_FALSE(decal.enabled()) << "a focus change leaves it off";
    EXPECT_EQ(decal.sharedMaterial(), Material("assets/materials/DecalTargeted").get()) << "and unchanged";
}

}  // namespace
}  // namespace gloam::testing
