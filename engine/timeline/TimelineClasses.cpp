/*
 * Registers the sequencer as a component, the clip as an asset and the track types as records, the
 * form in which a clip lists them by class; a new track type needs its own line here as well.
 */
#include "engine/timeline/TimelineClasses.h"

#include "engine/assets/Reflection.h"
#include "engine/timeline/ActivationTrack.h"
#include "engine/timeline/AnimatorTrack.h"
#include "engine/timeline/AudioTrack.h"
#include "engine/timeline/CameraTrack.h"
#include "engine/timeline/Sequencer.h"
#include "engine/timeline/SignalTrack.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TransformTrack.h"

namespace engine {

void RegisterTimelineClasses() {
    GLOAM_REGISTER_COMPONENT(Sequencer);
    GLOAM_REGISTER_ASSET(TimelineAsset);
    GLOAM_REGISTER_RECORD(ActivationTrack);
    GLOAM_REGISTER_RECORD(TransformTrack);
    GLOAM_REGISTER_RECORD(CameraTrack);
    GLOAM_REGISTER_RECORD(AnimatorTrack);
    GLOAM_REGISTER_RECORD(AudioTrack);
    GLOAM_REGISTER_RECORD(SignalTrack);
}

}  // namespace engine
