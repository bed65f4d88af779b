/*
 * Fills one static buffer and returns a view of the filled part, which the next call overwrites,
 * so finish reading first.
 */
#include "game/combat/CombatUtility.h"

#include <array>

namespace gloam {

std::span<const engine::Ref<engine::Collider>> CombatUtility::Overlap(engine::Vector3 origin, float radius, int layer) {
    static std::array<engine::Ref<engine::Collider>, BufferSize> buffer;
    int count = engine::Physics::OverlapSphereNonAlloc(origin, radius, buffer, layer);
    return {buffer.data(), static_cast<std::size_t>(count)};
}

}  // namespace gloam
