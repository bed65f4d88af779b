/*
 * Holds a chain of cubic Bezier segments that can be read by distance travelled instead of by
 * curve parameter. The constructor checks the point count and samples the curve into a table of
 * running distances. Position and tangent queries wrap the time, a fraction of the whole length,
 * and look it up in that table to find a segment and its parameter u. The closest-point queries go
 * the other way, from a point in space to a distance.
 */
#include "engine/paths/BezierPath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr int kRefineSteps = 24;

// Neighbouring segments share an anchor, so each one adds three points. An open path has one more
// at its end, while a closed one returns to its first: 7 open points or 6 closed ones make two
// segments. 0 marks a count that fits neither form.
int SegmentCountFor(std::size_t pointCount, bool closed) {
    if (closed) return pointCount >= 3 && pointCount % 3 == 0 ? static_cast<int>(pointCount / 3) : 0;
    return pointCount >= 4 && pointCount % 3 == 1 ? static_cast<int>(pointCount / 3) : 0;
}

}  // namespace

BezierPath::BezierPath(std::vector<Vector3> points, bool closed, int samplesPerSegment)
    : points_(std::move(points)), closed_(closed), samplesPerSegment_(std::max(samplesPerSegment, 1)) {
    // The count must be known before BuildSamples runs. At least one sample per segment is
    // enforced above, since the sampling divides by that number.
    segmentCount_ = SegmentCountFor(points_.size(), closed_);
    if (segmentCount_ == 0) {
        throw std::invalid_argument(fmt::format(
            "a {} Bezier path needs {} points (anchor, control, control, anchor...), not {}",
            closed_ ? "closed" : "open", closed_ ? "3n, at least 3," : "3n + 1, at least 4,", points_.size()));
    }
    BuildSamples();
}

// Places each control a third of the anchor distance away, along the line between the anchors on
// either side, so the path runs through every anchor without a kink. For the open anchors (0, 0,
// 0) and (3, 0, 0) the controls land at x = 1 and x = 2.
BezierPath BezierPath::ThroughAnchors(const std::vector<Vector3>& anchors, bool closed, int samplesPerSegment) {
    const auto count = static_cast<int>(anchors.size());
    if (count < 2) throw std::invalid_argument("a Bezier path needs at least two anchors");
    auto anchor = [&](int i) {
        // The remainder of a negative number is negative in C++, hence the added count: index -1
        // of 4 anchors becomes 3. An open path repeats its end anchors instead.
        if (closed) return anchors[static_cast<std::size_t>((i % count + count) % count)];
        return anchors[static_cast<std::size_t>(std::clamp(i, 0, count - 1))];
    };
    std::vector<Vector3> points;
    const int segments = closed ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
        Vector3 a = anchor(i);
        Vector3 b = anchor(i + 1);
        float span = Vector3::Distance(a, b) / 3.0f;
        Vector3 outgoing = (b - anchor(i - 1)).normalized() * span;
        Vector3 incoming = (anchor(i + 2) - a).normalized() * span;
        points.push_back(a);
        points.push_back(a + outgoing);
        points.push_back(b - incoming);
    }
    if (!closed) points.push_back(anchors.back());
    return BezierPath(std::move(points), closed, samplesPerSegment);
}

std::array<Vector3, 4> BezierPath::Controls(int segment) const {
    const std::size_t first = static_cast<std::size_t>(segment) * 3;
    // The wrap matters only for the last segment of a closed path: with 6 points, segment 1 uses
    // 3, 4, 5 and 0.
    return {points_[first], points_[first + 1], points_[first + 2], points_[(first + 3) % points_.size()]};
}

Vector3 BezierPath::Evaluate(int segment, float u) const {
    const auto [p0, p1, p2, p3] = Controls(segment);
    float v = 1.0f - u;
    return p0 * (v * v * v) + p1 * (3.0f * v * v * u) + p2 * (3.0f * v * u * u) + p3 * (u * u * u);
}

// The rate of change per unit of u, not per unit of distance; GetTangentAtTime does the
// conversion.
Vector3 BezierPath::Derivative(int segment, float u) const {
    const auto [p0, p1, p2, p3] = Controls(segment);
    float v = 1.0f - u;
    return (p1 - p0) * (3.0f * v * v) + (p2 - p1) * (6.0f * v * u) + (p3 - p2) * (3.0f * u * u);
}

// Distances are sums of straight chords, so they fall slightly short of a bent curve, and more
// samples bring them closer. A joint between segments is stored once, as the end of the earlier
// one with u = 1.
void BezierPath::BuildSamples() {
    samples_.clear();
    samples_.reserve(static_cast<std::size_t>(segmentCount_ * samplesPerSegment_ + 1));
    samples_.push_back({Evaluate(0, 0.0f), 0.0f, 0, 0.0f});
    for (int segment = 0; segment < segmentCount_; ++segment) {
        for (int step = 1; step <= samplesPerSegment_; ++step) {
            float u = static_cast<float>(step) / static_cast<float>(samplesPerSegment_);
            Vector3 point = Evaluate(segment, u);
            float distance = samples_.back().distance + Vector3::Distance(samples_.back().point, point);
            samples_.push_back({point, distance, segment, u});
        }
    }
}

float BezierPath::WrapTime(float time, EndOfPathInstruction end) const {
    if (!std::isfinite(time)) return 0.0f;
    switch (end) {
        case EndOfPathInstruction::Loop:
            // Rounding down also handles negative times: -0.25 becomes 0.75. Exactly 1 becomes 0,
            // the start of the path.
            return time - std::floor(time);
        case EndOfPathInstruction::Reverse: {
            // Folds the time into a there-and-back cycle of length 2: 1.25 gives 0.75 and 2.25
            // gives 0.25.
            float cycle = time - 2.0f * std::floor(time * 0.5f);
            return cycle > 1.0f ? 2.0f - cycle : cycle;
        }
        case EndOfPathInstruction::Stop:
            break;
    }
    return Mathf::Clamp01(time);
}

BezierPath::Location BezierPath::LocateDistance(float distance) const {
    // The search starts at the second sample so that there is always one before the result; a
    // distance past the end uses the last pair. With samples at distances 0, 2 and 4 and u 0, 0.5
    // and 1, a distance of 3 gives u = 0.75 and 0.25 u per unit.
    auto after = std::upper_bound(samples_.begin() + 1, samples_.end(), distance,
                                  [](float d, const Sample& sample) { return d < sample.distance; });
    if (after == samples_.end()) --after;
    const Sample& next = *after;
    const Sample& previous = *(after - 1);
    // At a joint the previous sample belongs to the segment before and has u = 1, which is u = 0
    // in this one.
    float startU = previous.segment == next.segment ? previous.u : 0.0f;
    float span = next.distance - previous.distance;
    float fraction = span > 0.0f ? Mathf::Clamp01((distance - previous.distance) / span) : 0.0f;
    float uPerDistance = span > 0.0f ? (next.u - startU) / span : 0.0f;
    return {next.segment, Mathf::Lerp(startU, next.u, fraction), uPerDistance};
}

BezierPath::Location BezierPath::LocateTime(float time, EndOfPathInstruction end) const {
    return LocateDistance(WrapTime(time, end) * length());
}

Vector3 BezierPath::GetPointAtTime(float time, EndOfPathInstruction end) const {
    if (samples_.empty()) return Vector3::zero();
    Location at = LocateTime(time, end);
    return Evaluate(at.segment, at.u);
}

// Goes through time so that the end instruction applies to distances too: on a path of length 10,
// a distance of 12 with Loop lands at 2.
Vector3 BezierPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    return GetPointAtTime(length() > 0.0f ? distance / length() : 0.0f, end);
}

Vector3 BezierPath::GetTangentAtTime(float time, EndOfPathInstruction end) const {
    if (samples_.empty()) return Vector3::zero();
    Location at = LocateTime(time, end);
    // The chain rule turns change per u into change per unit of time, so the result is about as
    // long as the path. It points towards the path's end even on the way back of Reverse.
    return Derivative(at.segment, at.u) * (at.uPerDistance * length());
}

Vector3 BezierPath::GetTangentAtDistance(float distance, EndOfPathInstruction end) const {
    return GetTangentAtTime(length() > 0.0f ? distance / length() : 0.0f, end);
}

Vector3 BezierPath::GetDirection(float time, EndOfPathInstruction end) const {
    return GetTangentAtTime(time, end).normalized();
}

Vector3 BezierPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    return GetTangentAtDistance(distance, end).normalized();
}

float BezierPath::DistanceAt(int sampleIndex, float fraction) const {
    const Sample& a = samples_[static_cast<std::size_t>(sampleIndex)];
    const Sample& b = samples_[static_cast<std::size_t>(sampleIndex) + 1];
    return Mathf::Lerp(a.distance, b.distance, fraction);
}

float BezierPath::GetClosestDistanceAlongPath(Vector3 point) const {
    if (samples_.size() < 2) return 0.0f;
    // The nearest chord of the sample table, then a search along the curve over that chord.
    int best = 0;
    float bestSquared = INFINITY;
    for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
        Vector3 a = samples_[i].point;
        Vector3 chord = samples_[i + 1].point - a;
        float chordSquared = chord.sqrMagnitude();
        // The projection onto the chord is clamped to its ends; a chord of zero length counts as
        // its first point.
        float f = chordSquared > 0.0f ? Mathf::Clamp01(Vector3::Dot(point - a, chord) / chordSquared) : 0.0f;
        float squared = (a + chord * f - point).sqrMagnitude();
        if (squared < bestSquared) {
            bestSquared = squared;
            best = static_cast<int>(i);
        }
    }
    const Sample& previous = samples_[static_cast<std::size_t>(best)];
    const Sample& next = samples_[static_cast<std::size_t>(best) + 1];
    float startU = previous.segment == next.segment ? previous.u : 0.0f;
    auto gap = [&](float f) { return (Evaluate(next.segment, Mathf::Lerp(startU, next.u, f)) - point).sqrMagnitude(); };
    float low = 0.0f;
    float high = 1.0f;
    // Each step drops a third of the range, so 24 steps narrow it to about 0.00006 of the chord.
    // This relies on the gap having a single low point there.
    for (int step = 0; step < kRefineSteps; ++step) {
        float third = (high - low) / 3.0f;
        if (gap(low + third) < gap(high - third)) {
            high -= third;
        } else {
            low += third;
        }
    }
    return DistanceAt(best, (low + high) * 0.5f);
}

float BezierPath::GetClosestTimeOnPath(Vector3 point) const {
    return length() > 0.0f ? GetClosestDistanceAlongPath(point) / length() : 0.0f;
}

Vector3 BezierPath::GetClosestPointOnPath(Vector3 point) const {
    // Stop keeps a closest time of 1 at the end of the path, where Loop would send it back to the
    // start.
    return GetPointAtTime(GetClosestTimeOnPath(point), EndOfPathInstruction::Stop);
}

}  // namespace engine
