#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/hero/TargetingModuleBase.h"

namespace gloam {

class PlayerCharacter;

// The hero's touch module: while the hero stands still it keeps a visible, vulnerable enemy in range and
// only refreshes its distance; while the hero moves it searches every frame for the nearest target in sight.
class TargetingModulePlayer : public TargetingModuleBase {
public:
    // Raises PlayerFocusChanged whenever the new focus is not the stored one.
    void SetCurrentFocus(std::shared_ptr<Focus> focus) override;
    void UpdateClosestEnemy() override;
    // Enemies, then bosses, within the hero's MaxRange; then breakables within their kind's reach.
    void PopulatePotentialTargets(UserMeleeAttack* melee) override;
    std::vector<engine::Ref<engine::GameObject>> CheckMeleeHit(float meleeRange, float meleeAngle) override;

    void Start() override;
    void Update() override;

    PlayerCharacter* Player() const { return _player.Get(); }

    // The enemy character on an object; none when it carries none.
    static Character* EnemyOf(const engine::GameObject& object);

    static void Reflect(engine::Fields<TargetingModulePlayer>& fields);

protected:
    void HookToEvents() override;
    void UnhookFromEvents() override;
    void FindPlayer();
    // The candidate's object while it is a breakable or a live, vulnerable enemy; none otherwise.
    static engine::GameObject* LiveTarget(const Candidate& candidate);
    // Focuses the search's best target (none clears the focus), raising EnemyFocused when that changes it.
    void EndSearch(engine::GameObject* best, float distance, float height, bool breakable);

    engine::Ref<PlayerCharacter> _player;
    engine::Ref<engine::Transform> _playerTransform;

private:
    bool KeepFocus();
};

}  // namespace gloam
