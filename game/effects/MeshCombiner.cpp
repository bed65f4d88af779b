/*
 * Gathers the meshes at and below this object with their world matrices, turns off the children's
 * renderers and puts the combined mesh on the object's own filter.
 */
#include "game/effects/MeshCombiner.h"

#include <memory>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/MeshCombine.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "game/foundation/GRLogger.h"

namespace gloam {

void MeshCombiner::Start() {
    auto* own = GetComponent<engine::MeshFilter>();
    if (own == nullptr) {
        GRLogger::Warning(gameObject().DebugName() + ": a mesh combiner needs a mesh filter of its own to fill");
        return;
    }
    std::vector<engine::CombineInstance> parts;
    for (engine::MeshFilter* filter : gameObject().GetComponentsInChildren<engine::MeshFilter>()) {
        if (!filter->sharedMesh) continue;
        parts.push_back({filter->sharedMesh, engine::LocalToWorld(filter->transform())});
        // Its own mesh joins the merge too, but its renderer must stay on to draw the result.
        if (filter == own) continue;
        if (auto* renderer = filter->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    }
    // A new mesh is filled, because the parts still refer to the old one and other filters may
    // share it.
    auto combined = std::make_shared<engine::Mesh>();
    engine::CombineMeshes(*combined, parts);
    own->sharedMesh = std::move(combined);
}

void MeshCombiner::Reflect(engine::Fields<MeshCombiner>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
