#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventParam.h"
#include "game/hero/PlayerCharacter.h"
#include "game/input/GameJoystick.h"
#include "game/input/PlayerInputHandler.h"
#include "game/world/TutorialBase.h"

namespace gloam {

// The amulet tutorial: after the hero's jump out of the portal the hero is tired and cannot move, tap or
// swipe until a heal brings it to full hit points (or the end region is reached); then the joystick's
// swipes and the hero's mobility are given back as the tutorial found them.
class TutorialAmulet final : public TutorialBase {
public:
    static constexpr float kStartDelaySeconds = 0.02f;
    static constexpr float kCleanupSeconds = 3.0f;

    // The hero; when unset, the hero of the portal jump that starts the tutorial.
    engine::Ref<PlayerCharacter> Player;
    std::vector<engine::Ref<engine::Animator>> animators;
    engine::Ref<GameJoystick> joystick;

    bool started() const { return started_; }

    void Start() override;
    void Complete() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<TutorialAmulet>& fields);

private:
    void OnJumpOutOfPortal(const EventParam& param);
    void BeginTutorial();
    void OnCharacterHealed(const EventParam& param);
    void SetTired(float value);
    PlayerInputHandler* ActiveHandler() const;

    bool started_ = false;
    bool completed_ = false;
    bool _swipeEnabled = false;
    bool _immobilized = false;
};

}  // namespace gloam
