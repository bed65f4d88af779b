#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/DotDebuffData.h"
#include "game/hero/BombardmentOrbital.h"

namespace gloam {

// A bombardment whose shots are the hero's lobbed projectiles carrying a burn.
class FieryBombardmentOrbital final : public BombardmentOrbital {
public:
    DotDebuffData burnData;
    engine::Ref<engine::GameObject> burnDebuffVfx;

    static void Reflect(engine::Fields<FieryBombardmentOrbital>& fields);

protected:
    ParabolicProjectile* SpawnProjectile(engine::Vector3 position) override;
};

}  // namespace gloam
