#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/DotDebuffData.h"
#include "game/hero/Orbital.h"

namespace gloam {

// An orbital whose touch may set the enemy alight.
class FireOrbital final : public Orbital {
public:
    DotDebuffData burnData;
    engine::Ref<engine::GameObject> burnVfx;

    void OnHitEnemy(Character& enemy) override;

    static void Reflect(engine::Fields<FireOrbital>& fields);
};

}  // namespace gloam
