#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Queries against the colliders of the running Application; each sees every transform's current pose.
// Layer masks have one bit per layer. Colliders that contain the start of a ray, or touch the sphere of a
// sphere cast at its start, are not hit. Order of results:
//  - overlaps: by the distance from the query's centre to each collider's centre, then by instance id;
//    the buffer forms keep the first ones that fit and drop the rest;
//  - ray and sphere casts: by distance along the cast, then by instance id.
// Bad arguments (non-finite values, negative sizes) throw std::invalid_argument.
class Physics {
public:
    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    using Interaction = QueryTriggerInteraction;
    static constexpr Interaction UseGlobal = QueryTriggerInteraction::UseGlobal;

    // Whether queries report triggers when they leave it to this setting (on by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hitTriggers);
    static void SyncTransforms();

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, Interaction triggers = UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, Interaction triggers = UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, Interaction triggers = UseGlobal);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers, Interaction triggers = UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers, Interaction triggers = UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, int layerMask = DefaultRaycastLayers,
                         Interaction triggers = UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hitInfo, int layerMask = DefaultRaycastLayers,
                         Interaction triggers = UseGlobal);
    // The nearest collider that a sphere of `radius` meets on its way; the hit's distance is how far its
    // centre travelled.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           Interaction triggers = UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance = Infinity,
                           int layerMask = DefaultRaycastLayers, Interaction triggers = UseGlobal);

    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                                Interaction triggers = UseGlobal);
    // Returns how many colliders were stored.
    static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Ref<Collider>> results,
                                     int layerMask = AllLayers, Interaction triggers = UseGlobal);
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity(),
                                             int layerMask = AllLayers, Interaction triggers = UseGlobal);
    static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                  Quaternion orientation = Quaternion::identity(), int layerMask = AllLayers,
                                  Interaction triggers = UseGlobal);
    // The capsule between the centres of its two caps.
    static std::vector<Collider*> OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                                 int layerMask = AllLayers, Interaction triggers = UseGlobal);
    static int OverlapCapsuleNonAlloc(Vector3 point0, Vector3 point1, float radius, std::span<Ref<Collider>> results,
                                      int layerMask = AllLayers, Interaction triggers = UseGlobal);
};

}  // namespace engine
