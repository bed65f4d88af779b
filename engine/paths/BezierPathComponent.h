#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/paths/BezierPath.h"

namespace engine {

template <class T>
class Fields;

// An authored path on a scene object. Its points are in the object's local space; `path()` gives the path in
// world space, rebuilt when the object moves or the points change. With `throughAnchors` the points are only
// the anchors and the controls are placed along the curve through them.
//
//   {"class": "BezierPathComponent", "points": [[0, 0, 0], [0, 0, 10], [10, 0, 10]], "throughAnchors": true}
class BezierPathComponent final : public Component {
public:
    const std::vector<Vector3>& points() const { return points_; }
    void SetPoints(std::vector<Vector3> points);
    bool closed() const { return closed_; }
    void SetClosed(bool closed);
    bool throughAnchors() const { return throughAnchors_; }
    void SetThroughAnchors(bool throughAnchors);

    // std::invalid_argument when the points do not make a path.
    const BezierPath& path() const;

    // Loading checks the points, so a bad path is an error naming the field.
    void OnAfterLoad();
    static void Reflect(Fields<BezierPathComponent>& fields);

private:
    BezierPath BuildLocal() const;

    std::vector<Vector3> points_;
    bool closed_ = false;
    bool throughAnchors_ = false;
    mutable std::optional<BezierPath> world_;
    mutable std::uint64_t builtPose_ = 0;
};

}  // namespace engine
