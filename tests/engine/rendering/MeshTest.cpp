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

void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, PrimitivesHaveTheSizesOfTheirColliders) {
    std::shared_ptr<Mesh> mesh = Mesh::Primitive(GetParam().type);
    EXPECT_EQ(mesh, Mesh::Primitive(GetParam().type)) << "one shared mesh per primitive";
    EXPECT_EQ(mesh->bounds().size(), GetParam().size);
    EXPECT_EQ(mesh->bounds().center, Vector3());
    EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
    EXPECT_EQ(mesh->triangles().size() % 3, 0u);
    for (Vector3 n : mesh->normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
}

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
    mesh.SetGeometry({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2});
    EXPECT_EQ(mesh.normals().front(), Vector3(0, 1, 0)) << "counter-clockwise from above faces up";
    std::uint64_t version = mesh.version();
    EXPECT_THROW(mesh.SetGeometry({{0, 0, 0}}, {0, 0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.SetGeometry({{0, 0, 0}}, {0, 0}), std::invalid_argument);
    EXPECT_THROW(mesh.SetGeometry({{0, 0, 0}}, {0, 0, 0}, {{0, 1, 0}, {0, 1, 0}}), std::invalid_argument);
    EXPECT_EQ(mesh.version(), version) << "a refused change leaves the mesh as it was";
    EXPECT_EQ(mesh.triangles().size(), 3u);
}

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

    void Write(const std::string& relative, std::string_view text) const {
        std::filesystem::path file = path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    engine::AssetDatabase& assets() { return app().GetService<engine::AssetDatabase>(); }
};

TEST_F(RenderingContentTest, PrefabCopiesKeepTheirMeshAndSharedMaterials) {
    engine::GameObject& crate = engine::Instantiate(assets().LoadPrefab("prefabs/Crate"));
    engine::GameObject& second = engine::Instantiate(assets().LoadPrefab("prefabs/Crate"));
    auto* renderer = crate.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial(), second.GetComponent<engine::MeshRenderer>()->sharedMaterial());
    EXPECT_EQ(renderer->sharedMaterial()->GetColor("_BaseColor"), engine::Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->GetFloat("_Dissolve"), 0.25f);
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Skin");
    auto* filter = crate.GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->sharedMesh, nullptr);
    EXPECT_EQ(filter->sharedMesh, second.GetComponent<engine::MeshFilter>()->sharedMesh);
    EXPECT_EQ(filter->sharedMesh->bounds().size(), Vector3(1, 1, 1));
    EXPECT_TRUE(assets().report().empty()) << assets().report().ToString();
}

TEST_F(RenderingContentTest, MeshFilesWithBrokenTrianglesAreReportedByFile) {
    Write("assets/meshes/Torn.json",
          R"({"class": "Mesh", "vertices": [[0, 0, 0], [1, 0, 0]], "triangles": [0, 1, 5]})");
    engine::LogCapture quiet;
    auto mesh = assets().Load<Mesh>("assets/meshes/Torn");
    EXPECT_TRUE(mesh->triangles().empty()) << "a broken mesh draws nothing";
    std::string report = assets().report().ToString();
    EXPECT_NE(report.find("assets/meshes/Torn.json"), std::string::npos) << report;
    EXPECT_NE(report.find("index 5"), std::string::npos) << report;
}

}  // namespace
