#pragma once

#include "engine/timeline/TransformTrack.h"

namespace engine {

// A camera move: the keys move the bound object, a camera of the clip or the rig that carries the game's
// camera. With `takeView` the bound object's camera shows the scene from the first key to the last: every
// other enabled base camera is switched off for that span and switched back on after it, or when the play
// ends sooner. A clip's camera that the game should treat as its main camera carries the "MainCamera" tag.
class CameraTrack final : public TransformTrack {
public:
    bool takeView = true;

    std::unique_ptr<TrackPlayer> CreatePlayer(GameObject& bound) const override;

    static void Reflect(Fields<CameraTrack>& fields);
};

}  // namespace engine
