#pragma once

#include <memory>
#include <optional>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"

namespace engine {

template <class T>
class Fields;

// A mark on the ground under its object: its mesh (the MeshFilter's, or a unit square), authored flat with +Y
// up, is laid on the first collider of `groundLayers` found straight below, turned by the object's yaw and
// tilted to the ground's slope, `lift` above it; with no ground within `projectionDepth` it lies at the
// object's own height. Sized `size` across (x) and along (z) times the object's scale. The window draws decals
// after the opaque pass and before anything transparent, blended over what is there; they write no depth. It
// only reads the world: it adds no collider and draws no random number, so a decal never changes the game.
class DecalProjector final : public MeshRenderer {
public:
    Vector2 size{1.0f, 1.0f};
    float projectionDepth = 2.0f;
    int groundLayers = 1;
    float lift = 0.02f;

    // Where the mesh is drawn this frame, from mesh space to world space.
    Matrix4x4 Placement() const;
    // The mesh drawn: the MeshFilter's when there is one.
    std::shared_ptr<const Mesh> ShownMesh() const;

    static void Reflect(Fields<DecalProjector>& fields);
};

}  // namespace engine
