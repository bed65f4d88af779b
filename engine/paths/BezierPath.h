#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/paths/EndOfPathInstruction.h"

namespace engine {

// A chain of cubic Bezier segments with queries by time (0 at the start, 1 at the end, proportional to the
// distance travelled) and by distance along the path. `points` are anchor, control, control, anchor, ...:
// 3n + 1 of them for n open segments; a closed path has 3n and its last segment returns to the first anchor.
// Queries walk a table of samples measured once at construction, then evaluate the curve itself, so points
// lie on the curve and times follow its true length closely.
class BezierPath {
public:
    static constexpr int kDefaultSamplesPerSegment = 48;

    BezierPath() = default;
    // std::invalid_argument when the point count does not fit the open or closed form.
    BezierPath(std::vector<Vector3> points, bool closed, int samplesPerSegment = kDefaultSamplesPerSegment);
    // Controls placed a third of the way toward the neighbouring anchors, along the line through them.
    static BezierPath ThroughAnchors(const std::vector<Vector3>& anchors, bool closed,
                                     int samplesPerSegment = kDefaultSamplesPerSegment);

    const std::vector<Vector3>& points() const { return points_; }
    bool isClosed() const { return closed_; }
    int segmentCount() const { return segmentCount_; }
    // The sampled vertices the queries measure against (the first repeated at the end of a closed path).
    int NumPoints() const { return static_cast<int>(samples_.size()); }
    Vector3 GetVertex(int index) const { return samples_.at(static_cast<std::size_t>(index)).point; }
    float length() const { return samples_.empty() ? 0.0f : samples_.back().distance; }

    Vector3 GetPointAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // The curve's derivative with respect to time: its length is about the path's length.
    Vector3 GetTangentAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetTangentAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // The unit direction of travel.
    Vector3 GetDirection(float time, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    float GetClosestTimeOnPath(Vector3 point) const;
    float GetClosestDistanceAlongPath(Vector3 point) const;
    Vector3 GetClosestPointOnPath(Vector3 point) const;

    // The same path with every point mapped (into world space, say).
    template <class Map>
    BezierPath Mapped(Map&& map) const {
        std::vector<Vector3> moved;
        moved.reserve(points_.size());
        for (Vector3 p : points_) moved.push_back(map(p));
        return BezierPath(std::move(moved), closed_, samplesPerSegment_);
    }

private:
    struct Sample {
        Vector3 point;
        float distance;
        int segment;
        float u;  // the segment's own parameter
    };
    struct Location {
        int segment;
        float u;
        float uPerDistance;
    };

    // The segment's anchor, its two controls and the next anchor.
    std::array<Vector3, 4> Controls(int segment) const;
    Vector3 Evaluate(int segment, float u) const;
    Vector3 Derivative(int segment, float u) const;
    float WrapTime(float time, EndOfPathInstruction end) const;
    Location LocateDistance(float distance) const;
    Location LocateTime(float time, EndOfPathInstruction end) const;
    float DistanceAt(int sampleIndex, float fraction) const;
    void BuildSamples();

    std::vector<Vector3> points_;
    bool closed_ = false;
    int segmentCount_ = 0;
    int samplesPerSegment_ = kDefaultSamplesPerSegment;
    std::vector<Sample> samples_;
};

}  // namespace engine
