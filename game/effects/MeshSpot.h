#pragma once

#include "engine/assets/Fields.h"
#include "engine/math/Vector3.h"

namespace gloam {

// A place on a mesh where an eye may grow.
struct MeshSpot {
    // The vertex a skinned spot sits on; -1 for a triangle-centre spot.
    int index = -1;
    // Mesh-local for triangle-centre spots; for skinned ones the bind-pose position until the first late frame,
    // then the skinned world position.
    engine::Vector3 point;
    bool occupied = false;

    static void Reflect(engine::Fields<MeshSpot>& fields) {
        fields.Field("index", &MeshSpot::index);
        fields.Field("point", &MeshSpot::point);
        fields.Field("occupied", &MeshSpot::occupied);
    }
};

}  // namespace gloam
