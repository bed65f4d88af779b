#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gloam {

// Moves the listed objects under this object once, when the scene builds it (a sword into the model's
// hand), keeping their world pose; then removes itself.
class SwordReparentHack final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> objectsToReparent;

    void Awake() override;

    static void Reflect(engine::Fields<SwordReparentHack>& fields);
};

}  // namespace gloam
