/*
 * Checks the life of a particle effect: playing, stopping, the stopped callback, and the motion
 * and number of its particles. Systems start playing as they are created, so a test finishes its
 * settings before it first steps time. An effect counts as alive until its last particle could
 * have died, which is why the expected times add the longest start lifetime to the duration or to
 * the moment of Stop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public gloam::testing::SceneFixture {
protected:
    ParticleSystem& Make(const char* name, float duration, float lifetime, bool loop = false) {
        auto& system = Create(name).AddComponent<ParticleSystem>();
        Configure(system, duration, lifetime, loop);
        return system;
    }
    // Lifetimes are drawn between half of lifetime and the whole, so lifetime itself is the
    // longest one that the end of the effect has to wait for.
    static void Configure(ParticleSystem& system, float duration, float lifetime, bool loop) {
        system.duration = duration;
        system.startLifetime = engine::MinMaxCurve(lifetime * 0.5f, lifetime);
        system.loop = loop;
    }
    std::vector<float> stoppedAt;
    // Call it before the stop that is to be seen. Each callback adds one entry, so the size of
    // stoppedAt counts the stops and its values tell when they came.
    void Watch(ParticleSystem& system) {
        system.stopped.Add([this](ParticleSystem&) { stoppedAt.push_back(engine::Time::time()); });
    }
};

TEST_F(ParticleSystemTest, ANonLoopingEffectPlaysForItsDurationAndLongestLifetimeThenStops) {
    ParticleSystem& system = Make("Burst", 0.5f, 0.3f);  // plays on awake
    Watch(system);
    EXPECT_TRUE(system.isPlaying());
    // Past the duration of 0.5 but short of 0.5 + 0.3 = 0.8: emission has ended while particles
    // may still live.
    StepSeconds(0.55f);
    EXPECT_TRUE(system.isPlaying());
    EXPECT_FALSE(system.isEmitting());
    StepSeconds(0.3f);
    EXPECT_FALSE(system.IsAlive());
    ASSERT_EQ(stoppedAt.size(), 1u);
    // The end follows from the longest lifetime and not from those drawn. The callback may come up
    // to two frames after 0.8.
    EXPECT_NEAR(stoppedAt[0], 0.8f + kFrame, kFrame);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAtOnceAndTheStoppedCallbackFollowsTheLastParticle) {
    ParticleSystem& system = Make("Smoke", 1.0f, 0.4f, true);
    Watch(system);
    // Two full cycles, so a system that ignored loop would have ended long before.
    StepSeconds(2.0f);
    EXPECT_TRUE(system.isPlaying()) << "looping";
    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.IsAlive());
    // Still inside the longest lifetime of 0.4; the next step takes it to 0.45.
    StepSeconds(0.35f);
    EXPECT_TRUE(stoppedAt.empty());
    StepSeconds(0.1f);
    EXPECT_EQ(stoppedAt.size(), 1u);

    system.Play();
    // Clearing leaves no particle to wait for, so the second callback is due within one frame.
    system.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    StepFrames(1);
    EXPECT_EQ(stoppedAt.size(), 2u);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildrenUnlessAskedNot) {
    ParticleSystem& parent = Make("Parent", 1.0f, 1.0f);
    auto& childObject = engine::GameObject::Create("Child", parent.transform());
    auto& child = childObject.AddComponent<ParticleSystem>();
    // Both systems are brought to rest first, or the child would still be playing from its own
    // start and the checks below would prove nothing.
    parent.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    StepFrames(1);
    EXPECT_FALSE(child.IsAlive());

    // The argument leaves the children out; the plain Play below takes them along.
    parent.Play(false);
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(child.isPlaying());
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
}

TEST_F(ParticleSystemTest, StopActionDestroysTheObjectAndScaledTimeHoldsTheEffect) {
    ParticleSystem& system = Make("Spark", 0.2f, 0.1f);
    system.stopAction = ParticleSystem::StopAction::Destroy;
    // A Ref turns false once its object is destroyed, so it can be tested after system has become
    // a dangling reference.
    engine::Ref<engine::GameObject> object = &system.gameObject();
    engine::Time::SetTimeScale(0);
    // Over three times the effect's whole length of 0.2 + 0.1, yet at scale 0 none of it has
    // passed.
    StepSeconds(1.0f);
    EXPECT_TRUE(system.isPlaying());
    engine::Time::SetTimeScale(1);
    StepSeconds(0.35f);
    EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, TheLargestStartLifetimeOfEachMode) {
    engine::MinMaxCurve curve(2.0f, engine::AnimationCurve({{0, 0.5f}, {1, 1.5f}}));
    // The multiplier scales the highest key: 2 * 1.5 = 3.
    EXPECT_FLOAT_EQ(curve.Max(), 3.0f);
    // The larger constant counts, even when it is given first.
    EXPECT_FLOAT_EQ(engine::MinMaxCurve(4.0f, 2.0f).Max(), 4.0f);
    EXPECT_FLOAT_EQ(engine::MinMaxCurve(1.5f).Max(), 1.5f);
}

TEST_F(ParticleSystemTest, EmittedParticlesFlyOutwardsLiveTheirLifetimeAndStayUnderTheCap) {
    ParticleSystem& system = Make("Sparks", 10.0f, 0.5f, true);
    // A single value in place of the range from Make, so that the expected counts are exact to
    // about one particle.
    system.startLifetime = engine::MinMaxCurve(0.5f);
    system.emissionRate = 20.0f;
    system.startSpeed = engine::MinMaxCurve(2.0f);
    system.shapeRadius = 0.0f;
    system.transform().SetPosition({0, 5, 0});
    StepSeconds(0.4f);
    const auto& alive = system.particles();
    // 20 a second for 0.4 seconds gives 8, and none has reached its lifetime of 0.5 yet.
    EXPECT_NEAR(static_cast<float>(alive.size()), 8.0f, 1.0f);
    for (const ParticleSystem::Particle& particle : alive) {
        // Starting at the emitter itself, a particle is speed times age away from it: 0.4 units at
        // age 0.2.
        EXPECT_NEAR(engine::Vector3::Distance(particle.position, {0, 5, 0}), 2.0f * particle.age, 0.01f);
    }
    StepSeconds(1.0f);
    EXPECT_NEAR(static_cast<float>(system.particles().size()), 10.0f, 1.0f) << "half a second of them";
    for (const ParticleSystem::Particle& particle : system.particles()) EXPECT_LT(particle.age, 0.5f);

    system.maxParticles = 3;
    // Cleared so that particles born before the cap was lowered cannot be counted against it.
    system.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(system.particles().empty());
    system.Play();
    StepSeconds(1.0f);
    // Without the cap about 10 would be alive here, as above.
    EXPECT_EQ(system.particles().size(), 3u);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDownAndOneSeedGivesOneEffect) {
    auto run = [this](int seed) {
        ParticleSystem& system = Make("Dust", 1.0f, 2.0f);
        // Four times as long as the run, so no particle dies and both lists hold every one
        // emitted.
        system.startLifetime = engine::MinMaxCurve(2.0f);
        system.startSpeed = engine::MinMaxCurve(0.0f);
        system.gravityModifier = 1.0f;
        // Set before the first step, ahead of any particle being emitted.
        system.randomSeed = seed;
        StepSeconds(0.5f);
        std::vector<engine::Vector3> positions;
        for (const ParticleSystem::Particle& particle : system.particles()) {
            // Started at rest inside the unit sphere; fallen by about g t^2 / 2 since.
            EXPECT_LT(particle.position.y, 1.0f - 0.4f * 9.81f * particle.age * particle.age);
            positions.push_back(particle.position);
        }
        // Gone before the next run, which builds a system of its own.
        engine::Object::Destroy(system.gameObject());
        return positions;
    };
    std::vector<engine::Vector3> first = run(7);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

}  // namespace
