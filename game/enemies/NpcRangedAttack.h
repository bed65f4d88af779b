#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/NpcAttack.h"
#include "game/enemies/RangedVolleyAttack.h"

namespace gloam {

// Volleys of bullets from the character's fire position, straight ahead or at a target. Its copies come from
// the shared pool: a spent bullet only deactivates itself.
class NpcRangedAttack final : public RangedVolleyAttack<NpcAttack> {
public:
    void PerformAttack() override;
    void PerformAttack(engine::Ref<engine::GameObject> target) override;
    float GetRange() override { return maxRange; }

    static void Reflect(engine::Fields<NpcRangedAttack>& fields);

protected:
    Bullet& SpawnBullet(engine::Vector3 position) override;
    void Launch(Bullet& bullet) override;
};

}  // namespace gloam
