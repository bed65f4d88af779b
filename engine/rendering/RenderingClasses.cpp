/*
 * Enters two asset types and eight component types into the reflection registry in one call, which
 * has to run before a file naming any of them is loaded.
 */
#include "engine/rendering/RenderingClasses.h"

#include "engine/assets/Reflection.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DecalProjector.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/LightningBolt.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace engine {

// Renderer has no line of its own; its "materials" field reaches files through MeshRenderer, whose
// Reflect names it as base.
void RegisterRenderingClasses() {
    GLOAM_REGISTER_ASSET(Material);
    GLOAM_REGISTER_ASSET(Mesh);
    GLOAM_REGISTER_COMPONENT(Camera);
    GLOAM_REGISTER_COMPONENT(DecalProjector);
    GLOAM_REGISTER_COMPONENT(Light);
    GLOAM_REGISTER_COMPONENT(LightningBolt);
    GLOAM_REGISTER_COMPONENT(LineRenderer);
    GLOAM_REGISTER_COMPONENT(MeshFilter);
    GLOAM_REGISTER_COMPONENT(MeshRenderer);
    GLOAM_REGISTER_COMPONENT(SkinnedMeshRenderer);
}

}  // namespace engine
