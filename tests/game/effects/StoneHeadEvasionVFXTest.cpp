/*
 * Checks how an evasion effect follows the head a randomizer picks, and how its ghosts behave on a
 * dodge. Build assembles the stone object while it is inactive, hands the randomizer and the
 * ghosts to the effect, and only then activates it. The tests step frames so the pick can reach
 * the ghost renderers, then compare mesh pointers or read the side ghosts' rotations. The
 * randomizer and dodge pointers are null until Build has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "game/effects/RandomizeVisualGameObject.h"
#include "game/effects/StoneHeadEvasionVFX.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

using engine::ParticleSystem;
using engine::ParticleSystemRenderer;

// A stone head with `looks` heads to pick from, each its own mesh, and a dodge of a main and three side ghosts
// authored with a plain mesh.
class StoneHeadEvasionVFXTest : public SceneFixture {
protected:
    void Build(int looks) {
        engine::GameObject& stone = Create("StoneHead");
        // The fields are filled only after AddComponent returns, so activation waits for the end
        // of Build. On an active object the components could start with an empty visuals list and
        // null ghosts.
        stone.SetActive(false);
        randomizer = &stone.AddComponent<RandomizeVisualGameObject>();
        for (int i = 0; i < looks; ++i) {
            engine::GameObject& head = engine::GameObject::Create("Head", stone.transform());
            // A separate mesh per head lets a pointer comparison tell which head a ghost is drawn
            // as.
            head.AddComponent<engine::MeshFilter>().sharedMesh = std::make_shared<engine::Mesh>();
            randomizer->visuals.emplace_back(&head);
        }
        dodge = &stone.AddComponent<StoneHeadEvasionVFX>();
        dodge->headRandomizer = randomizer;
        dodge->mainGhost = &Ghost(stone.transform());
        for (int i = 0; i < 3; ++i) dodge->sideGhosts.emplace_back(&Ghost(dodge->mainGhost->transform()));
        stone.SetActive(true);
    }
    ParticleSystem& Ghost(engine::Transform& parent) {
        engine::GameObject& object = engine::GameObject::Create("Ghost", parent);
        auto& system = object.AddComponent<ParticleSystem>();
        // With this off, the emission seen after Play() cannot come from the ghost starting
        // itself.
        system.playOnAwake = false;
        system.loop = false;
        auto& drawer = object.AddComponent<ParticleSystemRenderer>();
        drawer.renderMode = ParticleSystemRenderer::RenderMode::Mesh;
        // The ghosts share this one mesh, so a ghost still drawing it has had nothing replaced.
        drawer.SetMeshes({authored});
        return system;
    }
    static const engine::Mesh* Drawn(const ParticleSystem& ghost) {
        return ghost.GetComponent<ParticleSystemRenderer>()->DrawnMesh().get();
    }

    std::shared_ptr<engine::Mesh> authored = std::make_shared<engine::Mesh>();
    RandomizeVisualGameObject* randomizer = nullptr;
    StoneHeadEvasionVFX* dodge = nullptr;
};

TEST_F(StoneHeadEvasionVFXTest, OneHeadIsPickedAndShownAndTheGhostsAreDrawnAsThatHead) {
    Build(3);
    StepFrames(1);
    ASSERT_TRUE(randomizer->activeVisual);
    int shown = 0;
    for (const auto& head : randomizer->visuals) shown += head->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(randomizer->activeVisual->activeSelf());
    // The pick is checked after one frame and the ghost meshes after a second, so the copy need
    // not happen in the frame of the pick.
    StepFrames(1);
    const engine::Mesh* head = randomizer->activeVisual->GetComponent<engine::MeshFilter>()->sharedMesh.get();
    EXPECT_EQ(Drawn(*dodge->mainGhost), head);
    for (const auto& ghost : dodge->sideGhosts) EXPECT_EQ(Drawn(*ghost), head);
}

TEST_F(StoneHeadEvasionVFXTest, WithNoHeadsToPickTheGhostsKeepTheirAuthoredMesh) {
    Build(0);
    StepFrames(3);
    EXPECT_FALSE(randomizer->activeVisual);
    EXPECT_EQ(Drawn(*dodge->mainGhost), authored.get());
    EXPECT_EQ(Drawn(*dodge->sideGhosts[2]), authored.get());
}

TEST_F(StoneHeadEvasionVFXTest, ADodgeReplaysTheMainGhostAndTiltsNeighbouringSideGhostsToOppositeSides) {
    Build(2);
    StepFrames(2);
    dodge->Play();
    EXPECT_TRUE(dodge->mainGhost->isEmitting());
    StepSeconds(0.5f);
    const engine::Vector3 first = dodge->sideGhosts[0]->transform().localRotation().eulerAngles();
    const engine::Vector3 second = dodge->sideGhosts[1]->transform().localRotation().eulerAngles();
    const engine::Vector3 third = dodge->sideGhosts[2]->transform().localRotation().eulerAngles();
    EXPECT_GE(first.x, 15.0f - 0.01f);
    EXPECT_LE(first.x, 25.0f + 0.01f);
    // Euler angles are read back as 0 to 360, so a tilt of -20 shows as 340, which is 360 - 20.
    // The same form for z needs a z tilt that isn't zero, since 0 would be compared with 360.
    EXPECT_NEAR(second.x, 360.0f - first.x, 0.01f);
    EXPECT_NEAR(second.z, 360.0f - first.z, 0.01f);
    // The third ghost matches the first in sign and size: the side alternates along the list while
    // the amount is shared by the whole dodge.
    EXPECT_NEAR(third.x, first.x, 0.01f);
    EXPECT_NEAR(third.z, first.z, 0.01f);
}

}  // namespace
}  // namespace gloam::testing
