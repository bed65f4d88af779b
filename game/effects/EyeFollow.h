#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/effects/MeshSpot.h"
#include "game/foundation/BatchLateUpdateBehavior.h"

namespace gloam {

// Keeps an eye on its moving spot late in every frame, looking out, away from the spawner.
class EyeFollow final : public BatchLateUpdateBehavior {
public:
    engine::Ref<engine::Transform> origin;
    std::shared_ptr<MeshSpot> spot;

    void BatchLateUpdate() override;

    static void Reflect(engine::Fields<EyeFollow>& fields);
};

}  // namespace gloam
