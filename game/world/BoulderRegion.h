#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/paths/BezierPathComponent.h"
#include "engine/routines/Routine.h"
#include "game/world/BoulderObstacle.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// The start of a boulder run: the hidden boulder appears when the hero walks in, may play its start animation,
// and rolls along the region's path.
class BoulderRegion final : public PlayerCharacterInteractableRegion {
public:
    std::string startAnimationName;
    engine::Ref<BoulderObstacle> boulder;
    engine::Ref<engine::BezierPathComponent> path;
    float rotationSmooth = 10.0f;

    void Start() override;

    static void Reflect(engine::Fields<BoulderRegion>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;

private:
    static engine::Routine Launch(engine::Ref<BoulderRegion> self, engine::Ref<BoulderObstacle> boulder);
};

}  // namespace gloam
