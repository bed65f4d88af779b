#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/CameraParameters.h"
#include "game/foundation/EaseCSS.h"
#include "game/levels/GameplayCondition.h"
#include "game/levels/IGameplayConditionWatcher.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// Tweens the camera rig to another look when the hero enters: at once, or, while it has transition
// conditions, once any of them is met. One transition at most waits at a time, shared by every cut region:
// the last region entered replaces an earlier one's. Any disable condition met switches the region off for
// good.
class CameraCutRegion final : public PlayerCharacterInteractableRegion, public IGameplayConditionWatcher {
public:
    std::shared_ptr<CameraParameters> parameters;
    std::shared_ptr<EaseCSS> easeCSS;
    // Sets the rig's smoothing at once for the tween.
    bool overrideSmoothness = false;
    float overrideSmoothnessValue = 0.1f;
    std::vector<engine::Ref<GameplayCondition>> transitionConditions;
    std::vector<engine::Ref<GameplayCondition>> disableConditions;

    // The region whose transition waits for its conditions; none when nothing waits. It dies with its
    // region, so a queued transition never outlives its scene.
    static CameraCutRegion* QueuedTransition() { return queuedTransition_.Get(); }

    void Start() override;
    void OnDestroy() override;
    void ConditionMet(GameplayCondition& condition) override;

    static void Reflect(engine::Fields<CameraCutRegion>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;

private:
    void InjectWatcherIntoConditions();
    void RunTransition();
    static bool Holds(const std::vector<engine::Ref<GameplayCondition>>& list, const GameplayCondition& condition);
    static void StopTracking(const std::vector<engine::Ref<GameplayCondition>>& list);

    static engine::Ref<CameraCutRegion> queuedTransition_;
    engine::Ref<CameraMovement> cameraController_;
};

}  // namespace gloam
