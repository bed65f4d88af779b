/*
 * Switches an object on and off by the play's time and settles its final state when the play ends.
 * CreatePlayer makes a player for one play; its Advance asks the track whether the new time is in
 * a span, and Finish applies `afterPlay`. Players keep a reference to the track, so it must
 * outlive them.
 */
#include "engine/timeline/ActivationTrack.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

class ActivationPlayer final : public TrackPlayer {
public:
    // The active state is read here, before this player's first Advance can change it, for Revert
    // to put back.
    ActivationPlayer(const ActivationTrack& track, GameObject& bound)
        : track_(track), bound_(bound), activeBefore_(bound.activeSelf()) {}

    void Advance(double, double to) override {
        // Only the step's end counts: with a single span of 1 to 2, a step from 0.9 to 2.1 never
        // activates the object.
        if (GameObject* object = bound_.Get()) object->SetActive(track_.ActiveAt(to));
    }

    void Finish() override {
        GameObject* object = bound_.Get();
        if (object == nullptr) return;
        switch (track_.afterPlay) {
            case ActivationAfterPlay::LeaveAsIs: return;
            case ActivationAfterPlay::Active: object->SetActive(true); return;
            case ActivationAfterPlay::Inactive: object->SetActive(false); return;
            case ActivationAfterPlay::Revert: object->SetActive(activeBefore_); return;
        }
    }

private:
    const ActivationTrack& track_;
    Ref<GameObject> bound_;
    bool activeBefore_;
};

}  // namespace

void ActivationSpan::Reflect(Fields<ActivationSpan>& fields) {
    fields.Field("start", &ActivationSpan::start);
    fields.Field("end", &ActivationSpan::end);
}

bool ActivationTrack::ActiveAt(double time) const {
    return std::any_of(spans.begin(), spans.end(),
                       [time](const ActivationSpan& span) { return span.start <= time && time <= span.end; });
}

double ActivationTrack::EndTime() const {
    // Starts at 0, so a track without spans ends there.
    double end = 0.0;
    for (const ActivationSpan& span : spans) end = std::max(end, static_cast<double>(span.end));
    return end;
}

std::unique_ptr<TrackPlayer> ActivationTrack::CreatePlayer(GameObject& bound) const {
    return std::make_unique<ActivationPlayer>(*this, bound);
}

void ActivationTrack::Reflect(Fields<ActivationTrack>& fields) {
    fields.Base<TimelineTrack>();
    fields.Field("spans", &ActivationTrack::spans);
    fields.Field("afterPlay", &ActivationTrack::afterPlay);
}

}  // namespace engine
