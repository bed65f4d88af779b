#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/combat/Character.h"
#include "game/foundation/EventParam.h"
#include "game/world/OrbSpawnerBase.h"

namespace gloam {

// Spawns its orb on the death that empties its list of enemies, then goes away; never when the list is empty
// from the start.
class OrbSpawnerSpecificEnemies final : public OrbSpawnerBase {
public:
    std::vector<engine::Ref<Character>> enemiesToClear;

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<OrbSpawnerSpecificEnemies>& fields);

private:
    void OnCharacterDeath(const EventParam& param);
};

}  // namespace gloam
