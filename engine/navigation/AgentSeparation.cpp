#include "engine/navigation/AgentSeparation.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kCoincident = 1e-4f;

// Shares of the push taken by a and b.
void Shares(int priorityA, int priorityB, float& shareA, float& shareB) {
    if (priorityA == priorityB) {
        shareA = shareB = 0.5f;
        return;
    }
    shareA = priorityA < priorityB ? 0.0f : 1.0f;
    shareB = 1.0f - shareA;
}

}  // namespace

std::vector<Vector3> SeparationPushes(const std::vector<SeparationBody>& bodies) {
    std::vector<Vector3> pushes(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        for (std::size_t j = i + 1; j < bodies.size(); ++j) {
            const SeparationBody& a = bodies[i];
            const SeparationBody& b = bodies[j];
            if (std::fabs(a.position.y - b.position.y) > Mathf::Max(a.height, b.height)) continue;
            Vector3 apart(b.position.x - a.position.x, 0.0f, b.position.z - a.position.z);
            const float reach = a.radius + b.radius;
            const float distanceSqr = apart.sqrMagnitude();
            if (distanceSqr >= reach * reach) continue;
            const float distance = std::sqrt(distanceSqr);
            // Bodies on the same spot part along x, the earlier one to the left, so the result is repeatable.
            Vector3 direction = distance > kCoincident ? apart / distance : Vector3::right();
            float shareA = 0.0f;
            float shareB = 0.0f;
            Shares(a.priority, b.priority, shareA, shareB);
            const float overlap = reach - distance;
            pushes[i] -= direction * (overlap * shareA);
            pushes[j] += direction * (overlap * shareB);
        }
    }
    return pushes;
}

}  // namespace engine
