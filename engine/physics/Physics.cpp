/*
 * Checks query arguments and forwards them to the current application's PhysicsWorld. Casts
 * normalize their direction first, while overlaps turn their arguments into a WorldShape. The
 * public functions then hand back the nearest hit, the whole list, or as much of it as fits the
 * caller's span. Rejected numbers throw std::invalid_argument before the world runs the query,
 * whereas a zero direction is simply a miss.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Looked up on every call rather than cached, so queries follow whichever Application is current.
PhysicsWorld& World() { return Application::Current().GetService<PhysicsWorld>(); }

Vector3 RequireFinite(Vector3 value, const char* what) {
    if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)) return value;
    throw std::invalid_argument(std::string("Physics query: ") + what + " must be finite");
}

float RequireLength(float value, const char* what) {
    if (std::isfinite(value) && value >= 0) return value;
    throw std::invalid_argument(std::string("Physics query: ") + what + " must be a finite, non-negative number, got " +
                                std::to_string(value));
}

float RequireDistance(float maxDistance) {
    // Infinity passes, which allows a cast without a limit. NaN is refused because every ordering
    // comparison with it is false.
    if (std::isnan(maxDistance)) throw std::invalid_argument("Physics query: maxDistance must be a number");
    return maxDistance;
}

// The nearest hit of a cast, or none; a zero direction goes nowhere and hits nothing.
bool CastNearest(Vector3 origin, Vector3 direction, float radius, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hitInfo) {
    RequireFinite(origin, "origin");
    // Normalized so that maxDistance does not depend on the length of the caller's vector: (0, 0,
    // 5) and (0, 0, 1) give the same cast.
    Vector3 unit = RequireFinite(direction, "direction").normalized();
    RequireLength(radius, "radius");
    RequireDistance(maxDistance);
    // Tested after the other arguments, so a zero direction combined with a NaN distance still
    // throws. It relies on normalized() giving zero for a zero vector.
    if (unit == Vector3::zero()) return false;
    // The last argument is true here and false in RaycastAll; the front element is then taken as
    // the nearest hit.
    const std::vector<RaycastHit>& hits = World().Cast(origin, unit, radius, maxDistance, layerMask, triggers, true);
    if (hits.empty()) return false;
    // A miss returns before this, leaving the caller's hitInfo as it was. A null pointer means
    // only the yes or no is wanted.
    if (hitInfo != nullptr) *hitInfo = hits.front();
    return true;
}

int CopyInto(const std::vector<Collider*>& found, std::span<Ref<Collider>> results) {
    // Colliders beyond the span's size are dropped: 5 found with room for 3 writes 3 and returns
    // 3, so a full span may mean there were more. Elements past the count keep their old contents.
    std::size_t count = std::min(found.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) results[i] = found[i];
    return static_cast<int>(count);
}

// Hands on the world's list by reference, so callers must copy it before another query can change
// it. The public functions do so at once, into a vector or a span.
const std::vector<Collider*>& OverlapOf(const WorldShape& shape, int layerMask, QueryTriggerInteraction triggers) {
    return World().Overlap(shape, layerMask, triggers);
}

WorldShape SphereQuery(Vector3 position, float radius) {
    return WorldShape::Sphere(RequireFinite(position, "position"), RequireLength(radius, "radius"));
}

WorldShape BoxQuery(Vector3 center, Vector3 halfExtents, Quaternion orientation) {
    RequireFinite(center, "center");
    for (int i = 0; i < 3; ++i) RequireLength(halfExtents[i], "halfExtents");
    bool finite = std::isfinite(orientation.x) && std::isfinite(orientation.y) && std::isfinite(orientation.z) &&
                  std::isfinite(orientation.w);
    if (!finite) throw std::invalid_argument("Physics query: orientation must be finite");
    // The caller need not pass a unit quaternion: (0, 0, 0, 2) becomes (0, 0, 0, 1). The half
    // extents go in unchanged, unlike a BoxCollider's full size.
    return WorldShape::Box(center, halfExtents, orientation.normalized());
}

WorldShape CapsuleQuery(Vector3 point0, Vector3 point1, float radius) {
    return WorldShape::Capsule(RequireFinite(point0, "point0"), RequireFinite(point1, "point1"),
                               RequireLength(radius, "radius"));
}

}  // namespace

// The setting lives in the world, so it belongs to the current application and not to the whole
// process.
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers; }

void Physics::SetQueriesHitTriggers(bool hitTriggers) { World().queriesHitTriggers = hitTriggers; }

void Physics::SyncTransforms() { World().SyncTransforms(); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, Interaction triggers) {
    // A ray is a cast of radius 0.
    return CastNearest(origin, direction, 0, maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      Interaction triggers) {
    return CastNearest(origin, direction, 0, maxDistance, layerMask, triggers, &hitInfo);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask, Interaction triggers) {
    return CastNearest(ray.origin, ray.direction, 0, maxDistance, layerMask, triggers, &hitInfo);
}

// Repeats the checks of CastNearest because it needs the whole list. The hits keep the order Cast
// gives them; nothing here sorts them.
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            Interaction triggers) {
    RequireFinite(origin, "origin");
    Vector3 unit = RequireFinite(direction, "direction").normalized();
    RequireDistance(maxDistance);
    if (unit == Vector3::zero()) return {};
    return World().Cast(origin, unit, 0, maxDistance, layerMask, triggers, false);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, Interaction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask, Interaction triggers) {
    RaycastHit ignored;
    return Linecast(start, end, ignored, layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hitInfo, int layerMask, Interaction triggers) {
    // The span serves as both direction and reach: from (0, 0, 0) to (0, 3, 4) the cast runs along
    // (0, 0.6, 0.8) for 5 units. Equal end points give a zero direction and therefore no hit.
    Vector3 span = RequireFinite(end, "end") - RequireFinite(start, "start");
    return CastNearest(start, span, 0, span.magnitude(), layerMask, triggers, &hitInfo);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                         int layerMask, Interaction triggers) {
    return CastNearest(origin, direction, radius, maxDistance, layerMask, triggers, &hitInfo);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, int layerMask,
                         Interaction triggers) {
    return CastNearest(ray.origin, ray.direction, radius, maxDistance, layerMask, triggers, &hitInfo);
}

// Returning by value copies the world's list, so later queries cannot change the result. The raw
// pointers in it do not keep the colliders alive.
std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask, Interaction triggers) {
    return OverlapOf(SphereQuery(position, radius), layerMask, triggers);
}

// Fills the caller's span instead of returning a new vector, so one buffer can serve repeated
// queries.
int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Ref<Collider>> results, int layerMask,
                                   Interaction triggers) {
    return CopyInto(OverlapOf(SphereQuery(position, radius), layerMask, triggers), results);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, Interaction triggers) {
    return OverlapOf(BoxQuery(center, halfExtents, orientation), layerMask, triggers);
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                Quaternion orientation, int layerMask, Interaction triggers) {
    return CopyInto(OverlapOf(BoxQuery(center, halfExtents, orientation), layerMask, triggers), results);
}

std::vector<Collider*> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int layerMask,
                                               Interaction triggers) {
    return OverlapOf(CapsuleQuery(point0, point1, radius), layerMask, triggers);
}

// CapsuleQuery checks all the numbers before anything is copied, so a rejected argument leaves
// results untouched.
int Physics::OverlapCapsuleNonAlloc(Vector3 point0, Vector3 point1, float radius, std::span<Ref<Collider>> results,
                                    int layerMask, Interaction triggers) {
    return CopyInto(OverlapOf(CapsuleQuery(point0, point1, radius), layerMask, triggers), results);
}

}  // namespace engine
