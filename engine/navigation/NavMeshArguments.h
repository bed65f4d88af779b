#pragma once

#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {

bool IsFinite(Vector3 point);
// Throws std::invalid_argument "<where>: <name> (x, y, z) is not a finite point".
void RequireFinite(Vector3 point, std::string_view where, std::string_view name);

}  // namespace engine
