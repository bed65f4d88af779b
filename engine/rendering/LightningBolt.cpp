/*
 * Shapes a jagged line between two objects and hands it to the LineRenderer beside it. LateUpdate
 * drives the work: Kink picks random offsets when they are due, and Points lays them across the
 * current line between the ends. Offsets are stored without length or direction, so the same kinks
 * fit the ends wherever they move.
 */
#include "engine/rendering/LightningBolt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/rendering/LineRenderer.h"

namespace engine {

void LightningBolt::OnEnable() {
    // Clearing both makes the next LateUpdate with two ends pick new kinks at once, from a new
    // seed.
    seeded_ = false;
    kinks_.clear();
}

void LightningBolt::Kink() {
    if (!seeded_) {
        const auto runSeed = Application::HasCurrent() ? Application::Current().options().seed : 0u;
        const auto frame = static_cast<std::uint32_t>(Time::frameCount());
        // The multiplier is odd, so with the other seeds unchanged, different frames give
        // different seeds.
        random_.Seed(runSeed ^ static_cast<std::uint32_t>(randomSeed) ^ (frame * 0x9e3779b9u));
        seeded_ = true;
    }
    const std::size_t count = static_cast<std::size_t>(std::max(segments, 1)) + 1;
    kinks_.resize(count);
    for (Vector2& kink : kinks_) {
        kink = Vector2(static_cast<float>(random_.NextDouble() * 2.0 - 1.0), static_cast<float>(random_.NextDouble() * 2.0 - 1.0));
    }
    // A refreshSeconds of 0 or less redraws the kinks on each LateUpdate.
    nextKink_ = Time::unscaledTimeAsDouble() + std::max(refreshSeconds, 0.0f);
}

// Needs at least two kinks, since it divides by the count less one; LateUpdate sees to that.
std::vector<Vector3> LightningBolt::Points(Vector3 from, Vector3 to) const {
    const Vector3 line = to - from;
    const float length = line.magnitude();
    const Vector3 along = length > 1e-6f ? line / length : Vector3::forward();
    // Any two directions square to the line and to each other.
    const Vector3 helper = std::abs(along.y) < 0.9f ? Vector3::up() : Vector3::right();
    const Vector3 side = Vector3::Cross(helper, along).normalized();
    const Vector3 lift = Vector3::Cross(along, side);
    const std::size_t last = kinks_.size() - 1;
    std::vector<Vector3> points(kinks_.size());
    for (std::size_t i = 0; i <= last; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(last);
        // With a length of 10 and chaos of 0.12, reach is 1.2 mid-way and falls towards 0 at the
        // ends.
        const float reach = length * chaos * std::sin(std::numbers::pi_v<float> * t);
        points[i] = from + line * t + (side * kinks_[i].x + lift * kinks_[i].y) * reach;
    }
    // Set outright because rounding in the sine and in t could leave the ends slightly off.
    points.front() = from;
    points.back() = to;
    return points;
}

void LightningBolt::LateUpdate() {
    auto* line = GetComponent<LineRenderer>();
    if (line == nullptr) return;
    const GameObject* start = startObject.Get();
    const GameObject* end = endObject.Get();
    if (start == nullptr || end == nullptr) {
        // Empties the line so that the last bolt does not stay on show.
        line->SetPositions({});
        return;
    }
    // 12 segments need 13 points; a changed segments value redraws the kinks without waiting for
    // the timer.
    const std::size_t wanted = static_cast<std::size_t>(std::max(segments, 1)) + 1;
    if (kinks_.size() != wanted || Time::unscaledTimeAsDouble() >= nextKink_) Kink();
    line->useWorldSpace = true;
    line->SetPositions(Points(start->transform().position(), end->transform().position()));
}

void LightningBolt::Reflect(Fields<LightningBolt>& fields) {
    fields.Base<Behaviour>();
    fields.Field("startObject", &LightningBolt::startObject);
    fields.Field("endObject", &LightningBolt::endObject);
    fields.Field("segments", &LightningBolt::segments);
    fields.Field("chaos", &LightningBolt::chaos);
    fields.Field("refreshSeconds", &LightningBolt::refreshSeconds);
    fields.Field("randomSeed", &LightningBolt::randomSeed);
}

}  // namespace engine
