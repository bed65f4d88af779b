#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/levels/GameplayCondition.h"
#include "game/levels/IGameplayConditionWatcher.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// Blocks a passage until any of its conditions is met, then opens, and closes for good once the hero has
// walked through it (left its region on the forward side): from then on no condition opens it again.
class GateController final : public PlayerCharacterInteractableRegion, public IGameplayConditionWatcher {
public:
    std::vector<engine::Ref<GameplayCondition>> openConditions;
    // Active exactly while the gate is closed.
    engine::Ref<engine::GameObject> blocker;
    bool stayPermanentlyOpen = false;

    bool isClosed() const { return _isClosed; }
    // Shut behind the hero: no condition opens it again.
    bool closedForGood() const { return _closedForGood; }
    // Animated; setting the same value plays its animation again.
    void SetIsClosed(bool closed);
    // At once, without the animation: the first frame and the scene restore.
    void SetIsClosedWithoutAnimation(bool closed);
    // The scene restore of a gate shut behind the hero: closed at once, for good.
    void RestoreClosedForGood();

    void ConditionMet(GameplayCondition& whichCondition) override;
    void Start() override;

    static void Reflect(engine::Fields<GateController>& fields);

protected:
    void OnExitRegion(PlayerCharacter& hero) override;

private:
    void ShowBlocker();
    void StopTrackingAll();
    void ShutForGood();

    // Authored per gate; a gate with open conditions always starts closed.
    bool _isClosed = true;
    bool _closedForGood = false;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace gloam
