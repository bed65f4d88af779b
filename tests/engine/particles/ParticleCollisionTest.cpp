/*
 * Checks how particles meet colliders: which walls stop them, what each contact reports, and what
 * is left when collisions are off. The fixture sets up one system and four walls, and its collided
 * handler gathers counts by object name and copies of the contacts. The tests adjust the system
 * before they step time, then read those records. A test that plays the system a second time
 * clears the records it reads again first.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;

// A burst flying out flat from the middle of a closed square of walls 3 away.
class ParticleCollisionTest : public gloam::testing::SceneFixture {
protected:
    ParticleCollisionTest() {
        for (Vector3 at : {Vector3(3, 1, 0), Vector3(-3, 1, 0), Vector3(0, 1, 3), Vector3(0, 1, -3)}) {
            GameObject& wall = Create("Wall");
            wall.transform().SetPosition(at);
            // The walls at x = 3 and x = -3 are thin in x and run along z, the other two the other
            // way round. A length of 6.5 reaches 3.25 each way, the same as the outer faces, so
            // the corners are closed.
            const bool alongZ = at.x != 0.0f;
            wall.AddComponent<engine::BoxCollider>().SetSize(alongZ ? Vector3(0.5f, 2, 6.5f) : Vector3(6.5f, 2, 0.5f));
            walls.push_back(&wall);
        }
        system = &Create("Burst").AddComponent<ParticleSystem>();
        // Half way up the walls, which span y from 0 to 2, so a flat burst cannot pass over or
        // under them.
        system->transform().SetPosition({0, 1, 0});
        system->duration = 0.1f;
        system->loop = false;
        system->emissionRate = 0.0f;
        system->burstCount = 16;
        system->shape = ParticleSystem::Shape::Circle;
        // With no radius they all start at the very centre, which makes the distance to each wall
        // known.
        system->shapeRadius = 0.0f;
        system->startSpeed = engine::MinMaxCurve(10.0f);
        system->startLifetime = engine::MinMaxCurve(3.0f);
        system->collisionEnabled = true;
        // A full loss kills a particle on its first contact; the bouncing test sets it to 0.
        system->lifetimeLoss = 1.0f;
        system->collided.Add([this](ParticleSystem& from, GameObject& other) {
            // All four walls share the name "Wall", so this is one total over the whole square.
            ++reports[other.name];
            from.GetCollisionEvents(other, events);
            for (const ParticleSystem::CollisionEvent& event : events) EXPECT_EQ(&event.collider->gameObject(), &other);
            // events is refilled at each report, so the contacts are copied out to outlast it.
            contacts.insert(contacts.end(), events.begin(), events.end());
        });
    }

    std::vector<GameObject*> walls;
    ParticleSystem* system = nullptr;
    std::map<std::string, int> reports;
    std::vector<ParticleSystem::CollisionEvent> events;
    std::vector<ParticleSystem::CollisionEvent> contacts;
};

TEST_F(ParticleCollisionTest, EachParticleThatDiesOnItsContactReportsItOnce) {
    StepFrames(2);
    ASSERT_EQ(system->particles().size(), 16u) << "the burst";
    for (const ParticleSystem::Particle& particle : system->particles()) EXPECT_NEAR(particle.velocity.y, 0.0f, 1e-5f) << "flat";
    // The farthest way out is into a corner, 2.75 * 1.414 = 3.89, or about 0.39 seconds at speed
    // 10. With a lifetime of 3 seconds, only a contact can have killed them by now.
    StepSeconds(1.0f);
    EXPECT_TRUE(system->particles().empty()) << "every one hit a wall and died";
    EXPECT_EQ(reports["Wall"], 16);
    for (const ParticleSystem::CollisionEvent& contact : contacts) {
        // The larger of the two coordinates is the distance to whichever wall was hit: 3 less half
        // the thickness of 0.5 gives 2.75.
        const float reach = std::max(std::abs(contact.intersection.x), std::abs(contact.intersection.z));
        EXPECT_NEAR(reach, 2.75f, 0.01f) << "on a wall's inner face";
        EXPECT_NEAR(contact.normal.magnitude(), 1.0f, 1e-3f);
        EXPECT_NEAR(contact.velocity.magnitude(), 10.0f, 1e-3f);
    }
    StepSeconds(1.0f);
    EXPECT_EQ(reports["Wall"], 16) << "nothing more";
}

TEST_F(ParticleCollisionTest, ASurvivingParticleBouncesOffAndReportsEachNewContact) {
    system->burstCount = 1;
    system->lifetimeLoss = 0.0f;
    system->bounce = 1.0f;
    system->startLifetime = engine::MinMaxCurve(2.0f);
    // Longer than the lifetime of 2, so this particle is gone before the second part plays
    // another.
    StepSeconds(2.2f);
    // At 10 a second across 5.3 between faces: a few contacts in two seconds, never the same wall twice running.
    EXPECT_GE(static_cast<int>(contacts.size()), 3);
    // Two seconds at speed 10 make 20 units of flight. Straight at a wall that gives 4 contacts;
    // near 45 degrees it gives about 3 on each axis, 6 in all.
    EXPECT_LE(static_cast<int>(contacts.size()), 8);
    for (std::size_t i = 1; i < contacts.size(); ++i) EXPECT_NE(contacts[i].collider.Get(), contacts[i - 1].collider.Get());

    system->bounce = 0.0f;
    contacts.clear();
    system->Play();
    StepSeconds(1.0f);
    EXPECT_EQ(contacts.size(), 1u) << "a particle stopped against a wall reports it once";
}

TEST_F(ParticleCollisionTest, OnlyCollidersOnItsLayersAndNoTriggersUnlessAskedStopParticles) {
    // In the order of the constructor, walls[0] is at x = 3 and walls[1] at x = -3, so the two
    // walls across z still stop particles.
    walls[0]->SetLayer(8);
    walls[1]->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    system->collidesWith = ~(1 << 8);
    system->startLifetime = engine::MinMaxCurve(0.5f);  // long enough to reach the walls, too short for what lies beyond
    StepSeconds(1.0f);
    const int total = reports["Wall"];
    EXPECT_LT(total, 16) << "some flew through the wall off its layers and the trigger";
    EXPECT_GT(total, 0);
    for (const ParticleSystem::CollisionEvent& contact : contacts) {
        EXPECT_NE(&contact.collider->gameObject(), walls[0]);
        EXPECT_NE(&contact.collider->gameObject(), walls[1]);
    }

    // With triggers and all layers let in, the square is closed again and the whole burst must be
    // stopped.
    system->collidesWithTriggers = true;
    system->collidesWith = ~0;
    reports.clear();
    system->Play();
    StepSeconds(1.0f);
    EXPECT_EQ(reports["Wall"], 16);
}

TEST_F(ParticleCollisionTest, WithoutCollisionsTheyFlyThroughAndBurstsComeWithEveryCycle) {
    system->collisionEnabled = false;
    system->loop = true;
    system->duration = 0.5f;
    system->startLifetime = engine::MinMaxCurve(0.2f);
    StepFrames(2);
    EXPECT_EQ(system->particles().size(), 16u);
    // Just past 0.3 seconds the first burst, which lives 0.2, is gone, and the next is not due
    // until 0.5.
    StepSeconds(0.3f);
    EXPECT_TRUE(system->particles().empty());
    StepSeconds(0.3f);
    EXPECT_EQ(system->particles().size(), 16u) << "the next cycle's burst";
    // Asking for empty() also matters because reading reports["Wall"] would insert an entry.
    EXPECT_TRUE(reports.empty());
}

}  // namespace
