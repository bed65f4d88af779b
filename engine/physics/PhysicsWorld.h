#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Collider;

// The engine's collision world (Bullet's btCollisionWorld underneath, without dynamics): the enabled
// colliders of active objects, the trigger step after every FixedUpdate pass, and the queries behind
// Physics. Results come nearest first, ties in instance-id order, so runs repeat exactly.
class PhysicsWorld final : public FrameSystem {
public:
    // Touching within this distance counts as a contact.
    static constexpr float kContactSlop = 1e-5f;
    // Casts reach no further than this.
    static constexpr float kMaxCastDistance = 1e5f;

    explicit PhysicsWorld(Application& application);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    bool queriesHitTriggers = true;

    // Engine side: colliders call these from their enable hooks, setters and destructor. A removed collider's
    // body is kept for its next Add; Release drops it.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Release(Collider& collider);
    void Reshape(Collider& collider);

    // Brings every collider to its transform's pose; steps and queries do it themselves.
    void SyncTransforms();

    // Colliders touching `query`, by the distance from the query's centre to theirs. The result is reused
    // by the next query.
    const std::vector<Collider*>& Overlap(const WorldShape& query, int layerMask, QueryTriggerInteraction triggers);
    // Hits of a sphere of `radius` (0: a ray) swept from `origin` along the unit `direction`, nearest first;
    // only the nearest when `nearestOnly`. The result is reused by the next query.
    const std::vector<RaycastHit>& Cast(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                        int layerMask, QueryTriggerInteraction triggers, bool nearestOnly);

    // Colliders taking part, parked ones left out.
    std::size_t colliderCount() const;

private:
    struct Impl;

    void OnFrame() override;
    bool HitsTriggers(QueryTriggerInteraction triggers) const;

    Application& application_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
