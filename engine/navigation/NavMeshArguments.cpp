/*
 * Tests points for NaN or infinite coordinates, and turns a bad one into an exception that names
 * the call and the argument.
 */
#include "engine/navigation/NavMeshArguments.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace engine {

bool IsFinite(Vector3 point) { return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z); }

void RequireFinite(Vector3 point, std::string_view where, std::string_view name) {
    if (IsFinite(point)) return;
    throw std::invalid_argument(
        fmt::format("{}: {} ({}, {}, {}) is not a finite point", where, name, point.x, point.y, point.z));
}

}  // namespace engine
