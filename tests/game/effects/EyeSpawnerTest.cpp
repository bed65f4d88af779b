/*
 * Tests how spots are picked on a mesh and how eyes are spawned on them, grow, shrink and free
 * them again. A spot component fills its list on Reset; the spawner then makes passes at an
 * interval, marks spots occupied and parents the eyes to itself. Static spots are held in the
 * mesh's local space, while skinned spots follow the bones in world space. The fixtures share a
 * spawner with fixed amounts, so the passes fall at known times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "game/effects/EyeFollow.h"
#include "game/effects/EyeSpawner.h"
#include "game/effects/MeshVertexSpots.h"
#include "game/effects/SkinnedMeshVertexSpots.h"
#include "game/foundation/BatchUpdater.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Mesh;
using engine::Vector3;
using gloam::EyeSpawner;
using gloam::MeshSpot;
using gloam::MeshVertexSpots;
using gloam::SkinnedMeshVertexSpots;

// A flat grid of `n` x `n` quads of side `step`, in the XZ plane.
std::shared_ptr<Mesh> Grid(int n, float step) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int z = 0; z <= n; ++z) {
        for (int x = 0; x <= n; ++x) vertices.emplace_back(static_cast<float>(x) * step, 0.0f, static_cast<float>(z) * step);
    }
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            // Index of the quad's lowest corner; the corner one row on is n + 1 further. For n =
            // 4, x = 1, z = 2 it is 11, and the two triangles are 11, 16, 12 and 12, 16, 17.
            const int a = z * (n + 1) + x;
            triangles.insert(triangles.end(), {a, a + n + 1, a + 1, a + 1, a + n + 1, a + n + 2});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetGeometry(std::move(vertices), std::move(triangles));
    return mesh;
}

// Distance from the point to the nearest spot. Passing a spot as except leaves it out, so a spot
// can be measured against its neighbours without finding itself at distance 0; with no other spot
// the large starting value is returned.
float Closest(const std::vector<std::shared_ptr<MeshSpot>>& spots, Vector3 point, const MeshSpot* except = nullptr) {
    float closest = 1e9f;
    for (const auto& spot : spots) {
        if (spot.get() != except) closest = std::min(closest, (spot->point - point).magnitude());
    }
    return closest;
}

struct SpacingCase {
    const char* name;
    int quads;
    float step;
    float radius;
};

void PrintTo(const SpacingCase& c, std::ostream* out) { *out << c.name; }

class MeshSpotsTest : public gloam::testing::SceneFixture, public ::testing::WithParamInterface<SpacingCase> {};

// The two checks bound the choice from both sides: spots must be further apart than the radius,
// yet each triangle centre must have a spot within it. Too many spots fail the first check and too
// few the second.
TEST_P(MeshSpotsTest, SpotsAreWellSpacedAndLeaveNoTriangleCentreUncovered) {
    const SpacingCase& c = GetParam();
    engine::GameObject& body = Create("Body");
    body.SetActive(false);
    auto& filter = body.AddComponent<engine::MeshFilter>();
    filter.sharedMesh = Grid(c.quads, c.step);
    auto& spots = body.AddComponent<MeshVertexSpots>();
    spots.meshFilter = filter;
    spots.regionRadius = c.radius;
    spots.Reset();
    ASSERT_FALSE(spots.spots.empty());
    for (const auto& spot : spots.spots) {
        // Static spots carry index -1, since they are tied to no vertex; the skinned ones use the
        // index to find theirs.
        EXPECT_EQ(spot->index, -1);
        EXPECT_FALSE(spot->occupied);
        EXPECT_GT(Closest(spots.spots, spot->point, spot.get()), c.radius) << "two spots too close";
    }
    const auto& vertices = filter.sharedMesh->vertices();
    const auto& triangles = filter.sharedMesh->triangles();
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        Vector3 centre = (vertices[triangles[i]] + vertices[triangles[i + 1]] + vertices[triangles[i + 2]]) / 3.0f;
        EXPECT_LE(Closest(spots.spots, centre), c.radius + 1e-5f) << "a centre no spot took the place of";
    }
    // The diagonal of the square grid is about 1.41 times its side, so 1.5 times the side is a
    // safe upper bound for any two points. For two quads of 0.05 that is 0.15, below the radius of
    // 0.2, so the first spot rules out the rest.
    if (c.quads * c.step * 1.5f < c.radius) {
        EXPECT_EQ(spots.spots.size(), 1u) << "all within the spacing: one spot";
    }
}

INSTANTIATE_TEST_SUITE_P(Meshes, MeshSpotsTest,
                         ::testing::Values(SpacingCase{"DenseGrid", 12, 0.05f, 0.2f},
                                           SpacingCase{"CoarseGrid", 4, 0.5f, 0.2f},
                                           SpacingCase{"AllWithinTheSpacing", 2, 0.05f, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A spawner of eyes on a mesh, with plain eye objects and fixed amounts.
class EyeSpawnerTest : public gloam::testing::SceneFixture {
protected:
    // The template eye is a live scene object, so it is switched off before the spawner copies it.
    // A chance of 100 fills the free room on a pass and 0 spawns nothing, which keeps the tests
    // free of luck.
    EyeSpawner& Spawner(gloam::VertexSpots& spots, int maxEyes, float chance) {
        eye.SetActive(false);
        auto& spawner = Create("Spawner").AddComponent<EyeSpawner>();
        spawner.spots = spots;
        spawner.maxEyesActiveCount = maxEyes;
        spawner.spawnChance = chance;
        spawner.spawnInterval = gloam::AmountFloatVar(1.0f);
        spawner.eyeDuration = gloam::AmountFloatVar(2.0f);
        spawner.randomizeScale = gloam::AmountFloatVar(0.3f);
        spawner.spawnCSS = std::make_shared<gloam::EaseCSS>();
        spawner.spawnCSS->duration = gloam::AmountFloatVar(0.25f);
        spawner.spawnCSS->delay = gloam::AmountFloatVar(0.0f);
        spawner.eyePrefab = eye;
        return spawner;
    }

    // The body is both moved and turned, so a spot's local point and its world position differ and
    // a mix-up of the two spaces shows up in the tests.
    MeshVertexSpots& StaticSpots() {
        engine::GameObject& body = Create("Body");
        body.transform().SetPosition(Vector3(3, 1, 0));
        body.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
        auto& filter = body.AddComponent<engine::MeshFilter>();
        filter.sharedMesh = Grid(4, 1.0f);
        auto& spots = body.AddComponent<MeshVertexSpots>();
        spots.meshFilter = filter;
        spots.regionRadius = 0.2f;
        spots.Reset();
        return spots;
    }

    // Collects the spawner's direct children, which are the eyes it has grown and not yet
    // destroyed.
    std::vector<engine::GameObject*> Eyes(EyeSpawner& spawner) const {
        std::vector<engine::GameObject*> eyes;
        for (int i = 0; i < spawner.transform().childCount(); ++i) eyes.push_back(&spawner.transform().GetChild(i).gameObject());
        return eyes;
    }

    // Members are initialised in order of declaration, so the updater object must stay above the
    // reference to its component.
    engine::GameObject& updater = Create("Updater");
    gloam::BatchUpdater& batches = updater.AddComponent<gloam::BatchUpdater>();
    engine::GameObject& eye = Create("Eye");
};

TEST_F(EyeSpawnerTest, APassFillsTheRoomLeftAndEyesGoAfterTheirWhile) {
    MeshVertexSpots& spots = StaticSpots();
    EyeSpawner& spawner = Spawner(spots, 3, 100.0f);
    // The first pass comes after 1 s, so at 1.1 s it has just happened. The second, near 2 s,
    // finds the three places taken, and by then the eyes have finished their quarter second of
    // growth to 0.3.
    StepSeconds(1.1f);
    EXPECT_EQ(spawner.currentEyes(), 3);
    EXPECT_EQ(Eyes(spawner).size(), 3u);
    int occupied = 0;
    for (const auto& spot : spots.spots) occupied += spot->occupied ? 1 : 0;
    EXPECT_EQ(occupied, 3);
    StepSeconds(1.0f);
    EXPECT_EQ(spawner.currentEyes(), 3) << "a full spawner adds none";
    for (engine::GameObject* grown : Eyes(spawner)) EXPECT_NEAR(grown->transform().localScale().x, 0.3f, 1e-4f);

    StepSeconds(1.3f);  // 2 s at full size, a quarter second shrinking, a frame
    EXPECT_EQ(spawner.currentEyes(), 0);
    EXPECT_TRUE(Eyes(spawner).empty());
    for (const auto& spot : spots.spots) EXPECT_FALSE(spot->occupied);
    // The clock goes from 3.4 s to 4.1 s, which takes in the pass at 4 s. That pass can fill the
    // room again because the spots were released with their eyes.
    StepSeconds(0.7f);
    EXPECT_EQ(spawner.currentEyes(), 3) << "the next pass";
}

TEST_F(EyeSpawnerTest, WithNoChanceNoEyeEverGrows) {
    EyeSpawner& spawner = Spawner(StaticSpots(), 3, 0.0f);
    StepSeconds(5.0f);
    EXPECT_EQ(spawner.currentEyes(), 0);
}

TEST_F(EyeSpawnerTest, EyesOnAStaticMeshSitOnTheirSpotLookingOut) {
    MeshVertexSpots& spots = StaticSpots();
    EyeSpawner& spawner = Spawner(spots, 2, 100.0f);
    StepSeconds(1.1f);
    ASSERT_EQ(Eyes(spawner).size(), 2u);
    const engine::Transform& body = spots.transform();
    for (engine::GameObject* placed : Eyes(spawner)) {
        // The eye's world position is brought back into the body's space, where the spots are
        // stored, before measuring the distance.
        Vector3 local = body.InverseTransformPoint(placed->transform().position());
        EXPECT_LT(Closest(spots.spots, local), 1e-4f) << "on a spot of the mesh, not its mirror image";
        // Outward means away from the body's origin, through the eye's local point, turned into
        // world space. A dot product above 0.999 allows an error of about 2.5 degrees.
        Vector3 out = body.TransformDirection(local).normalized();
        EXPECT_GT(Vector3::Dot(placed->transform().forward(), out), 0.999f);
    }
}

// A column of vertices on two bones; the upper bone swings.
class SkinnedSpotsTest : public EyeSpawnerTest {
protected:
    void SetUp() override {
        std::vector<Vector3> vertices;
        std::vector<engine::BoneWeight> weights;
        // Eleven vertices stand 0.25 apart from height 0 to 2.5, and weight passes linearly from
        // the lower bone to the upper. Vertex 4, at height 1, has 0.6 on the lower and 0.4 on the
        // upper; the two weights add up to 1.
        for (int i = 0; i <= 10; ++i) {
            vertices.emplace_back(0.0f, static_cast<float>(i) * 0.25f, 0.0f);
            engine::BoneWeight w;
            w.boneIndex0 = 0;
            w.boneIndex1 = 1;
            w.weight1 = static_cast<float>(i) / 10.0f;
            w.weight0 = 1.0f - w.weight1;
            weights.push_back(w);
        }
        auto mesh = std::make_shared<Mesh>();
        // A single triangle covers just three vertices, yet more than three spots are expected
        // later, so skinned spots must come from the vertices and not from triangle centres.
        mesh->SetGeometry(std::move(vertices), {0, 1, 2});
        mesh->SetSkin(std::move(weights), {engine::BonePose{}.Bindpose(), engine::BonePose{Vector3(0, 1, 0)}.Bindpose()});
        engine::GameObject& body = Create("Body");
        auto& renderer = body.AddComponent<engine::SkinnedMeshRenderer>();
        renderer.sharedMesh = mesh;
        upper.transform().SetParent(root.transform());
        // Set after parenting so that it is relative to the root, matching the upper bone's bind
        // pose at height 1. At rest the skin then leaves the vertices where they were built.
        upper.transform().SetLocalPosition(Vector3(0, 1, 0));
        renderer.bones = {root.transform(), upper.transform()};
        skinned = &body.AddComponent<SkinnedMeshVertexSpots>();
        skinned->skin = renderer;
        skinned->regionRadius = 0.3f;
        skinned->Reset();
    }

    engine::GameObject& root = Create("Root");
    engine::GameObject& upper = Create("Upper");
    SkinnedMeshVertexSpots* skinned = nullptr;
};

TEST_F(SkinnedSpotsTest, SpotsAndTheirEyesRideTheSkin) {
    // With vertices 0.25 apart and a radius of 0.3, direct neighbours cannot both be spots. A spot
    // rules out at most itself and one vertex on either side, so eleven vertices need at least
    // four spots.
    ASSERT_GT(skinned->spots.size(), 3u);
    for (const auto& spot : skinned->spots) {
        EXPECT_GE(spot->index, 0);
        EXPECT_GT(Closest(skinned->spots, spot->point, spot.get()), 0.3f);
    }
    EyeSpawner& spawner = Spawner(*skinned, 3, 100.0f);
    StepSeconds(1.1f);
    // The bones move after the eyes have spawned, so the checks below see spots and eyes that were
    // carried along, not freshly placed.
    root.transform().SetPosition(Vector3(2, 0, 0));
    upper.transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 60));
    StepFrames(1);

    const auto* renderer = skinned->skin.Get();
    // The matrices are worked out once, after the frame, from the same pose the spots were updated
    // to.
    const auto matrices = renderer->SkinMatrices();
    for (const auto& spot : skinned->spots) {
        Vector3 expected = renderer->SkinnedVertex(spot->index, matrices);
        EXPECT_LT((spot->point - expected).magnitude(), 1e-4f) << "vertex " << spot->index;
    }
    ASSERT_EQ(Eyes(spawner).size(), 3u);
    for (engine::GameObject* riding : Eyes(spawner)) {
        auto* follow = riding->GetComponent<gloam::EyeFollow>();
        ASSERT_NE(follow, nullptr);
        EXPECT_LT((riding->transform().position() - follow->spot->point).magnitude(), 1e-4f);
        // The top vertex is 1.5 above the upper bone and swings sideways by 1.5 * sin 60, about
        // 1.30. With the root at x = 2 no vertex comes below about 0.70, while an eye left behind
        // would be at 0.
        EXPECT_GT(riding->transform().position().x, 0.5f) << "moved with the bones";
        const Vector3 out = (follow->spot->point - spawner.transform().position()).normalized();
        EXPECT_GT(Vector3::Dot(riding->transform().forward(), out), 0.999f) << "looking out";
    }
}

}  // namespace
