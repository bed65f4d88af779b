#pragma once

#include "engine/assets/Fields.h"
#include "game/world/OrbSpawnerBase.h"

namespace gloam {

// Spawns its orb the first time the hero walks into the hero region on its own object, then goes away with
// the region.
class OrbSpawnerDistanceToPlayer final : public OrbSpawnerBase {
public:
    void Start() override;

    static void Reflect(engine::Fields<OrbSpawnerDistanceToPlayer>& fields) { fields.Base<OrbSpawnerBase>(); }

private:
    void OnHeroEntered();
};

}  // namespace gloam
