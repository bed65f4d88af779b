#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gloam {

// Faces the same way as the main camera, late in every frame, wherever it is on screen. With no main camera
// yet it waits for one.
class Billboard final : public engine::Behaviour {
public:
    // Undo the parent's local scale once, so the billboard keeps its own size under a scaled parent.
    bool preserveScale = false;

    void Start() override;
    void LateUpdate() override;

    static void Reflect(engine::Fields<Billboard>& fields);

private:
    engine::Ref<engine::Transform> camera_;
};

}  // namespace gloam
