#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

template <class T>
class Fields;

// How a mesh file gives a bind pose: the bone's pose in the mesh's space when the vertices were modelled. The
// mesh keeps the inverse, the matrix from mesh space into the bone's.
struct BonePose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();

    Matrix4x4 Bindpose() const { return Matrix4x4::TRS(position, rotation, scale).inverse(); }

    static void Reflect(Fields<BonePose>& fields);
};

}  // namespace engine
