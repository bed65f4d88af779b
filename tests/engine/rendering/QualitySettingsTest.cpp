/*
 * Checks what a quality level changes: the number of particles, the render scale and whether
 * visual effects are made. ParticlesAfterASecond runs a particle system for one second under the
 * current level, so a test sets the level first and then compares counts. The remaining tests ask
 * the settings service directly, including for levels that do not exist.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/QualitySettings.h"
#include "tests/support/SceneFixture.h"

namespace {

class QualitySettingsTest : public gloam::testing::SceneFixture {
protected:
    engine::QualitySettings& Quality() { return app().GetService<engine::QualitySettings>(); }
    // Particles alive after a second of a system emitting 100 a second that live 10 s.
    int ParticlesAfterASecond(bool colliding = false) {
        LoadScene(3, "Level", [](engine::Scene&) {});
        auto& particles = Create("Sparks").AddComponent<engine::ParticleSystem>();
        particles.emissionRate = 100.0f;
        // The limit of 1000 and the lifetime of 10 s are both out of reach within one second, so
        // the count equals what was released: about 100.
        particles.maxParticles = 1000;
        particles.startLifetime = engine::MinMaxCurve(10.0f);
        particles.collisionEnabled = colliding;
        particles.Play();
        StepSeconds(1.0f);
        return static_cast<int>(particles.particles().size());
    }
};

TEST_F(QualitySettingsTest, ALowerLevelSpawnsAndDrawsFewerParticles) {
    // The full count is taken before the level drops, because the thinned count is compared with
    // it.
    int full = ParticlesAfterASecond();
    Quality().SetQualityLevel(0);
    int thinned = ParticlesAfterASecond();
    EXPECT_NEAR(full, 100, 2);
    // The tolerance of 2 leaves room for the rounding of emission to whole particles.
    EXPECT_NEAR(thinned, static_cast<int>(full * engine::QualitySettings::Levels()[0].particleDensity), 2);
}

TEST_F(QualitySettingsTest, ALevelBringsItsRenderScaleAndUnknownLevelsAndScalesAreRefused) {
    Quality().SetQualityLevel(1);
    EXPECT_FLOAT_EQ(Quality().renderScale(), engine::QualitySettings::Levels()[1].renderScale);
    // A scale that is too large is cut to the maximum, whereas an unknown level throws.
    Quality().SetRenderScale(5.0f);
    EXPECT_FLOAT_EQ(Quality().renderScale(), engine::QualitySettings::kMaxRenderScale);
    EXPECT_THROW(Quality().SetQualityLevel(-1), std::invalid_argument);
    // Levels count from 0, so the size of the list is the first index past the end.
    EXPECT_THROW(Quality().SetQualityLevel(static_cast<int>(engine::QualitySettings::Levels().size())), std::invalid_argument);
    EXPECT_EQ(Quality().GetQualityLevel(), 1);
}

TEST_F(QualitySettingsTest, VisualEffectsNeedBothTheLevelAndTheRunToAllowThem) {
    EXPECT_TRUE(engine::QualitySettings::VisualEffectsOn());
    Quality().SetQualityLevel(0);
    EXPECT_FALSE(engine::QualitySettings::VisualEffectsOn()) << "the lowest level makes none";
    Quality().SetQualityLevel(3);
    EXPECT_TRUE(Quality().visualEffects());
    // The run's permission is kept apart from the level, so it outlasts the change to level 4
    // below.
    Quality().SetVisualEffectsAllowed(false);
    EXPECT_FALSE(engine::QualitySettings::VisualEffectsOn()) << "a run without a window makes none";
    Quality().SetQualityLevel(4);
    EXPECT_FALSE(Quality().visualEffects()) << "a level change does not bring them back";
    Quality().SetVisualEffectsAllowed(true);
    EXPECT_TRUE(Quality().visualEffects());
}

// Particles that collide are hits of the game: every level releases all of them.
TEST_F(QualitySettingsTest, NoLevelThinsParticlesThatCollide) {
    Quality().SetQualityLevel(0);
    EXPECT_NEAR(ParticlesAfterASecond(true), 100, 2);
}

}  // namespace
