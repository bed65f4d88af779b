/*
 * Checks three particle helpers: one that switches strike and death particles on from animation
 * events, one that follows a target and one that logs collisions. The event tests use short bursts
 * that start out inactive, so an active object means that an event reached it. Playing, finishing
 * and playing again all go through the object's active state, and so a burst has to switch itself
 * off before the next event can restart it. The collision test checks both the logged lines and
 * the recorded events against the walls it built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/animation/AnimationEventDispatch.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/QualitySettings.h"
#include "game/effects/ParticleEventController.h"
#include "game/effects/ParticleFollowTarget.h"
#include "game/effects/StopParticleRotationOnCollision.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;

class ParticleEventsTest : public SceneFixture {
protected:
    // A switched-off burst that plays when switched on and switches itself off when done.
    ParticleSystem& Burst(const char* name, engine::Transform& parent) {
        GameObject& object = engine::GameObject::Create(name, parent);
        auto& system = object.AddComponent<ParticleSystem>();
        system.loop = false;
        system.duration = 0.2f;
        // Emitting for 0.2 s with particles that live 0.2 s, a burst is over about 0.4 s after it
        // starts.
        system.startLifetime = engine::MinMaxCurve(0.2f);
        system.stopAction = ParticleSystem::StopAction::Disable;
        // Switched off after the settings are made, so the burst that plays later uses them.
        object.SetActive(false);
        return system;
    }
};

// Clips call the two events by name on the animated object; each switches its object on, which plays it.
TEST_F(ParticleEventsTest, ClipEventsSwitchOnTheStrikeAndDeathParticlesAndAPlayingOneIsLeftAlone) {
    GameObject& model = Create("Model");
    ParticleSystem& strike = Burst("Strike", model.transform());
    ParticleSystem& death = Burst("Death", model.transform());
    auto& events = model.AddComponent<ParticleEventController>();
    events.strikeParticle = &strike;
    events.deathParticle = &death;

    EXPECT_EQ(engine::DeliverAnimationEvent(model, engine::NamedEvent("StrikeParticle")), 1);
    EXPECT_TRUE(strike.gameObject().activeSelf());
    EXPECT_TRUE(strike.isPlaying());
    EXPECT_FALSE(death.gameObject().activeSelf());
    StepSeconds(0.1f);
    // Taken partway through the run, since a restart would set the time back to 0 and show up in
    // the comparison.
    const float into = strike.time();
    events.StrikeParticle();
    EXPECT_FLOAT_EQ(strike.time(), into) << "already on: not started again";
    // With the 0.1 s before it this makes 0.6 s, past the 0.4 s a burst lasts, so its stop action
    // has had time to switch it off.
    StepSeconds(0.5f);
    EXPECT_FALSE(strike.gameObject().activeSelf()) << "done and switched off";
    EXPECT_EQ(engine::DeliverAnimationEvent(model, engine::NamedEvent("DeathParticle")), 1);
    EXPECT_TRUE(death.isPlaying());
    engine::DeliverAnimationEvent(model, engine::NamedEvent("StrikeParticle"));
    EXPECT_TRUE(strike.isPlaying()) << "and on again at the next strike";

    events.strikeParticle = nullptr;
    events.StrikeParticle();  // none set: nothing happens
}

TEST_F(ParticleEventsTest, WithoutVisualEffectsOnlyParticlesThatCollideComeOn) {
    GameObject& model = Create("Model");
    ParticleSystem& sparks = Burst("Sparks", model.transform());
    ParticleSystem& blast = Burst("Blast", model.transform());
    // The two bursts differ in this setting alone, so it is what decides which of them comes on.
    blast.collisionEnabled = true;
    auto& events = model.AddComponent<ParticleEventController>();
    app().GetService<engine::QualitySettings>().SetVisualEffectsAllowed(false);
    events.strikeParticle = &sparks;
    events.StrikeParticle();
    EXPECT_FALSE(sparks.gameObject().activeSelf());
    // The blast takes the same slot as the sparks, so both go through the same event and the same
    // quality setting.
    events.strikeParticle = &blast;
    events.StrikeParticle();
    EXPECT_TRUE(blast.isPlaying());
}

TEST_F(ParticleEventsTest, AFollowingObjectKeepsToItsTargetOnlyWhileFollowing) {
    GameObject& hero = Create("Hero");
    auto& follow = Create("Sparkles").AddComponent<ParticleFollowTarget>();
    follow.target = &hero.transform();
    hero.transform().SetPosition({3, 0, 1});
    StepFrames(1);
    EXPECT_EQ(follow.transform().position(), Vector3::zero()) << "not following yet";
    follow.isFollowing = true;
    StepFrames(1);
    EXPECT_EQ(follow.transform().position(), Vector3(3, 0, 1));
    // isFollowing stays true, so it is the missing target that keeps the object in place when the
    // hero moves on.
    follow.target = nullptr;
    hero.transform().SetPosition({5, 0, 5});
    StepFrames(1);
    EXPECT_EQ(follow.transform().position(), Vector3(3, 0, 1)) << "a lost target leaves it where it is";
}

TEST_F(ParticleEventsTest, TheDiagnosticLogsEachCollisionAndKeepsItsEventsWithoutChangingTheScene) {
    std::vector<GameObject*> walls;
    for (Vector3 at : {Vector3(3, 0, 0), Vector3(-3, 0, 0), Vector3(0, 0, 3), Vector3(0, 0, -3)}) {
        GameObject& wall = Create("Wall");
        // The walls form a closed square around the spray, so a particle cannot leave without
        // touching one.
        wall.transform().SetPosition(at);
        wall.AddComponent<engine::BoxCollider>().SetSize(at.x != 0.0f ? Vector3(0.5f, 2, 6.5f) : Vector3(6.5f, 2, 0.5f));
        walls.push_back(&wall);
    }
    GameObject& object = Create("Spray");
    // Inactive while it is put together, so the burst does not start before the collision settings
    // and the diagnostic's reference are in place.
    object.SetActive(false);
    auto& system = object.AddComponent<ParticleSystem>();
    system.emissionRate = 0.0f;
    system.burstCount = 8;
    system.shape = ParticleSystem::Shape::Circle;
    system.loop = false;
    system.duration = 0.1f;
    system.shapeRadius = 0.0f;
    system.startSpeed = engine::MinMaxCurve(10.0f);
    system.startLifetime = engine::MinMaxCurve(2.0f);
    system.collisionEnabled = true;
    // A particle ends at its first contact, which is why 8 particles give 8 log lines and no
    // repeats from bounces.
    system.lifetimeLoss = 1.0f;
    auto& diagnostic = object.AddComponent<StopParticleRotationOnCollision>();
    diagnostic.particles = &system;
    object.SetActive(true);
    // The longest way, into a corner, takes about 0.39 s at speed 10, so a second is enough for
    // the whole burst.
    StepSeconds(1.0f);
    const auto errors = log.Messages(engine::LogLevel::Error);
    EXPECT_EQ(errors.size(), 8u) << "one line a particle";
    for (const std::string& line : errors) EXPECT_EQ(line, "Colliding Wall");
    ASSERT_FALSE(diagnostic.collisionEvents.empty());
    // The kept events are compared by object identity, because the four walls share one name and
    // the log line cannot tell them apart.
    for (const auto& event : diagnostic.collisionEvents) {
        EXPECT_NE(std::find(walls.begin(), walls.end(), &event.collider->gameObject()), walls.end());
    }
    for (GameObject* wall : walls) EXPECT_TRUE(wall->activeSelf());
}

}  // namespace
}  // namespace gloam::testing
