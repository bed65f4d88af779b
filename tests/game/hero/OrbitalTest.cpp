/*
 * Checks the orbitals that circle the hero and the bombardment that replaces them with orbitals
 * calling down rockets. The fixture hangs a ring under the hero, links the bombardment ability to
 * it and prepares a bombardment orbital as a template. Tests either add orbitals to the ring by
 * hand or activate the bombardment, which swaps the ring's contents, and then step time. Rockets
 * are observed through their tag, because they are called by the orbitals and not returned to the
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ObjectQueries.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/BurnDebuff.h"
#include "game/combat/ParabolicProjectile.h"
#include "game/hero/BombardmentAbility.h"
#include "game/hero/FireOrbital.h"
#include "game/hero/OrbitalAbility.h"
#include "tests/game/hero/WeaponFixture.h"

namespace gloam::testing {
namespace {

class OrbitalTest : public WeaponFixture {
protected:
    OrbitalTest() {
        hero = &MakeArmedHero({0, 0, 0, 1});
        ring = &engine::GameObject::Create("Orbitals", hero->transform()).AddComponent<OrbitalAbility>();
        auto& bombardment = hero->gameObject().AddComponent<BombardmentAbility>();
        bombardment.orbitalAbility = ring;
        this->bombardment = &bombardment;
        // Built under the inactive template root, so this orbital itself does not scan or fire;
        // the tests hand it to ActivateBombardmentOrbitals as the model for the real ones.
        bombardTemplate = &MakeOrbital<BombardmentOrbital>(Template("Bombardment"));
        bombardTemplate->projectilePrefab = rocketTemplate;
        bombardTemplate->ProjectileCountPerEnemy = 3;
        bombardTemplate->radius = 6;
    }

    // Gives the object a body and a trigger sphere before the orbital itself, so the orbital
    // touches characters and breakables without pushing them.
    template <class T>
    T& MakeOrbital(engine::GameObject& object) {
        object.AddComponent<engine::Rigidbody>();
        auto& collider = object.AddComponent<engine::SphereCollider>();
        collider.SetRadius(0.4f);
        collider.SetIsTrigger(true);
        T& orbital = object.AddComponent<T>();
        orbital.owner = hero;
        orbital.interactableLayers = CombatUtility::CharacterLayer | CombatUtility::BreakablesLayer;
        return orbital;
    }

    template <class T>
    T& AddToRing(std::string name) {
        T& orbital = MakeOrbital<T>(Create(std::move(name)));
        ring->orbitals.emplace_back(&orbital);
        return orbital;
    }

    // Counts active rockets only, so the template and spent shots kept for reuse add nothing.
    static int ShotsInFlight() {
        int live = 0;
        for (engine::GameObject* rocket : engine::GameObject::FindGameObjectsWithTag("Rocket")) live += rocket->activeInHierarchy() ? 1 : 0;
        return live;
    }

    PlayerCharacter* hero = nullptr;
    OrbitalAbility* ring = nullptr;
    BombardmentAbility* bombardment = nullptr;
    BombardmentOrbital* bombardTemplate = nullptr;
};

TEST_F(OrbitalTest, FourOrbitalsSitAQuarterTurnApartAndTurnAtTheirSpeed) {
    for (int i = 0; i < 4; ++i) AddToRing<Orbital>("Orbital");
    StepFrames(1);
    const float o = ring->o;
    EXPECT_NEAR(o, 10.0f * kFrame, 1e-4f);
    for (int i = 0; i < 4; ++i) {
        // The angle is in radians and grows by 10 a second. Orbital i is i quarter turns ahead of
        // the first: for i = 1 the cosine is near 0 and the sine near 1, which puts it about 2
        // units along z.
        const float a = o + static_cast<float>(i) * std::numbers::pi_v<float> / 2;
        const engine::Vector3 at = ring->orbitals[static_cast<std::size_t>(i)]->transform().position() - ring->transform().position();
        EXPECT_NEAR(at.x, 2 * std::cos(a), 1e-4f) << i;
        EXPECT_NEAR(at.y, 1, 1e-4f) << i;
        EXPECT_NEAR(at.z, 2 * std::sin(a), 1e-4f) << i;
    }
}

TEST_F(OrbitalTest, AFireOrbitalHitsWhatItTouchesAndBurnsItOnce) {
    FireOrbital& fire = AddToRing<FireOrbital>("FireOrbital");
    fire.burnData.chanceToApply = 1.0f;
    // Stands on the circle of radius 2. Two seconds at 10 radians a second make about 3.2 turns,
    // so the orbital comes by more than once.
    Target& enemy = MakeTarget("Enemy", {2, 0, 0}, 1000);
    StepSeconds(2);
    EXPECT_LT(enemy.hitPoints.currentValue(), 1000 - 2 * 3);  // touched on more than one turn
    // The burn is certain on a touch, yet later touches must not stack a second one beside the
    // first.
    int burns = 0;
    for (const auto& debuff : enemy.debuffs->elements) burns += dynamic_cast<BurnDebuff*>(debuff.get()) != nullptr ? 1 : 0;
    EXPECT_EQ(burns, 1);
}

TEST_F(OrbitalTest, ABombardmentScanCallsTheShotsOfEachEnemyAndTheyLandNearIt) {
    MakeFloor();
    MakeTarget("Near", {2, 0, 2}, 1000);
    MakeTarget("Other", {-2, 0, 2}, 1000);
    auto orbitals = bombardment->ActivateBombardmentOrbitals(*bombardTemplate, 1);
    ASSERT_EQ(orbitals.size(), 1u);
    StepFrames(1);  // the first scan
    StepSeconds(0.36f);
    // Both enemies stand about 2.8 away, within the radius of 6, and get three shots each. By now
    // all six are up and none has burst.
    EXPECT_EQ(ShotsInFlight(), 6);
}

TEST_F(OrbitalTest, TakingTheBombardmentRemovesEveryOtherOrbital) {
    AddToRing<FireOrbital>("FireOrbital");
    AddToRing<Orbital>("Orbital");
    StepFrames(1);
    auto made = bombardment->ActivateBombardmentOrbitals(*bombardTemplate, 2);
    StepFrames(1);
    EXPECT_EQ(made.size(), 2u);
    // The ring held two orbitals before as well, so the size alone proves no replacement; the
    // failed search by name below does.
    EXPECT_EQ(ring->orbitals.size(), 2u);
    EXPECT_EQ(engine::GameObject::Find("FireOrbital"), nullptr);
}

// Shots called by orbitals that a new bombardment has replaced are never fired.
TEST_F(OrbitalTest, ShotsOfADestroyedOrbitalAreNotFired) {
    MakeFloor();
    MakeTarget("Near", {2, 0, 2}, 1000);
    bombardment->ActivateBombardmentOrbitals(*bombardTemplate, 1);
    StepFrames(1);  // the scan calls three shots, all still waiting
    // A count of 0 removes the calling orbital and makes no new one, so a rocket seen afterwards
    // could come only from the shots already called.
    bombardment->ActivateBombardmentOrbitals(*bombardTemplate, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(ShotsInFlight(), 0);
}

// A long bombardment reuses its shots instead of leaving every spent one in the scene.
TEST_F(OrbitalTest, ALongBombardmentKeepsAFewShotsOnly) {
    MakeFloor();
    // Enough hit points to outlive twenty seconds of shots, so the bombardment does not run out of
    // targets.
    MakeTarget("Near", {2, 0, 2}, 100000);
    bombardment->ActivateBombardmentOrbitals(*bombardTemplate, 1);
    StepSeconds(20);
    // The search includes inactive objects, so spent shots waiting for reuse and the template
    // count toward the limit too.
    EXPECT_LE(engine::FindObjectsOfType<ParabolicProjectile>(true).size(), 12u);
}

}  // namespace
}  // namespace gloam::testing
