/*
 * Runs one play of a timeline clip at a time, from building a player per track to finishing them.
 * Play resolves the track targets and evaluates time 0; Advance then moves the clock and steps the
 * players until the clip's duration, where it calls Stop. Listeners and tracks may stop or restart
 * the play from within, so `generation_` marks which play is current and `evaluating_` counts the
 * steps under way.
 */
#include "engine/timeline/Sequencer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/timeline/SequencerSystem.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineTrack.h"

namespace engine {

void SequencerBinding::Reflect(Fields<SequencerBinding>& fields) {
    fields.Field("name", &SequencerBinding::name);
    fields.Field("object", &SequencerBinding::object);
}

Sequencer::~Sequencer() = default;

double Sequencer::duration() const { return clip != nullptr ? clip->Duration() : 0.0; }

GameObject* Sequencer::Resolve(const std::string& target) const {
    if (target.empty()) return &gameObject();
    auto binding = std::find_if(bindings.begin(), bindings.end(),
                                [&](const SequencerBinding& entry) { return entry.name == target; });
    // The first binding with the name decides, even when its object is null; the child search is
    // not tried then.
    if (binding != bindings.end()) return binding->object.Get();
    Transform* child = transform().Find(target);
    return child != nullptr ? &child->gameObject() : nullptr;
}

void Sequencer::Play() {
    if (state_ == SequencerState::Playing) return;
    if (state_ == SequencerState::Paused) {
        Resume();
        return;
    }
    if (clip == nullptr || !isActiveAndEnabled()) return;
    const std::uint64_t generation = ++generation_;
    // Held apart from `clip`, so assigning another clip midway leaves this play's end time
    // unchanged.
    playing_ = clip;
    for (const auto& track : playing_->tracks) {
        if (track == nullptr) continue;
        GameObject* bound = Resolve(track->target);
        if (bound == nullptr) {
            Log::Warning(fmt::format("{}: track target '{}' names no object; the track is skipped", DebugName(),
                                     track->target));
            continue;
        }
        players_.push_back(track->CreatePlayer(*bound));
    }
    time_ = 0.0;
    state_ = SequencerState::Playing;
    played.Invoke(*this);
    // A listener that stopped or restarted the play has changed the number, and evaluating here
    // would step the wrong one.
    if (generation_ != generation) return;
    // The start lies below 0 so that the opening step crosses time 0 instead of beginning on it.
    Evaluate(-1.0, 0.0);
}

void Sequencer::Pause() {
    if (state_ != SequencerState::Playing) return;
    state_ = SequencerState::Paused;
    for (auto& player : players_) player->Pause();
    paused.Invoke(*this);
}

void Sequencer::Resume() {
    if (state_ != SequencerState::Paused) return;
    state_ = SequencerState::Playing;
    for (auto& player : players_) player->Resume();
    played.Invoke(*this);
}

void Sequencer::Stop() {
    if (state_ == SequencerState::Stopped) return;
    EndPlay();
    stopped.Invoke(*this);
}

void Sequencer::EndPlay() {
    ++generation_;
    state_ = SequencerState::Stopped;
    time_ = 0.0;
    std::vector<std::unique_ptr<TrackPlayer>> ending = std::move(players_);
    players_.clear();
    for (auto& player : ending) player->Finish();
    // Released after the Finish calls, since players may read their tracks there.
    playing_.reset();
    if (evaluating_ == 0) return;
    // A step is still running, perhaps inside one of these players, so they are kept until the
    // outermost Evaluate clears them.
    for (auto& player : ending) retired_.push_back(std::move(player));
}

bool Sequencer::Evaluate(double from, double to) {
    const std::uint64_t generation = generation_;
    ++evaluating_;
    for (std::size_t i = 0; i < players_.size() && generation_ == generation; ++i) players_[i]->Advance(from, to);
    if (--evaluating_ == 0) retired_.clear();
    return generation_ == generation;
}

void Sequencer::Advance(double scaledSeconds, double unscaledSeconds) {
    if (state_ != SequencerState::Playing || playing_ == nullptr) return;
    const double seconds = updateMode == SequencerUpdateMode::UnscaledTime ? unscaledSeconds : scaledSeconds;
    const double end = playing_->Duration();
    const double from = time_;
    // Clamped to the end: with a duration of 2, 1.9 plus 0.3 gives 2, so the last step lands
    // exactly there. Negative steps count as 0.
    time_ = std::min(end, time_ + std::max(0.0, seconds));
    // False means the play ended inside the step; calling Stop then could end a play started
    // since.
    if (!Evaluate(from, time_) || time_ < end) return;
    Stop();
}

void Sequencer::Start() {
    if (playOnAwake) Play();
}

void Sequencer::OnEnable() { Application::Current().GetService<SequencerSystem>().Add(*this); }

void Sequencer::OnDisable() {
    Stop();
    if (auto* system = Application::Current().FindService<SequencerSystem>()) system->Remove(*this);
}

void Sequencer::Reflect(Fields<Sequencer>& fields) {
    fields.Base<Behaviour>();
    fields.Field("clip", &Sequencer::clip);
    fields.Field("playOnAwake", &Sequencer::playOnAwake);
    fields.Field("updateMode", &Sequencer::updateMode);
    fields.Field("bindings", &Sequencer::bindings);
}

}  // namespace engine
