/*
 * Moves the bound object along the track's keys and, with `takeView`, makes its camera the one
 * that shows for the key span. Advance applies the transform first, then compares the time with
 * the span: entering it calls TakeView, leaving it calls GiveBack, and Finish gives back if the
 * play ends while the view is held. `holding_` keeps the two paired, so the saved camera states
 * are not overwritten midway.
 */
#include "engine/timeline/CameraTrack.h"

#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"

namespace engine {
namespace {

class CameraPlayer final : public TrackPlayer {
public:
    CameraPlayer(const CameraTrack& track, GameObject& bound) : track_(track), bound_(bound) {}

    void Advance(double, double to) override {
        GameObject* object = bound_.Get();
        if (object == nullptr) return;
        track_.ApplyTo(object->transform(), to);
        if (!track_.takeView || track_.keys.empty()) return;
        // Both ends count: with keys at 2 and 5 the view is still held at 5 and returned at the
        // first later step.
        const bool inSpan = to >= track_.keys.front().time && to <= track_.keys.back().time;
        if (inSpan && !holding_) TakeView(*object);
        if (!inSpan && holding_) GiveBack();
    }

    void Finish() override {
        if (holding_) GiveBack();
    }

private:
    void TakeView(GameObject& object) {
        // Set even when the object has no Camera, so the search is not repeated each step;
        // GiveBack then finds nothing to restore.
        holding_ = true;
        Camera* own = object.GetComponent<Camera>();
        if (own == nullptr) return;
        ownWasEnabled_ = own->enabled();
        own->SetEnabled(true);
        for (Camera* camera : Camera::allCameras()) {
            if (camera == own || camera->renderType != CameraRenderType::Base) continue;
            camera->SetEnabled(false);
            switchedOff_.emplace_back(camera);
        }
        own_ = own;
    }

    void GiveBack() {
        holding_ = false;
        for (const Ref<Camera>& camera : switchedOff_) {
            if (Camera* live = camera.Get()) live->SetEnabled(true);
        }
        switchedOff_.clear();
        if (Camera* own = own_.Get()) own->SetEnabled(ownWasEnabled_);
        own_.Reset();
    }

    const CameraTrack& track_;
    Ref<GameObject> bound_;
    bool holding_ = false;
    Ref<Camera> own_;
    bool ownWasEnabled_ = false;
    std::vector<Ref<Camera>> switchedOff_;
};

}  // namespace

std::unique_ptr<TrackPlayer> CameraTrack::CreatePlayer(GameObject& bound) const {
    return std::make_unique<CameraPlayer>(*this, bound);
}

void CameraTrack::Reflect(Fields<CameraTrack>& fields) {
    fields.Base<TransformTrack>();
    fields.Field("takeView", &CameraTrack::takeView);
}

}  // namespace engine
