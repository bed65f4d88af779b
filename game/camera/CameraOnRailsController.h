#pragma once

#include <functional>
#include <memory>

#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/paths/BezierPathComponent.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/camera/CameraMovement.h"
#include "game/foundation/EaseCSS.h"

namespace gloam {

class CameraOnRailsRegion;
class PlayerCharacter;

// A stretch of level where the camera leaves its normal follow and runs along a path of its own, matched
// point for point (by path time) to the path the hero walks, looking at the hero, at the hero's path or
// between them. The regions at the two ends switch it: entering either starts the rails, leaving either
// outward stops them; with one region the rails run exactly while the hero is inside it.
class CameraOnRailsController final : public engine::Behaviour {
public:
    enum class FollowMode { PLAYER = 0, PATH = 1, MIX = 2 };
    enum class EntryMode { NONE = 0, ENTRY = 1, EXIT = 2 };

    engine::Ref<CameraOnRailsRegion> entryA;
    engine::Ref<CameraOnRailsRegion> entryB;
    engine::Ref<CameraOnRailsRegion> singleRegion;
    engine::Ref<engine::BezierPathComponent> playerPath;
    engine::Ref<engine::BezierPathComponent> cameraPath;
    FollowMode followMode = FollowMode::PLAYER;
    // 0 looks at the hero's path, 1 at the rig's focus.
    float mixModeFactor = 0.5f;
    float railsTranslationSmoothness = 3.0f;
    float railsLookAtSmoothness = 3.0f;
    // The rates in use: they ramp up from entrySmoothness after entry.
    float translationSmoothness = 3.0f;
    float lookAtSmoothness = 3.0f;
    float entrySmoothness = 0.75f;
    std::shared_ptr<EaseCSS> entryCSS;
    // The normal follow's pivot rate right after exit, ramping back to the rig's own.
    float exitSmoothness = 0.75f;
    std::shared_ptr<EaseCSS> exitCSS;

    bool isRailing() const { return isRailing_; }
    engine::Vector3 onBezierPoint() const { return onBezierPoint_; }

    void OnEntry(CameraOnRailsRegion& region, PlayerCharacter& hero);
    void OnExit(CameraOnRailsRegion& region, PlayerCharacter& hero);
    void StartCameraRailing();
    void StopCameraRailing();
    // The rig's mover while on the rails.
    void CameraOnRails();
    engine::Vector3 GetPlayerPosition() const;
    engine::Vector3 GetPathPosition() const;
    engine::Vector3 GetMixPosition() const;

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<CameraOnRailsController>& fields);

private:
    bool BothRegions() const { return entryA && entryB; }
    void SetModes(EntryMode mode);
    const engine::BezierPath* PlayerPath() const;
    engine::Vector3 HeroPosition() const;
    void RestartRamp(engine::Routine ramp);
    static engine::Routine TweenEntrySmoothness(engine::Ref<CameraOnRailsController> self, float from,
                                                std::shared_ptr<EaseCSS> css);
    static engine::Routine TweenExitSmoothness(engine::Ref<CameraOnRailsController> self, float from,
                                               std::shared_ptr<EaseCSS> css);

    engine::Ref<PlayerCharacter> playerCharacter_;
    engine::Ref<CameraMovement> cameraController_;
    std::function<engine::Vector3()> getCameraLookAtPosition_;
    engine::RoutineHandle ramp_;
    engine::Vector3 onBezierPoint_;
    bool isRailing_ = false;
};

inline engine::EnumDescription<CameraOnRailsController::FollowMode> ReflectEnum(CameraOnRailsController::FollowMode) {
    using Mode = CameraOnRailsController::FollowMode;
    return {"FollowMode", {{"PLAYER", Mode::PLAYER}, {"PATH", Mode::PATH}, {"MIX", Mode::MIX}}};
}

inline engine::EnumDescription<CameraOnRailsController::EntryMode> ReflectEnum(CameraOnRailsController::EntryMode) {
    using Mode = CameraOnRailsController::EntryMode;
    return {"EntryMode", {{"NONE", Mode::NONE}, {"ENTRY", Mode::ENTRY}, {"EXIT", Mode::EXIT}}};
}

}  // namespace gloam
