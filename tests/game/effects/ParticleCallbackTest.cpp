/*
 * Checks how particle contacts become damage and what happens to a particle system once it stops.
 * Each test fires one burst at a ring of walls and compares the fixture's own contact counts with
 * the damage rolls, the hero's hit points and the stop calls. Arm hands the callback its damage
 * roll, owner and stop action, and until then contacts are counted but do no harm. A loose system
 * ends up destroyed, while one carried by its owner is switched off.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "game/effects/ParticleCallback.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace gloam::testing {
namespace {

// A flat burst of 16 particles from the middle of a square of walls 3 away: three walls are colliders of the
// hero, the fourth a crate with no character.
class ParticleCallbackTest : public EnemyFixture {
protected:
    static constexpr Vector3 kCentre{20, 1, 0};

    ParticleCallbackTest() : hero(MakeHero(Vector3::zero())) {
        // The hero stands at the origin, so a collider centre given relative to the hero is also
        // its place in the world. A wall 6.5 long reaches 3.25 to each side, as far as the outer
        // face of its neighbours at 3 + 0.25, so the corners are closed.
        for (Vector3 offset : {Vector3(3, 0, 0), Vector3(0, 0, 3), Vector3(0, 0, -3)}) {
            auto& wall = hero.gameObject().AddComponent<engine::BoxCollider>();
            wall.SetCenter(kCentre + offset);
            wall.SetSize(offset.x != 0.0f ? Vector3(0.5f, 2, 6.5f) : Vector3(6.5f, 2, 0.5f));
        }
        crate = &Box("Crate", kCentre + Vector3(-3, 0, 0), Vector3(0.5f, 2, 6.5f));
        owner = &Create("Owner");
        engine::GameObject& object = Create("Blast");
        object.transform().SetPosition(kCentre);
        system = &object.AddComponent<engine::ParticleSystem>();
        system->duration = 0.1f;
        system->loop = false;
        system->playOnAwake = false;
        system->emissionRate = 0.0f;
        system->burstCount = 16;
        system->shape = engine::ParticleSystem::Shape::Circle;
        system->shapeRadius = 0.0f;
        // At speed 10 a particle covers the 2.75 to a wall's inner face in about 0.28 s and the
        // way into a corner in about 0.39 s, well within its life of 1 s.
        system->startSpeed = engine::MinMaxCurve(10.0f);
        system->startLifetime = engine::MinMaxCurve(1.0f);
        system->collisionEnabled = true;
        // Takes a particle's whole life at its first contact, so one particle cannot be counted
        // twice.
        system->lifetimeLoss = 1.0f;
        // Counts contacts independently of the callback, which gives the tests a figure to hold
        // its rolls against.
        system->collided.Add([this](engine::ParticleSystem&, engine::GameObject& other) {
            ++(&other == crate ? crateContacts : heroContacts);
        });
        callback = &object.AddComponent<ParticleCallback>();
    }

    void Arm(float destroyDelay = 0.5f) {
        // Each roll is worth 2 points and is counted, so the damage can be checked from the number
        // of rolls.
        callback->Setup([this] { ++rolls; return 2.0f; }, 0.0f, 0.0f, 0.5f, destroyDelay, owner,
                        [this] { ++stops; });
    }

    TestHero& hero;
    engine::GameObject* crate = nullptr;
    engine::GameObject* owner = nullptr;
    engine::ParticleSystem* system = nullptr;
    ParticleCallback* callback = nullptr;
    int heroContacts = 0;
    int crateContacts = 0;
    int rolls = 0;
    int stops = 0;
};

TEST_F(ParticleCallbackTest, EachParticleThatTouchesACharacterHurtsItOnceWithAFreshRoll) {
    StepFrames(1);
    Arm();
    system->Play();
    StepSeconds(0.6f);
    EXPECT_EQ(heroContacts + crateContacts, 16) << "every particle hit a wall";
    ASSERT_GT(heroContacts, 0);
    ASSERT_GT(crateContacts, 0);
    EXPECT_EQ(rolls, heroContacts) << "one roll a particle on the hero, none for the crate";
    // With 12 contacts on the hero, for example, 100 - 2 * 12 leaves 76 hit points.
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 100.0f - 2.0f * static_cast<float>(heroContacts));
    EXPECT_EQ(stops, 0);
}

TEST_F(ParticleCallbackTest, WhenTheSystemStopsTheStopActionRunsAndALooseSystemIsDestroyedAfterTheDelay) {
    StepFrames(1);
    Arm(0.5f);
    system->Play();
    // The reference is taken while the object lives and turns false once it is destroyed. After
    // that `system` must not be used.
    engine::Ref<engine::GameObject> blast(&system->gameObject());
    ASSERT_TRUE(StepUntil([&] { return stops > 0; }, 120));
    EXPECT_EQ(stops, 1);
    // 0.4 s after the stop is still inside the delay of 0.5 s, and 0.6 s is past it.
    StepSeconds(0.4f);
    EXPECT_TRUE(blast);
    StepSeconds(0.2f);
    EXPECT_FALSE(blast);
}

// The enemy's blast is part of the enemy: put away, not destroyed, so its next special can play it again. It
// hurts no one while it is not set up.
TEST_F(ParticleCallbackTest, ACarriedSystemHurtsOnlyOnceSetUpAndIsSwitchedOffToPlayAgain) {
    // Being a child of its owner is what makes this a carried system.
    system->transform().SetParent(&owner->transform());
    StepFrames(1);
    system->Play();
    StepSeconds(1.3f);
    EXPECT_GT(heroContacts, 0);
    EXPECT_EQ(rolls, 0);
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 100.0f);
    engine::GameObject& blast = system->gameObject();
    EXPECT_FALSE(blast.activeSelf()) << "put away";

    // Set up before the object is switched on, since playOnAwake starts the burst by itself at
    // that moment. The first burst ran without a stop action, so the count of stops at the end is
    // 1 and not 2.
    Arm(0.2f);
    system->playOnAwake = true;
    blast.SetActive(true);
    StepSeconds(0.6f);
    EXPECT_GT(rolls, 0);
    EXPECT_LT(hero.hitPoints.currentValue(), 100.0f);
    ASSERT_TRUE(StepUntil([&] { return stops > 0; }, 120));
    StepSeconds(0.3f);
    EXPECT_FALSE(blast.activeSelf());
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace gloam::testing
