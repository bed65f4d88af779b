#pragma once

#include <stdexcept>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/hero/TargetingModuleBase.h"

namespace gloam {

class Character;

// The summoned ally's module: the nearest live enemy in its range and in sight. It raises no
// PlayerFocusChanged, and does not test invulnerability. Its carrier is the Character among its parents that
// implements INpcCharacter.
class TargetingModuleGhostSummon final : public TargetingModuleBase {
public:
    void UpdateClosestEnemy() override;
    // Enemies, then bosses, within the ally's range; the argument plays no part.
    void PopulatePotentialTargets(UserMeleeAttack* melee) override;
    // The ally has no sword: throws std::logic_error.
    std::vector<engine::Ref<engine::GameObject>> CheckMeleeHit(float meleeRange, float meleeAngle) override;

    void Start() override;

    static void Reflect(engine::Fields<TargetingModuleGhostSummon>& fields);

protected:
    void HookToEvents() override;
    void UnhookFromEvents() override;

private:
    float AllyRange() const;
    bool KeepFocus();

    engine::Ref<Character> _npc;
    engine::Ref<engine::Transform> _npcTransform;
};

}  // namespace gloam
