/*
 * Plays the clip when a step's half-open interval (from, to] contains its start, so adjoining
 * steps cannot play it twice.
 */
#include "game/audio/TimelineAudioBehaviour.h"

#include "game/foundation/AudioClipPlayer.h"

namespace gloam {

void TimelineAudioBehaviour::Advance(double from, double to) {
    if (!(start_ > from && start_ <= to)) return;
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->Play(audioClip);
}

}  // namespace gloam
