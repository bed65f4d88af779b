#pragma once

#include <memory>

#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/levels/IOrbDropTable.h"
#include "game/world/OrbBase.h"

namespace gloam {

// Places an orb at its own position once its kind decides: a fixed orb of the scene (hidden until then) or
// one drawn from an orb table.
class OrbSpawnerBase : public engine::Behaviour {
public:
    enum class SpawnType { Predetermined = 0, Random = 1 };

    SpawnType spawnType = SpawnType::Predetermined;
    engine::Ref<OrbBase> predeterminedOrb;
    std::shared_ptr<IOrbDropTable> randomOrbTable;

    void Awake() override;
    // Nothing without an orb to copy.
    void Spawn();

    static void Reflect(engine::Fields<OrbSpawnerBase>& fields);

protected:
    OrbSpawnerBase() = default;
};

inline engine::EnumDescription<OrbSpawnerBase::SpawnType> ReflectEnum(OrbSpawnerBase::SpawnType) {
    return {"OrbSpawnerBase.SpawnType",
            {{"Predetermined", OrbSpawnerBase::SpawnType::Predetermined}, {"Random", OrbSpawnerBase::SpawnType::Random}}};
}

}  // namespace gloam
