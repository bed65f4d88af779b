#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/EnumDescription.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/BonePose.h"
#include "engine/rendering/BoneWeight.h"

namespace engine {

template <class T>
class Fields;

// The built-in shapes, sized as colliders of the same kind default to: a unit box, a sphere of diameter 1, a
// capsule and a cylinder 2 high and 1 wide, a 10 x 10 plane facing up and a unit quad facing -Z.
enum class PrimitiveType { None, Box, Sphere, Capsule, Cylinder, Plane, Quad };

inline EnumDescription<PrimitiveType> ReflectEnum(PrimitiveType) {
    return {"PrimitiveType",
            {{"None", PrimitiveType::None}, {"Box", PrimitiveType::Box}, {"Sphere", PrimitiveType::Sphere},
             {"Capsule", PrimitiveType::Capsule}, {"Cylinder", PrimitiveType::Cylinder},
             {"Plane", PrimitiveType::Plane}, {"Quad", PrimitiveType::Quad}}};
}

// Triangles with per-vertex normals, texture coordinates and optional colours. Files give either a primitive
// ({"class": "Mesh", "primitive": "Sphere"}) or the arrays themselves; code builds meshes with SetGeometry.
// A skinned mesh also has bone weights per vertex and one bind pose per bone (files: "boneWeights" and
// "bindPoses", each pose the bone's position, rotation and scale in the mesh's space).
class Mesh final : public DataAsset {
public:
    PrimitiveType primitive = PrimitiveType::None;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    // Empty, or one per vertex.
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<int>& triangles() const { return triangles_; }
    Bounds bounds() const;
    // Empty, or one per vertex.
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    // Per bone, the matrix from mesh space into the bone's space at bind time.
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }

    // Normals are computed when not given. Throws std::invalid_argument when the arrays do not fit together
    // (indices outside the vertices, a partial triangle, per-vertex arrays of another length).
    void SetGeometry(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<Vector3> normals = {},
                     std::vector<Vector2> uv = {}, std::vector<Color> colors = {});
    // Throws std::invalid_argument unless there is a weight per vertex (or none) naming bind poses that exist,
    // with no weight below 0.
    void SetSkin(std::vector<BoneWeight> boneWeights, std::vector<Matrix4x4> bindposes);
    // Grows with every change, so the copy on the graphics card knows when to follow.
    std::uint64_t version() const { return version_; }

    // One shared mesh per primitive, so renderers of one shape batch together.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    // Replaces the geometry with the primitive's.
    void SetPrimitive(PrimitiveType type);

    void OnAfterLoad();
    static void Reflect(Fields<Mesh>& fields);

private:
    void RecalculateNormals();

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindposes_;
    std::vector<BonePose> bindPoseRecords_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
