/*
 * Keeps the authored local points and derives a world-space path from them on demand. The setters
 * only store a value and drop the cache, so a bad combination surfaces at loading or at the next
 * path() call, which rebuilds when the cache is empty or the transform's pose version has moved
 * on.
 */
#include "engine/paths/BezierPathComponent.h"

#include <stdexcept>

#include "engine/assets/DataError.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"

namespace engine {

void BezierPathComponent::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    world_.reset();
}

void BezierPathComponent::SetClosed(bool closed) {
    closed_ = closed;
    world_.reset();
}

void BezierPathComponent::SetThroughAnchors(bool throughAnchors) {
    throughAnchors_ = throughAnchors;
    world_.reset();
}

BezierPath BezierPathComponent::BuildLocal() const {
    return throughAnchors_ ? BezierPath::ThroughAnchors(points_, closed_) : BezierPath(points_, closed_);
}

const BezierPath& BezierPathComponent::path() const {
    const Transform& own = transform();
    if (world_ && builtPose_ == own.poseVersion()) return *world_;
    // Mapped() constructs a new path from the moved points, so its samples and lengths are
    // measured in world space.
    world_ = BuildLocal().Mapped([&own](Vector3 p) { return own.TransformPoint(p); });
    // Recorded after the build, so a throw leaves the old version and the next call tries again.
    builtPose_ = own.poseVersion();
    return *world_;
}

void BezierPathComponent::OnAfterLoad() {
    world_.reset();
    try {
        // Built only for its checks; the result is discarded.
        BuildLocal();
    } catch (const std::invalid_argument& e) {
        throw DataError(std::string("points: ") + e.what());
    }
}

void BezierPathComponent::Reflect(Fields<BezierPathComponent>& fields) {
    fields.Property("points", &BezierPathComponent::points, &BezierPathComponent::SetPoints);
    fields.Property("closed", &BezierPathComponent::closed, &BezierPathComponent::SetClosed);
    fields.Property("throughAnchors", &BezierPathComponent::throughAnchors, &BezierPathComponent::SetThroughAnchors);
}

}  // namespace engine
