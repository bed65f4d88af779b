#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/levels/SpawnController.h"

namespace gloam {

// Fills the scene's tagged spawn points once, before the first frame: every fixed point, and each variable
// point that wins its roll, with an enemy drawn by the point's odds.
class RegularSpawn final : public SpawnController {
public:
    // Percent chance of each variable point.
    int variableSpawnProbability = 0;
    engine::Ref<engine::GameObject> spawnParticlePrefab;

    bool HasMore() const override { return false; }
    void Start() override;

    static void Reflect(engine::Fields<RegularSpawn>& fields);

private:
    void SpawnAt(engine::GameObject& point);
};

}  // namespace gloam
