#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "game/camera/CameraParameters.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/EventParam.h"
#include "game/levels/IOrbDropTable.h"
#include "game/levels/LevelEndCustomFlow.h"

namespace gloam {

// The level's last reward: the camera settles, a reward orb appears, taking it opens the exit portal, and the
// level goes on once the hero walks into the portal.
class LevelCompleteTransition final : public LevelEndCustomFlow {
public:
    // Within about 2.74 units of the portal.
    static constexpr float kPortalSqrDistance = 7.5f;

    std::shared_ptr<CameraParameters> cameraParameters;
    std::shared_ptr<EaseCSS> cameraEaseCss;
    std::shared_ptr<IOrbDropTable> orbDropTable;
    engine::Ref<engine::Transform> orbSpawnPosition;
    // An authored, inactive object that the flow switches on.
    engine::Ref<engine::Transform> portal;
    AudioClipPlayer::Clip portalSpawnSFX;

    void Flow(std::function<void()> onDone) override;

    static void Reflect(engine::Fields<LevelCompleteTransition>& fields);

private:
    engine::Routine FlowRoutine(std::function<void()> onDone);
    void SettleCamera();
    void OnOrbCollected(const EventParam& param);

    engine::Ref<engine::GameObject> orb_;
    bool orbCollected_ = false;
};

}  // namespace gloam
