/*
 * Checks a portal's opening and closing by calling Show and Hide, stepping time and reading the
 * animator's state, the scale of a child object and the particle system. Hide stops the emission
 * at once but switches the object off 2 s later, which leaves time for the closing clip and the
 * last particles. A Show within that time has to cancel the pending switch-off.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/effects/PortalVFX.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

// The shipped portal's clips on a portal with a swirl of particles.
class PortalVFXTest : public SceneFixture {
protected:
    PortalVFXTest() {
        engine::GameObject& object = Create("Portal");
        portal = &object.AddComponent<PortalVFX>();
        auto& clips = object.AddComponent<engine::Animator>();
        // Static, so the controller file is loaded for the first test and shared by later ones in
        // the same process.
        static const auto controller = engine::AnimatorControllerLoader::Load(GLOAM_SOURCE_DIR "/content/animators/Portal.json");
        clips.SetRuntimeAnimatorController(controller);
        portal->animator = &clips;
        auto& swirl = engine::GameObject::Create("Swirl", object.transform()).AddComponent<engine::ParticleSystem>();
        swirl.playOnAwake = false;
        swirl.emissionRate = 20.0f;
        swirl.startLifetime = engine::MinMaxCurve(1.0f);
        portal->particles = &swirl;
        // The test never hands this child to the portal or the animator. Its scale shows how far
        // the clips have opened the portal.
        look = &engine::GameObject::Create("Look", object.transform());
        // The portal starts hidden, so Show itself has to switch it on.
        object.SetActive(false);
    }
    bool In(const char* state) const { return portal->animator->GetCurrentAnimatorStateInfo(0).IsName(state); }

    PortalVFX* portal = nullptr;
    engine::GameObject* look = nullptr;
};

TEST_F(PortalVFXTest, TheShownPortalSpawnsAndSwirlsAndOnceHiddenDespawnsAndSwitchesOffTwoSecondsLater) {
    portal->Show();
    EXPECT_TRUE(portal->gameObject().activeSelf());
    StepFrames(1);
    EXPECT_TRUE(In("Spawn"));
    EXPECT_TRUE(portal->particles->isEmitting());
    EXPECT_LT(look->transform().localScale().x, 0.2f) << "it opens from nothing";
    StepSeconds(1.0f);
    EXPECT_TRUE(In("Open"));
    EXPECT_FLOAT_EQ(look->transform().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(look->transform().localScale().z, 2.0f);
    EXPECT_FALSE(portal->particles->particles().empty());

    portal->Hide();
    StepFrames(1);
    EXPECT_TRUE(In("Despawn"));
    EXPECT_FALSE(portal->particles->isEmitting());
    // Particles live 1 s and were emitted right up to Hide, so some must still be there one frame
    // later.
    EXPECT_FALSE(portal->particles->particles().empty()) << "the last particles live on";
    // One frame and 1.9 s fall just short of the 2 s wait, and the further 0.2 s goes past it.
    StepSeconds(1.9f);
    EXPECT_TRUE(portal->gameObject().activeSelf());
    EXPECT_LT(look->transform().localScale().x, 0.05f) << "closed down";
    StepSeconds(0.2f);
    EXPECT_FALSE(portal->gameObject().activeSelf());
}

TEST_F(PortalVFXTest, AShowBeforeAHiddenPortalHasSwitchedOffKeepsItOpen) {
    portal->Show();
    StepSeconds(1.0f);
    portal->Hide();
    StepSeconds(1.0f);
    portal->Show();
    // Hide came at 1 s, so its switch-off was due at 3 s. Show comes at 2 s and the check at 3.5
    // s, after the moment when a switch-off left pending would have closed the portal.
    StepSeconds(1.5f);
    EXPECT_TRUE(portal->gameObject().activeSelf());
    EXPECT_TRUE(In("Open"));
}

}  // namespace
}  // namespace gloam::testing
