/*
 * Drives a sequencer through guarded playback calls and reacts to its signals. OnEnable subscribes
 * to played, stopped and paused; the handlers take the joystick and UI canvas away or give them
 * back, then raise the matching game event. Because they follow the signals and not this class's
 * own methods, a timeline started elsewhere is treated alike.
 */
#include "game/world/TimelineController.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GRLogger.h"

namespace gloam {
namespace {

constexpr std::string_view kAlreadyPlaying = "Timeline director already playing.";
constexpr std::string_view kNotPlaying = "Timeline director not playing.";

// Runs the operation when the sequencer's playing state is the one it needs, and only warns otherwise.
void Guarded(engine::Sequencer* director, bool needsPlaying, std::string_view warning,
             void (engine::Sequencer::*operation)()) {
    if (director == nullptr) return;
    // Keeps a request that does not fit the current state from reaching the sequencer: Play during
    // playback, for example, warns and changes nothing.
    if (director->isPlaying() != needsPlaying) {
        GRLogger::Warning(warning);
        return;
    }
    (director->*operation)();
}

}  // namespace

void TimelineController::Play() { Guarded(timelineDirector.Get(), false, kAlreadyPlaying, &engine::Sequencer::Play); }

void TimelineController::Stop() { Guarded(timelineDirector.Get(), true, kNotPlaying, &engine::Sequencer::Stop); }

void TimelineController::Pause() { Guarded(timelineDirector.Get(), true, kNotPlaying, &engine::Sequencer::Pause); }

// Shares Play's condition, since a paused sequencer has to count as not playing for this to go
// through.
void TimelineController::Resume() {
    Guarded(timelineDirector.Get(), false, kAlreadyPlaying, &engine::Sequencer::Resume);
}

// Fails early on a missing director, which the playback methods would otherwise pass over in
// silence.
void TimelineController::Awake() {
    if (!timelineDirector) throw std::invalid_argument("Playable director component not assigned!");
}

void TimelineController::OnEnable() {
    engine::Sequencer* director = timelineDirector.Get();
    if (director == nullptr) return;
    // Remembered apart from timelineDirector, which is public and could be reassigned before
    // OnDisable has to unsubscribe from the same sequencer.
    subscribed_ = director;
    // The listeners capture a bare this, so OnDisable must remove them before the controller goes
    // away.
    playedListener_ = director->played.Add([this](engine::Sequencer& played) { OnPlayed(played); });
    stoppedListener_ = director->stopped.Add([this](engine::Sequencer& stopped) { OnStopped(stopped); });
    pausedListener_ = director->paused.Add([this](engine::Sequencer& paused) { OnPaused(paused); });
}

void TimelineController::OnDisable() {
    engine::Sequencer* director = subscribed_.Get();
    // Cleared even when the sequencer is already gone, so a repeated disable finds nothing to
    // remove.
    subscribed_.Reset();
    if (director == nullptr) return;
    director->played.Remove(playedListener_);
    director->stopped.Remove(stoppedListener_);
    director->paused.Remove(pausedListener_);
}

void TimelineController::Start() {
    // Either lookup may find nothing; the control methods then skip that part.
    if (engine::GameObject* canvas = engine::GameObject::FindWithTag(kPlayerCanvasTag)) _playerUICanvas = canvas;
    _joystick = engine::FindObjectOfType<GameJoystick>();
}

void TimelineController::OnPlayed(engine::Sequencer& sequencer) {
    TakeControls();
    Raise(EventManager::TimelineStarted, sequencer);
}

void TimelineController::OnStopped(engine::Sequencer& sequencer) {
    GiveControlsBack();
    Raise(EventManager::TimelineStopped, sequencer);
}

void TimelineController::OnPaused(engine::Sequencer& sequencer) {
    // A pause returns the controls just as a stop does; they are taken again only through
    // OnPlayed.
    GiveControlsBack();
    Raise(EventManager::TimelinePaused, sequencer);
}

// The two settings work independently, so a timeline can hide the UI and leave the joystick
// usable.
void TimelineController::TakeControls() {
    GameJoystick* joystick = _joystick.Get();
    if (disablePlayerInput && joystick != nullptr) joystick->DisableJoystick();
    engine::GameObject* canvas = _playerUICanvas.Get();
    if (hideUI && canvas != nullptr) canvas->SetActive(false);
}

// Reads the same flags as TakeControls, so they must keep their values during playback, or
// something taken would not be returned.
void TimelineController::GiveControlsBack() {
    GameJoystick* joystick = _joystick.Get();
    if (disablePlayerInput && joystick != nullptr) joystick->EnableJoystick();
    engine::GameObject* canvas = _playerUICanvas.Get();
    if (hideUI && canvas != nullptr) canvas->SetActive(true);
}

void TimelineController::Raise(std::string_view eventName, engine::Sequencer& sequencer) {
    // This object is the origin and the sequencer travels as the component, which lets listeners
    // tell timelines apart.
    EventManager::TriggerEvent(eventName, EventParam::NewInstance(gameObject(), nullptr,
                                                                  engine::Ref<engine::Component>(sequencer)));
}

void TimelineController::Reflect(engine::Fields<TimelineController>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("timelineDirector", &TimelineController::timelineDirector);
    fields.Field("disablePlayerInput", &TimelineController::disablePlayerInput);
    fields.Field("hideUI", &TimelineController::hideUI);
}

}  // namespace gloam
