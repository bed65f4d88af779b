#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/hero/PlayerCharacter.h"
#include "game/levels/CheckpointHelper.h"
#include "game/levels/ChestHelper.h"
#include "game/levels/GateHelper.h"
#include "game/levels/SceneState.h"
#include "game/persistence/QuestHelper.h"
#include "game/persistence/ShopStockHelper.h"

namespace gloam {

class QuestManager;

// The scene record of a checkpoint: where the hero stood and which saveable objects were still there.
struct SceneSaveData {
    engine::Vector3 position = engine::Vector3::zero();
    engine::Quaternion rotation = engine::Quaternion::identity();
    // Registry ids of the placed enemies alive, the breakables unbroken, the pickups and orbs still there.
    std::vector<std::int64_t> enemies;
    std::vector<std::int64_t> destructables;
    std::vector<std::int64_t> collectables;
    std::vector<std::int64_t> orbs;
    std::vector<GateHelper> gateHelpers;
    std::vector<ChestHelper> chestHelpers;
    std::vector<CheckpointHelper> checkpointHelpers;
    std::vector<ShopStockHelper> shopStockHelpers;
    // None when the level has no quest.
    std::shared_ptr<QuestHelper> questHelper;

    // The current scene. Prunes the scene state's lists of the dead, broken and destroyed.
    static SceneSaveData FromScene(PlayerCharacter* hero, SceneState* sceneState, QuestManager* questManager);

    static void Reflect(engine::Fields<SceneSaveData>& fields);
};

}  // namespace gloam
