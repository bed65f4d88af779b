/*
 * Builds the primitive shapes, checks geometry and skins before storing them, and restores a mesh
 * after its fields are loaded. Shapes are assembled in a temporary builder and then handed to
 * SetGeometry, the same entry point that code and loaded files use. That method fills in missing
 * normals and texture coordinates, so the stored arrays stay parallel. SetSkin checks its weights
 * against the stored vertices, so geometry has to be set first. Both setters raise the version
 * once they have succeeded.
 */
#include "engine/rendering/Mesh.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <string>

#include "engine/assets/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Dome halves this with integer division, so keep it even: 12 gives 6 steps from equator to pole.
constexpr int kRings = 12;
constexpr int kSegments = 24;

// Collects vertices and triangles; faces are added counter-clockwise seen from outside.
struct MeshBuilder {
    // The first three arrays run in parallel, one entry per vertex; Add keeps them the same
    // length. Triangles index into them.
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // Returns the new vertex's index for use in triangles.
    int Add(Vector3 position, Vector3 normal, Vector2 texture) {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texture);
        return static_cast<int>(vertices.size()) - 1;
    }
    // Splits the quad along the diagonal from a to c. The corners must be given in order around
    // the edge, or the two triangles would overlap.
    void Quad(int a, int b, int c, int d) { triangles.insert(triangles.end(), {a, b, c, a, c, d}); }

    // A flat rectangle around `center` spanned by `u` and `v` (half sizes), facing `normal`.
    void Face(Vector3 center, Vector3 u, Vector3 v, Vector3 normal) {
        // Each face adds its own four corners rather than sharing them, so neighbouring faces keep
        // separate normals and a hard edge between them.
        int a = Add(center - u - v, normal, {0, 0});
        int b = Add(center - u + v, normal, {0, 1});
        int c = Add(center + u + v, normal, {1, 1});
        int d = Add(center + u - v, normal, {1, 0});
        Quad(a, b, c, d);
    }

    // A surface of revolution around Y from rings of (radius, height, normal's radial and vertical part).
    void Lathe(const std::vector<std::array<float, 4>>& profile) {
        // Remembers where this surface starts, so it can be added after other parts in the same
        // builder.
        int first = static_cast<int>(vertices.size());
        for (std::size_t ring = 0; ring < profile.size(); ++ring) {
            auto [radius, height, radial, vertical] = profile[ring];
            // Runs to kSegments inclusive, giving 25 vertices per ring. The last lies where the
            // first does but has texture u = 1 instead of 0, so the texture closes without running
            // backwards across the final segment.
            for (int s = 0; s <= kSegments; ++s) {
                float angle = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
                Vector3 around(std::sin(angle), 0.0f, std::cos(angle));
                // Texture v follows the ring's number, not its height. The division needs a
                // profile of at least two rings.
                Add(Vector3(around.x * radius, height, around.z * radius),
                    Vector3(around.x * radial, vertical, around.z * radial),
                    {static_cast<float>(s) / kSegments, static_cast<float>(ring) / (profile.size() - 1)});
            }
        }
        // Joins each ring to the next, so the last one starts no quads.
        for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
            for (int s = 0; s < kSegments; ++s) {
                // With first = 0, ring 1 and s = 3, a is 0 + 1 * 25 + 3 = 28 and b, the same
                // column one ring on, is 53. The quad is then 28, 53, 54, 29.
                int a = first + static_cast<int>(ring) * (kSegments + 1) + s;
                int b = a + kSegments + 1;
                Quad(a, b, b + 1, a + 1);
            }
        }
    }

    // A flat disc at `height` facing up or down.
    void Cap(float radius, float height, float facing) {
        // The disc has its own centre and rim vertices, because its vertical normals differ from
        // those of a wall meeting it at the same place.
        int centre = Add(Vector3(0, height, 0), Vector3(0, facing, 0), {0.5f, 0.5f});
        int first = static_cast<int>(vertices.size());
        for (int s = 0; s <= kSegments; ++s) {
            float angle = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
            // Maps the rim onto a circle of radius 0.5 around the middle of the texture, whatever
            // the disc's real radius.
            Add(Vector3(std::sin(angle) * radius, height, std::cos(angle) * radius), Vector3(0, facing, 0),
                {0.5f + std::sin(angle) * 0.5f, 0.5f + std::cos(angle) * 0.5f});
        }
        for (int s = 0; s < kSegments; ++s) {
            // The rim runs the same way round for both facings, so the index order is swapped to
            // give the two discs opposite winding.
            if (facing > 0) {
                triangles.insert(triangles.end(), {centre, first + s + 1, first + s});
            } else {
                triangles.insert(triangles.end(), {centre, first + s, first + s + 1});
            }
        }
    }

    // Half a sphere of `radius` centred at `height`, from the equator to the pole in `direction` (+1 or -1).
    void Dome(std::vector<std::array<float, 4>>& profile, float radius, float height, float direction) {
        // Both halves append their rings in rising height: the lower one starts at its pole, the
        // upper one at its equator. Two calls, lower first, therefore make one continuous profile
        // for Lathe.
        for (int ring = 0; ring <= kRings / 2; ++ring) {
            // For the lower half, ring 4 gives t = (6 - 4) / 6 = 1/3, a polar angle of 30 degrees,
            // radial 0.866 and vertical -0.5. With radius 0.5 around height 0, that ring has
            // radius 0.433 at height -0.25.
            float t = static_cast<float>(direction > 0 ? ring : kRings / 2 - ring) / (kRings / 2);
            float polar = t * Mathf::PI * 0.5f;
            float radial = std::cos(polar);
            float vertical = std::sin(polar) * direction;
            profile.push_back({radial * radius, height + vertical * radius, radial, vertical});
        }
    }
};

// Six separate faces give 24 vertices and 36 indices, each face lying half a unit from the centre.
MeshBuilder BuildBox() {
    MeshBuilder b;
    const float h = 0.5f;
    b.Face({h, 0, 0}, {0, 0, -h}, {0, h, 0}, {1, 0, 0});
    b.Face({-h, 0, 0}, {0, 0, h}, {0, h, 0}, {-1, 0, 0});
    b.Face({0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});
    b.Face({0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});
    b.Face({0, 0, h}, {h, 0, 0}, {0, -h, 0}, {0, 0, 1});
    b.Face({0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});
    return b;
}

// Sphere and capsule are one lathed profile each; the remaining type, the cylinder, is a lathed
// wall with two caps.
MeshBuilder BuildRound(PrimitiveType type) {
    MeshBuilder b;
    std::vector<std::array<float, 4>> profile;
    if (type == PrimitiveType::Sphere) {
        b.Dome(profile, 0.5f, 0.0f, -1.0f);
        profile.pop_back();  // the equator is the first ring of the upper half too
        // Leaves 6 + 7 = 13 rings. Keeping both equators would add a band of triangles with no
        // height.
        b.Dome(profile, 0.5f, 0.0f, 1.0f);
        b.Lathe(profile);
        return b;
    }
    if (type == PrimitiveType::Capsule) {
        // Both equators are kept here. They lie at heights -0.5 and 0.5, and the band Lathe builds
        // between them is the capsule's straight wall.
        b.Dome(profile, 0.5f, -0.5f, -1.0f);
        b.Dome(profile, 0.5f, 0.5f, 1.0f);
        b.Lathe(profile);
        return b;
    }
    // Two rings are enough for a straight wall. Their normals have no vertical part, so they point
    // straight outwards.
    b.Lathe({{0.5f, -1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f}});
    b.Cap(0.5f, 1.0f, 1.0f);
    b.Cap(0.5f, -1.0f, -1.0f);
    return b;
}

MeshBuilder BuildFlat(PrimitiveType type) {
    MeshBuilder b;
    if (type == PrimitiveType::Plane) {
        // Face takes half sizes, so 5 makes a side of 10.
        b.Face({0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 1, 0});
    } else {
        b.Face({0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
    }
    return b;
}

MeshBuilder BuildPrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box: return BuildBox();
        case PrimitiveType::Sphere:
        case PrimitiveType::Capsule:
        case PrimitiveType::Cylinder: return BuildRound(type);
        case PrimitiveType::Plane:
        case PrimitiveType::Quad: return BuildFlat(type);
        case PrimitiveType::None: break;
    }
    // None gives a builder with no vertices, which SetGeometry accepts as an empty mesh.
    return {};
}

// An empty array passes because it means the values were not given; any other length must match
// the vertex count exactly.
template <class T>
void CheckPerVertex(const std::vector<T>& values, std::size_t vertexCount, const char* what) {
    if (values.empty() || values.size() == vertexCount) return;
    throw std::invalid_argument(std::string("mesh has ") + std::to_string(values.size()) + " " + what + " for " +
                                std::to_string(vertexCount) + " vertices");
}

}  // namespace

Bounds Mesh::bounds() const {
    if (vertices_.empty()) return {};
    // Starts from the first vertex, not the origin, so a mesh lying away from the origin does not
    // get bounds stretched to reach it.
    Bounds result(vertices_.front(), Vector3());
    for (Vector3 v : vertices_) result.Encapsulate(v);
    return result;
}

void Mesh::SetGeometry(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<Vector3> normals,
                       std::vector<Vector2> uv, std::vector<Color> colors) {
    // All checks run on the arguments before any member is written, so a throw leaves the version
    // and the arrays not moved in by the caller unchanged.
    if (triangles.size() % 3 != 0) {
        throw std::invalid_argument("mesh triangles need three indices each, got " + std::to_string(triangles.size()));
    }
    for (int index : triangles) {
        if (index < 0 || index >= static_cast<int>(vertices.size())) {
            throw std::invalid_argument("mesh triangle index " + std::to_string(index) + " is outside its " +
                                        std::to_string(vertices.size()) + " vertices");
        }
    }
    CheckPerVertex(normals, vertices.size(), "normals");
    CheckPerVertex(uv, vertices.size(), "texture coordinates");
    CheckPerVertex(colors, vertices.size(), "colours");
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    normals_ = std::move(normals);
    uv_ = std::move(uv);
    colors_ = std::move(colors);
    // Has to come after the vertices and triangles are stored, since it reads the members.
    if (normals_.empty()) RecalculateNormals();
    // Gives every vertex a zero coordinate, so uv() has one entry per vertex even when none were
    // supplied.
    if (uv_.empty()) uv_.assign(vertices_.size(), Vector2());
    // A skin fits the vertices it was made for only.
    if (!boneWeights_.empty() && boneWeights_.size() != vertices_.size()) boneWeights_.clear();
    ++version_;
}

void Mesh::SetSkin(std::vector<BoneWeight> boneWeights, std::vector<Matrix4x4> bindposes) {
    CheckPerVertex(boneWeights, vertices_.size(), "bone weights");
    const auto bones = static_cast<int>(bindposes.size());
    for (const BoneWeight& w : boneWeights) {
        for (auto [index, weight] : w.Influences()) {
            // Written as a negated comparison so that NaN is refused as well as negative weights.
            if (!(weight >= 0.0f)) throw std::invalid_argument("a mesh bone weight is below 0");
            // An influence of weight 0 is unused, so its index may be anything, even -1.
            if (weight > 0.0f && (index < 0 || index >= bones)) {
                throw std::invalid_argument("mesh bone index " + std::to_string(index) + " is outside its " +
                                            std::to_string(bones) + " bind poses");
            }
        }
    }
    boneWeights_ = std::move(boneWeights);
    bindposes_ = std::move(bindposes);
    ++version_;
}

// Rebuilds smooth normals by adding up the face directions at each vertex. Their direction follows
// the index order of the triangles: swapping two indices flips it.
void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3());
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Left at its natural length, twice the triangle's area, so larger triangles count for
        // more. One with perpendicular sides of 2 and 3 adds a vector of length 6, one with sides
        // of 1 and 1 a vector of length 1.
        Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += face;
        normals_[b] += face;
        normals_[c] += face;
    }
    // Vertices in no triangle, or whose faces cancel out, have no direction to normalise and get
    // up instead.
    for (Vector3& n : normals_) n = n.sqrMagnitude() > 0.0f ? n.normalized() : Vector3::up();
}

// Passing None empties the mesh, which also drops bone weights that no longer match the vertex
// count.
void Mesh::SetPrimitive(PrimitiveType type) {
    MeshBuilder built = BuildPrimitive(type);
    primitive = type;
    colors_.clear();
    SetGeometry(std::move(built.vertices), std::move(built.triangles), std::move(built.normals), std::move(built.uv));
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    // Never freed: renderers may hold them until the very end of the program.
    static auto* shared = new std::array<std::shared_ptr<Mesh>, 7>();
    auto& slot = (*shared)[static_cast<std::size_t>(type)];
    // Built on first request and then handed to every caller, so a change made through one pointer
    // shows for all holders.
    if (slot == nullptr) {
        slot = std::make_shared<Mesh>();
        slot->SetPrimitive(type);
    }
    return slot;
}

// A primitive's geometry replaces any arrays the file gives; otherwise the arrays are checked as code's are.
void Mesh::OnAfterLoad() {
    // The shape is rebuilt from its type, so a file needs to name only the primitive.
    if (primitive != PrimitiveType::None) {
        SetPrimitive(primitive);
        return;
    }
    try {
        // Moves the loaded arrays out and passes them back in, which puts them through the checks
        // and fills in missing normals and texture coordinates.
        SetGeometry(std::move(vertices_), std::move(triangles_), std::move(normals_), std::move(uv_),
                    std::move(colors_));
        std::vector<Matrix4x4> bindposes;
        for (const BonePose& pose : bindPoseRecords_) bindposes.push_back(pose.Bindpose());
        // Comes second because the weights are compared with the vertex count SetGeometry has just
        // stored.
        SetSkin(std::move(boneWeights_), std::move(bindposes));
    } catch (const std::invalid_argument& e) {
        // SetSkin can fail after the geometry was accepted, so vertices and triangles are cleared
        // here too, leaving nothing to draw. The error goes on as a DataError with the same
        // message.
        vertices_.clear();
        triangles_.clear();
        boneWeights_.clear();
        bindposes_.clear();
        throw DataError(e.what());
    }
}

void BoneWeight::Reflect(Fields<BoneWeight>& fields) {
    fields.Field("boneIndex0", &BoneWeight::boneIndex0);
    fields.Field("boneIndex1", &BoneWeight::boneIndex1);
    fields.Field("boneIndex2", &BoneWeight::boneIndex2);
    fields.Field("boneIndex3", &BoneWeight::boneIndex3);
    fields.Field("weight0", &BoneWeight::weight0);
    fields.Field("weight1", &BoneWeight::weight1);
    fields.Field("weight2", &BoneWeight::weight2);
    fields.Field("weight3", &BoneWeight::weight3);
}

void BonePose::Reflect(Fields<BonePose>& fields) {
    fields.Field("position", &BonePose::position);
    fields.Field("rotation", &BonePose::rotation);
    fields.Field("scale", &BonePose::scale);
}

// These fields are written directly, without SetGeometry's checks, so OnAfterLoad must run before
// a loaded mesh is used. Bind poses arrive as position, rotation and scale records and become
// matrices there.
void Mesh::Reflect(Fields<Mesh>& fields) {
    fields.Field("primitive", &Mesh::primitive);
    fields.Field("vertices", &Mesh::vertices_);
    fields.Field("triangles", &Mesh::triangles_);
    fields.Field("normals", &Mesh::normals_);
    fields.Field("uv", &Mesh::uv_);
    fields.Field("colors", &Mesh::colors_);
    fields.Field("boneWeights", &Mesh::boneWeights_);
    fields.Field("bindPoses", &Mesh::bindPoseRecords_);
}

}  // namespace engine
