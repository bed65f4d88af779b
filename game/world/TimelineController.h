#pragma once

#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/timeline/Sequencer.h"
#include "game/input/GameJoystick.h"

namespace gloam {

// Plays one cutscene sequencer with guards: each operation first asks whether the sequencer is playing and
// only warns when the call makes no sense. While the clip plays it can take the touch joystick away and hide
// the HUD canvas (tagged "PlayerCanvas"); it reports the clip's life as TimelineStarted, TimelineStopped and
// TimelinePaused (its object; none; the sequencer).
class TimelineController : public engine::Behaviour {
public:
    static constexpr std::string_view kPlayerCanvasTag = "PlayerCanvas";

    engine::Ref<engine::Sequencer> timelineDirector;
    bool disablePlayerInput = false;
    bool hideUI = false;

    void Play();
    void Stop();
    void Pause();
    void Resume();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Finds the HUD canvas and the joystick.
    void Start() override;

    static void Reflect(engine::Fields<TimelineController>& fields);

protected:
    engine::Ref<GameJoystick> _joystick;
    engine::Ref<engine::GameObject> _playerUICanvas;

private:
    void OnPlayed(engine::Sequencer& sequencer);
    void OnStopped(engine::Sequencer& sequencer);
    void OnPaused(engine::Sequencer& sequencer);
    void TakeControls();
    void GiveControlsBack();
    void Raise(std::string_view eventName, engine::Sequencer& sequencer);

    engine::Ref<engine::Sequencer> subscribed_;
    int playedListener_ = 0;
    int stoppedListener_ = 0;
    int pausedListener_ = 0;
};

}  // namespace gloam
