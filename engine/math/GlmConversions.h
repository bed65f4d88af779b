#pragma once

// Conversions between the engine's math values and glm, for the .cpp files that compute with glm.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

inline glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromGlm(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// Fields are assigned by name: glm's constructor argument order depends on its configuration.
inline glm::quat ToGlm(Quaternion q) {
    glm::quat result;
    result.x = q.x;
    result.y = q.y;
    result.z = q.z;
    result.w = q.w;
    return result;
}
inline Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace engine::detail
