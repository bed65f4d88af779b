/*
 * Describes a cutscene sound as loadable data; each CreatePlayer call makes a new player sharing
 * the clip and taking the start time, and ignores the bound object.
 */
#include "game/audio/TimelineAudioData.h"

#include "engine/assets/Reflection.h"
#include "game/audio/TimelineAudioBehaviour.h"

namespace gloam {

std::unique_ptr<engine::TrackPlayer> TimelineAudioData::CreatePlayer(engine::GameObject&) const {
    return std::make_unique<TimelineAudioBehaviour>(audioClip, time);
}

void TimelineAudioData::Reflect(engine::Fields<TimelineAudioData>& fields) {
    fields.Base<engine::TimelineTrack>();
    fields.Field("time", &TimelineAudioData::time);
    fields.Field("audioClip", &TimelineAudioData::audioClip);
}

}  // namespace gloam
