/*
 * Finds where a ray enters a box by clipping its range of distances against the three pairs of
 * faces in turn.
 */
#include "engine/math/Bounds.h"

#include <utility>

namespace engine {

namespace {

// Narrows [enter, exit] to the ray's stretch inside one slab; false when that leaves nothing.
bool ClipToSlab(float origin, float direction, float lo, float hi, float& enter, float& exit) {
    // A ray parallel to the faces never crosses them, so the range stays as it is, and the
    // division by zero is avoided.
    if (direction == 0.0f) return origin >= lo && origin <= hi;
    float near = (lo - origin) / direction;
    float far = (hi - origin) / direction;
    // A negative direction meets the hi face first.
    if (near > far) std::swap(near, far);
    enter = Mathf::Max(enter, near);
    exit = Mathf::Min(exit, far);
    return enter <= exit;
}

}  // namespace

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    Vector3 lo = min();
    Vector3 hi = max();
    // Starting at 0 cuts off what lies behind the origin, and gives distance 0 from inside the
    // box.
    float enter = 0.0f;
    float exit = Mathf::Infinity;
    bool hit = ClipToSlab(ray.origin.x, ray.direction.x, lo.x, hi.x, enter, exit) &&
               ClipToSlab(ray.origin.y, ray.direction.y, lo.y, hi.y, enter, exit) &&
               ClipToSlab(ray.origin.z, ray.direction.z, lo.z, hi.z, enter, exit);
    distance = hit ? enter : 0.0f;
    return hit;
}

}  // namespace engine
