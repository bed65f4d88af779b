/*
 * Checks meshes from four sides: the shared primitives, geometry set by code, skinning by bones,
 * and meshes and materials loaded from JSON files. SkinTest builds a small column on two bones and
 * compares posed vertices with positions worked out by hand. RenderingContentTest writes its
 * content into a temporary directory, loads it through the asset database and reads the database's
 * report for faults. Bad geometry set by code throws, while bad geometry in a file ends up in that
 * report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::Mesh;
using engine::PrimitiveType;
using engine::Vector3;

struct PrimitiveCase {
    const char* name;
    PrimitiveType type;
    Vector3 size;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, PrimitivesHaveTheSizesOfTheirColliders) {
    std::shared_ptr<Mesh> mesh = Mesh::Primitive(GetParam().type);
    // Comparing shared pointers compares addresses, so this holds only if both calls hand out the
    // same object.
    EXPECT_EQ(mesh, Mesh::Primitive(GetParam().type)) << "one shared mesh per primitive";
    EXPECT_EQ(mesh->bounds().size(), GetParam().size);
    EXPECT_EQ(mesh->bounds().center, Vector3());
    EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
    EXPECT_EQ(mesh->triangles().size() % 3, 0u);
    for (Vector3 n : mesh->normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
}

// The lambda makes the shape's name the suffix of each test name, so the names must be unique and
// made of letters and digits. Plane and Quad are flat, which is why one of their sizes is 0.
INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest,
                         ::testing::Values(PrimitiveCase{"Box", PrimitiveType::Box, {1, 1, 1}},
                                           PrimitiveCase{"Sphere", PrimitiveType::Sphere, {1, 1, 1}},
                                           PrimitiveCase{"Capsule", PrimitiveType::Capsule, {1, 2, 1}},
                                           PrimitiveCase{"Cylinder", PrimitiveType::Cylinder, {1, 2, 1}},
                                           PrimitiveCase{"Plane", PrimitiveType::Plane, {10, 0, 10}},
                                           PrimitiveCase{"Quad", PrimitiveType::Quad, {1, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshTest, CodeGivenGeometryIsCheckedAndGetsNormals) {
    Mesh mesh;
    // No normals are passed, so the mesh works them out from the triangle. The edges from the
    // first vertex are (0, 0, 1) and (1, 0, 0), and their cross product is (0, 1, 0).
    mesh.SetGeometry({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2});
    EXPECT_EQ(mesh.normals().front(), Vector3(0, 1, 0)) << "counter-clockwise from above faces up";
    std::uint64_t version = mesh.version();
    // Each call breaks one rule: index 1 with a single vertex, two indices that make no whole
    // triangle, and two normals for one vertex.
    EXPECT_THROW(mesh.SetGeometry({{0, 0, 0}}, {0, 0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.SetGeometry({{0, 0, 0}}, {0, 0}), std::invalid_argument);
    EXPECT_THROW(mesh.SetGeometry({{0, 0, 0}}, {0, 0, 0}, {{0, 1, 0}, {0, 1, 0}}), std::invalid_argument);
    EXPECT_EQ(mesh.version(), version) << "a refused change leaves the mesh as it was";
    EXPECT_EQ(mesh.triangles().size(), 3u);
}

// A column of three vertices on two bones: the foot on the first, the tip on the second, the middle on both.
class SkinTest : public gloam::testing::SceneFixture {
protected:
    // Geometry has to be set before the skin, because SetSkin checks the number of weights against
    // the vertices.
    void SetUp() override {
        mesh->SetGeometry({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, {0, 1, 2});
        // The second bind pose sits at (0, 1, 0), exactly where the joint is placed below. With
        // the bones at rest, each skin matrix therefore changes nothing.
        mesh->SetSkin({Weights(0, 1, 0, 0), Weights(0, 0.5f, 1, 0.5f), Weights(1, 1, 0, 0)},
                      {engine::BonePose{}.Bindpose(), engine::BonePose{Vector3(0, 1, 0)}.Bindpose()});
        skin.sharedMesh = mesh;
        skin.bones = {root.transform(), joint.transform()};
        // The parent is set first, so that the local position that follows is measured from the
        // root.
        joint.transform().SetParent(root.transform());
        joint.transform().SetLocalPosition(Vector3(0, 1, 0));
    }

    static engine::BoneWeight Weights(int bone0, float weight0, int bone1, float weight1) {
        engine::BoneWeight w;
        w.boneIndex0 = bone0;
        w.weight0 = weight0;
        w.boneIndex1 = bone1;
        w.weight1 = weight1;
        return w;
    }

    // The matrices are computed anew on each call, so a bone moved by a test shows in the next
    // result.
    Vector3 Skinned(int vertex) const { return skin.SkinnedVertex(vertex, skin.SkinMatrices()); }

    // These initialisers run in the order of declaration, after the base fixture is constructed
    // and before SetUp, so Create can already be used here.
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    engine::GameObject& root = Create("Root");
    engine::GameObject& joint = Create("Joint");
    engine::SkinnedMeshRenderer& skin = Create("Skin").AddComponent<engine::SkinnedMeshRenderer>();
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(SkinTest, VerticesFollowTheBlendOfTheirBones) {
    // At rest the skinned vertices must land where the mesh has them.
    for (int v = 0; v < 3; ++v) ExpectNear(Skinned(v), mesh->vertices()[static_cast<std::size_t>(v)]);

    root.transform().SetPosition(Vector3(5, 0, 0));
    // The joint now sits at (5, 1, 0) and its turn lays the tip sideways, one unit from it. That
    // is about 1.41 from (5, 2, 0), where the tip would be without the turn.
    joint.transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
    ExpectNear(Skinned(0), Vector3(5, 0, 0));
    const Vector3 tip = joint.transform().TransformPoint(Vector3(0, 1, 0));
    ExpectNear(Skinned(2), tip);
    EXPECT_GT((tip - Vector3(5, 2, 0)).magnitude(), 1.0f) << "the joint turned the tip away";
    // Half of each bone's skin: the foot's bone carries it up, the joint's sits it on the joint.
    ExpectNear(Skinned(1), Vector3(5, 1, 0));

    // Moving the renderer does not move the skinned vertices in the world, as the bones alone
    // place them. The baked mesh is relative to the renderer, so its vertices shift by the
    // opposite amount.
    skin.transform().SetPosition(Vector3(0, 0, 3));
    auto baked = skin.BakedMesh();
    ASSERT_NE(baked, nullptr);
    ExpectNear(baked->vertices()[2], tip - Vector3(0, 0, 3));  // in the renderer's own space
    EXPECT_EQ(skin.BakedMesh(), baked) << "nothing moved: the same mesh";
}

TEST_F(SkinTest, ASkinThatDoesNotFitItsMeshIsRefused) {
    const std::uint64_t version = mesh->version();
    EXPECT_THROW(mesh->SetSkin({Weights(0, 1, 0, 0)}, {engine::Matrix4x4::identity()}), std::invalid_argument)
        << "one weight for three vertices";
    // The weight count is right here, but bone 2 is named while the two bind poses only cover
    // bones 0 and 1.
    EXPECT_THROW(mesh->SetSkin({Weights(0, 1, 0, 0), Weights(0, 1, 0, 0), Weights(2, 1, 0, 0)},
                               {engine::Matrix4x4::identity(), engine::Matrix4x4::identity()}),
                 std::invalid_argument)
        << "a bone without a bind pose";
    // The counts and bone indices fit, which leaves the negative weight as the only reason to
    // refuse.
    EXPECT_THROW(mesh->SetSkin({Weights(0, -1, 0, 0), Weights(0, 1, 0, 0), Weights(0, 1, 0, 0)},
                               {engine::Matrix4x4::identity()}),
                 std::invalid_argument);
    EXPECT_EQ(mesh->version(), version);
    // The two bind poses from SetUp are still there after the three refusals.
    EXPECT_EQ(mesh->bindposes().size(), 2u);
}

// TempDirectory is named first among the bases, so it is constructed before SceneFixture, which
// takes its path, and destroyed after it.
class RenderingContentTest : protected gloam::testing::TempDirectory, public gloam::testing::SceneFixture {
protected:
    RenderingContentTest() : SceneFixture(1234, TempDirectory::string()) {
        Write("assets/meshes/Box.json", R"({"class": "Mesh", "primitive": "Box"})");
        Write("assets/materials/Skin.json",
              R"({"class": "Material", "colors": {"_BaseColor": [1, 0.5, 0, 1]}, "floats": {"_Dissolve": 0.25}})");
        Write("prefabs/Crate.json", R"({"components": [
            {"class": "MeshFilter", "mesh": "assets/meshes/Box"},
            {"class": "MeshRenderer", "materials": ["assets/materials/Skin"]}]})");
    }

    // Creates the folders on the way, since an ofstream does not make them. Binary mode keeps the
    // line ends as written.
    void Write(const std::string& relative, std::string_view text) const {
        std::filesystem::path file = path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    engine::AssetDatabase& assets() { return app().GetService<engine::AssetDatabase>(); }
};

TEST_F(RenderingContentTest, PrefabCopiesKeepTheirMeshAndSharedMaterials) {
    engine::GameObject& crate = engine::Instantiate(assets().LoadPrefab("prefabs/Crate"));
    // Both crates come from the same prefab, so equal pointers below prove that material and mesh
    // are shared and not copied with each instance.
    engine::GameObject& second = engine::Instantiate(assets().LoadPrefab("prefabs/Crate"));
    auto* renderer = crate.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial(), second.GetComponent<engine::MeshRenderer>()->sharedMaterial());
    EXPECT_EQ(renderer->sharedMaterial()->GetColor("_BaseColor"), engine::Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->GetFloat("_Dissolve"), 0.25f);
    // The JSON sets no name; the material takes it from its file, Skin.json.
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Skin");
    auto* filter = crate.GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->sharedMesh, nullptr);
    EXPECT_EQ(filter->sharedMesh, second.GetComponent<engine::MeshFilter>()->sharedMesh);
    EXPECT_EQ(filter->sharedMesh->bounds().size(), Vector3(1, 1, 1));
    EXPECT_TRUE(assets().report().empty()) << assets().report().ToString();
}

TEST_F(RenderingContentTest, ASkinnedPrefabPosesItsMeshByItsBones) {
    // The first two weights leave out the bone index and fall to bone 0; the last ties the tip to
    // bone 1. The empty bind pose stands for a bone at the origin.
    Write("assets/meshes/Stalk.json", R"({"class": "Mesh", "vertices": [[0, 0, 0], [0, 1, 0], [0, 2, 0]],
        "triangles": [0, 1, 2], "bindPoses": [{}, {"position": [0, 1, 0]}],
        "boneWeights": [{"weight0": 1}, {"weight0": 1}, {"boneIndex0": 1, "weight0": 1}]})");
    // The numbers in "bones" are object ids within the prefab: 1 is the root with the renderer, 2
    // the child Joint.
    Write("prefabs/Stalk.json", R"({"id": 1, "components": [
        {"class": "SkinnedMeshRenderer", "mesh": "assets/meshes/Stalk", "bones": [1, 2]}],
        "children": [{"id": 2, "name": "Joint", "transform": {"localPosition": [0, 1, 0]}}]})");
    engine::GameObject& stalk = engine::Instantiate(assets().LoadPrefab("prefabs/Stalk"));
    auto* skin = stalk.GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->bones.size(), 2u);
    ASSERT_EQ(skin->bones[1].Get(), stalk.transform().Find("Joint")) << "the copy's own bone";
    // The joint moves from (0, 1, 0) to (1, 1, 0). The tip hangs on it alone, so it goes along
    // from (0, 2, 0) to (1, 2, 0).
    stalk.transform().Find("Joint")->SetLocalPosition(Vector3(1, 1, 0));
    Vector3 tip = skin->SkinnedVertex(2, skin->SkinMatrices());
    EXPECT_NEAR(tip.x, 1.0f, 1e-4f);
    EXPECT_NEAR(tip.y, 2.0f, 1e-4f);
    EXPECT_TRUE(assets().report().empty()) << assets().report().ToString();

    // The weight names bone 3, yet the file gives no bind poses at all. The report must name both
    // the file and the index.
    Write("assets/meshes/Loose.json", R"({"class": "Mesh", "vertices": [[0, 0, 0]], "triangles": [0, 0, 0],
        "boneWeights": [{"boneIndex0": 3, "weight0": 1}]})");
    engine::LogCapture quiet;
    assets().Load<Mesh>("assets/meshes/Loose");
    std::string report = assets().report().ToString();
    EXPECT_NE(report.find("assets/meshes/Loose.json"), std::string::npos) << report;
    EXPECT_NE(report.find("bone index 3"), std::string::npos) << report;
}

TEST_F(RenderingContentTest, MeshFilesWithBrokenTrianglesAreReportedByFile) {
    Write("assets/meshes/Torn.json",
          R"({"class": "Mesh", "vertices": [[0, 0, 0], [1, 0, 0]], "triangles": [0, 1, 5]})");
    engine::LogCapture quiet;
    // Loading still returns a mesh although index 5 has no vertex among the two, so callers get an
    // empty mesh and not a null pointer.
    auto mesh = assets().Load<Mesh>("assets/meshes/Torn");
    EXPECT_TRUE(mesh->triangles().empty()) << "a broken mesh draws nothing";
    std::string report = assets().report().ToString();
    EXPECT_NE(report.find("assets/meshes/Torn.json"), std::string::npos) << report;
    EXPECT_NE(report.find("index 5"), std::string::npos) << report;
}

}  // namespace
