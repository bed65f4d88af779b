#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

template <class T>
class Fields;
class Graphic;

// A component beside a graphic that rewrites the graphic's mesh each time the graphic rebuilds it.
class BaseMeshEffect : public Behaviour {
public:
    // Called with the freshly built mesh; only while the effect is active and enabled.
    virtual void ModifyMesh(VertexHelper& mesh) = 0;

    // The graphic on the same object, or none.
    Graphic* graphic() const;

    // Switching the effect on or off changes the mesh.
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Fields<BaseMeshEffect>& fields);

protected:
    BaseMeshEffect() = default;
    // Asks the graphic for a new mesh at the next UI update.
    void SetVerticesDirty() const;
};

}  // namespace engine
