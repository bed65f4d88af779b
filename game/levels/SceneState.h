#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Character.h"
#include "game/foundation/MonoSingleton.h"
#include "game/levels/Checkpoint.h"
#include "game/world/CollectableMagnet.h"
#include "game/progression/Shop.h"
#include "game/world/Chest.h"
#include "game/world/GateController.h"
#include "game/world/OrbBase.h"

namespace gloam {

struct SceneSaveData;

// Knows the saveable objects of its level: lists those present before the first frame (so objects spawned
// later are never part of a scene save), and puts the scene back into the saved state when a checkpoint's
// scene record is loaded.
class SceneState final : public MonoSingleton<SceneState> {
public:
    // Placed enemies.
    std::vector<engine::Ref<Character>> enemies;
    std::vector<engine::Ref<BreakableObject>> destructables;
    std::vector<engine::Ref<GateController>> gates;
    std::vector<engine::Ref<CollectableMagnet>> collectables;
    std::vector<engine::Ref<Checkpoint>> checkpoints;
    std::vector<engine::Ref<OrbBase>> orbs;
    std::vector<engine::Ref<Chest>> chests;
    std::vector<engine::Ref<Shop>> shops;

    void Start() override;
    void Restore(const SceneSaveData& record);

private:
    void RestoreOrbs(const SceneSaveData& record);
    void RestoreChestsAndShops(const SceneSaveData& record);
public:

    static void Reflect(engine::Fields<SceneState>& fields);
};

}  // namespace gloam
