#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

// A bridge that breaks itself once the hero has crossed it and no living enemy still needs it to reach the
// hero: the test is whether walking paths exist without the bridge's own navigation area.
class BridgeFall final : public engine::Behaviour {
public:
    // A point beyond the bridge.
    engine::Ref<engine::Transform> fallCheck;

    bool broken() const { return broken_; }
    void BreakBridge();

    void Start() override;
    void Update() override;

    static void Reflect(engine::Fields<BridgeFall>& fields);

private:
    bool Reachable(engine::Vector3 from, engine::Vector3 to) const;
    bool EnemiesNeedTheBridge(engine::Vector3 heroPosition) const;

    int _bridgeAreaMask = -1;
    engine::Ref<PlayerCharacter> _player;
    engine::Ref<engine::NavMeshObstacle> _obstacle;
    engine::Ref<engine::Animator> _animator;
    bool broken_ = false;
};

}  // namespace gloam
