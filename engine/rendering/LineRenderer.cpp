/*
 * Stores a line's points in one vector that is resized by count, read or written by checked index,
 * or swapped whole through the reflected "positions" property.
 */
#include "engine/rendering/LineRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Reflection.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Tested before the cast, where -1 would turn into an enormous unsigned size.
    if (count < 0) throw std::invalid_argument("positionCount cannot be negative");
    // Growing keeps the existing points and appends default ones; shrinking drops points from the
    // end.
    positions_.resize(static_cast<std::size_t>(count));
}

void LineRenderer::CheckIndex(int index) const {
    // An empty line has no valid index, so even 0 throws here.
    if (index < 0 || index >= positionCount()) {
        throw std::out_of_range("Line position " + std::to_string(index) + " is outside 0.." +
                                std::to_string(positionCount() - 1) + " on " + DebugName());
    }
}

Vector3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index);
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    CheckIndex(index);
    positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::Reflect(Fields<LineRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    fields.Field("startWidth", &LineRenderer::startWidth);
    fields.Field("endWidth", &LineRenderer::endWidth);
    fields.Field("startColor", &LineRenderer::startColor);
    fields.Field("endColor", &LineRenderer::endColor);
    fields.Property("positions", &LineRenderer::positions, &LineRenderer::SetPositions);
}

}  // namespace engine
