#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeCast.h"
#include "engine/physics/TriggerContacts.h"

namespace engine {
namespace detail {

// A registered collider's Bullet side. It is in Bullet's world only while its pose is finite. A collider
// switched off keeps its body parked in Bullet's world, out of every pair and query, so that pooled objects
// come and go without Bullet rebuilding them.
struct PhysicsBody {
    Collider* collider = nullptr;
    WorldShape shape;
    std::unique_ptr<btConvexInternalShape> bulletShape;
    btCollisionObject object;
    std::uint64_t poseVersion = 0;
    // Whether it moves for trigger messages, and which Rigidbody it belongs to; found again when the
    // hierarchy (a pose change) or the set of Rigidbodies changed.
    const Rigidbody* rigidbody = nullptr;
    bool moving = false;
    std::uint64_t rigidbodyGeneration = ~std::uint64_t{0};
    std::uint64_t rigidbodyPoseVersion = 0;
    bool ownRigidbody = false;
    // The rest of what decides whether a pair could ever make a trigger contact, as last looked at.
    bool trigger = false;
    bool parked = false;
    std::uint32_t queryStamp = 0;
    // Grows with every change of the shape or pose Bullet sees; never the same for two bodies.
    std::uint64_t revision = 0;
    std::size_t index = 0;
    bool inWorld = false;
    bool warnedNonFinite = false;
};

}  // namespace detail

using detail::PhysicsBody;

namespace {

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }

btTransform Pose(const WorldShape& shape) {
    Quaternion q = shape.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(shape.center));
}

PhysicsBody& BodyOf(const btCollisionObject* object) { return *static_cast<PhysicsBody*>(object->getUserPointer()); }

PhysicsBody& BodyOf(const btBroadphaseProxy* proxy) {
    return BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Bullet's capsule height leaves out the caps; boxes get no margin, so their corners stay sharp.
std::unique_ptr<btConvexInternalShape> MakeShape(const WorldShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius);
        case ShapeKind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
            box->setMargin(0);
            return box;
        }
        case ShapeKind::Capsule:
            return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.halfSegment);
    }
    return nullptr;
}

// The same shapes on the stack, for one query.
template <class F>
void WithQueryShape(const WorldShape& shape, F&& use) {
    switch (shape.kind) {
        case ShapeKind::Sphere: {
            btSphereShape sphere(shape.radius);
            use(sphere);
            return;
        }
        case ShapeKind::Box: {
            btBoxShape box(ToBullet(shape.halfExtents));
            box.setMargin(0);
            use(box);
            return;
        }
        case ShapeKind::Capsule: {
            btCapsuleShape capsule(shape.radius, 2 * shape.halfSegment);
            use(capsule);
            return;
        }
    }
}

bool Accepts(const PhysicsBody& body, int layerMask, bool hitTriggers) {
    if (body.parked) return false;
    const Collider& collider = *body.collider;
    return LayerMask::Contains(layerMask, collider.gameObject().layer()) && (hitTriggers || !collider.isTrigger());
}

void RefreshRigidbody(PhysicsBody& body) {
    // While no Rigidbody comes or goes, one on the collider's own object stays the nearest wherever the object
    // is moved to.
    if (body.rigidbodyGeneration == Rigidbody::generation() &&
        (body.ownRigidbody || body.rigidbodyPoseVersion == body.poseVersion)) {
        return;
    }
    body.rigidbodyGeneration = Rigidbody::generation();
    body.rigidbodyPoseVersion = body.poseVersion;
    body.rigidbody = body.collider->attachedRigidbody();
    body.ownRigidbody = body.rigidbody != nullptr && &body.rigidbody->gameObject() == &body.collider->gameObject();
    body.moving = body.rigidbody != nullptr || dynamic_cast<const CharacterController*>(body.collider) != nullptr;
}

// Brings what the pair filter reads up to date; true when any of it changed.
bool RefreshFilter(PhysicsBody& body) {
    const bool trigger = body.trigger;
    const bool moving = body.moving;
    const Rigidbody* rigidbody = body.rigidbody;
    body.trigger = body.collider->isTrigger();
    RefreshRigidbody(body);
    return trigger != body.trigger || moving != body.moving || rigidbody != body.rigidbody;
}

// A trigger contact needs a trigger on one side and something that moves on one side; parts of one object
// or of one body never touch each other.
bool MayTouch(const PhysicsBody& a, const PhysicsBody& b) {
    if (a.parked || b.parked) return false;
    if (!a.trigger && !b.trigger) return false;
    if (!a.moving && !b.moving) return false;
    if (&a.collider->gameObject() == &b.collider->gameObject()) return false;
    return a.rigidbody == nullptr || a.rigidbody != b.rigidbody;
}

// Keeps pairs that could never make a trigger contact out of Bullet's pair cache, so that a crowd of still
// triggers (pickups in their magnet ranges) costs nothing per step.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return MayTouch(BodyOf(a), BodyOf(b));
    }
};

// `manifolds` is scratch space, kept by the caller so that no pair allocates.
bool Touches(btCollisionAlgorithm& algorithm, btManifoldArray& manifolds) {
    manifolds.resize(0);
    algorithm.getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m) {
        const btPersistentManifold& manifold = *manifolds[m];
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            if (manifold.getContactPoint(i).getDistance() <= PhysicsWorld::kContactSlop) return true;
        }
    }
    return false;
}

void ClearManifolds(btCollisionAlgorithm& algorithm, btManifoldArray& manifolds) {
    manifolds.resize(0);
    algorithm.getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m) manifolds[m]->clearManifold();
}

// The trigger step's narrow phase. Only pairs that could make a trigger contact go through it: a trigger
// region lying on the still ground never does, however long the two overlap. And a pair whose two bodies
// kept their shape and pose since the last step keeps the answer it had: contacts are a function of the two
// shapes and poses alone, and most bodies stand still most of the time.
class TriggerDispatcher final : public btCollisionDispatcher {
public:
    explicit TriggerDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
        setNearCallback(&TriggerDispatcher::NearCallback);
    }

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return MayTouch(BodyOf(a), BodyOf(b));
    }

    // This step's touching pairs, each once, the lower instance id first.
    void FindTouchingPairs(btOverlappingPairCache& pairs, const btDispatcherInfo& info, std::vector<ColliderPair>& touching) {
        touching_ = &touching;
        touching.clear();
        seen_.clear();
        dispatchAllCollisionPairs(&pairs, info, this);
        std::sort(seen_.begin(), seen_.end());
        known_.swap(seen_);
        touching_ = nullptr;
    }

private:
    // The revisions of the two bodies (the lower first) and whether they touched at those revisions.
    struct Answer {
        std::uint64_t low;
        std::uint64_t high;
        bool touches;
        bool operator<(const Answer& other) const { return std::tie(low, high) < std::tie(other.low, other.high); }
    };

    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        static_cast<TriggerDispatcher&>(dispatcher).Process(pair, info);
    }

    void Process(btBroadphasePair& pair, const btDispatcherInfo& info) {
        PhysicsBody& first = BodyOf(pair.m_pProxy0);
        PhysicsBody& second = BodyOf(pair.m_pProxy1);
        // A pair the filter let in before either side changed.
        if (!MayTouch(first, second)) return;
        Answer answer{std::min(first.revision, second.revision), std::max(first.revision, second.revision), false};
        auto known = std::lower_bound(known_.begin(), known_.end(), answer);
        if (known != known_.end() && known->low == answer.low && known->high == answer.high) {
            answer.touches = known->touches;
        } else {
            // Contact points are rebuilt from scratch: a kept point could outlive the contact it measured.
            if (pair.m_algorithm != nullptr) ClearManifolds(*pair.m_algorithm, manifolds_);
            defaultNearCallback(pair, *this, info);
            answer.touches = pair.m_algorithm != nullptr && Touches(*pair.m_algorithm, manifolds_);
        }
        seen_.push_back(answer);
        if (!answer.touches) return;
        Collider* a = first.collider;
        Collider* b = second.collider;
        if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
        touching_->push_back({a, b});
    }

    std::vector<Answer> known_;
    std::vector<Answer> seen_;
    btManifoldArray manifolds_;
    std::vector<ColliderPair>* touching_ = nullptr;
};

struct Found {
    float sqrDistance;
    int instanceId;
    Collider* collider;

    bool operator<(const Found& other) const {
        return std::tie(sqrDistance, instanceId) < std::tie(other.sqrDistance, other.instanceId);
    }
};

// Keeps the real contacts of Bullet's narrow phase (it also reports points a margin apart), once per collider.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& query, Vector3 center, int layerMask, bool hitTriggers,
                     std::uint32_t stamp, std::vector<Found>& found)
        : query_(query), center_(center), layerMask_(layerMask), hitTriggers_(hitTriggers), stamp_(stamp),
          found_(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(BodyOf(proxy), layerMask_, hitTriggers_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        if (point.getDistance() > PhysicsWorld::kContactSlop) return 0;
        const btCollisionObject* other = first->getCollisionObject();
        if (other == &query_) other = second->getCollisionObject();
        PhysicsBody& body = BodyOf(other);
        if (body.queryStamp == stamp_) return 0;
        body.queryStamp = stamp_;
        found_.push_back({(body.shape.center - center_).sqrMagnitude(), body.collider->GetInstanceID(), body.collider});
        return 0;
    }

private:
    const btCollisionObject& query_;
    Vector3 center_;
    int layerMask_;
    bool hitTriggers_;
    std::uint32_t stamp_;
    std::vector<Found>& found_;
};

bool Nearer(const RaycastHit& a, const RaycastHit& b) {
    return std::make_tuple(a.distance, a.collider->GetInstanceID()) <
           std::make_tuple(b.distance, b.collider->GetInstanceID());
}

// Bullet's broad phase finds the candidates along the swept sphere; each hit is then solved exactly, since
// Bullet's own convex casts iterate to a tolerance and report shapes already touched at the start.
class CastCollector final : public btBroadphaseRayCallback {
public:
    CastCollector(Vector3 origin, Vector3 direction, float radius, float reach, int layerMask, bool hitTriggers,
                  bool nearestOnly, std::vector<RaycastHit>& hits)
        : origin_(origin), direction_(direction), radius_(radius), reach_(reach), layerMask_(layerMask),
          hitTriggers_(hitTriggers), nearestOnly_(nearestOnly), hits_(hits) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = reach;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        PhysicsBody& body = BodyOf(proxy);
        if (!Accepts(body, layerMask_, hitTriggers_)) return true;
        std::optional<ShapeCastHit> hit = CastSphere(body.shape, origin_, direction_, radius_, reach_);
        if (!hit) return true;
        RaycastHit result{hit->point, hit->normal, hit->distance, body.collider};
        if (!nearestOnly_ || hits_.empty()) {
            hits_.push_back(result);
        } else if (Nearer(result, hits_.front())) {
            hits_.front() = result;
        }
        return true;
    }

private:
    Vector3 origin_;
    Vector3 direction_;
    float radius_;
    float reach_;
    int layerMask_;
    bool hitTriggers_;
    bool nearestOnly_;
    std::vector<RaycastHit>& hits_;
};

}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    TriggerDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    PairFilter pairFilter;
    // Bodies outlive Bullet's world, which still reads them while it is torn down.
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    TriggerContacts contacts;
    std::uint64_t syncedPoseVersion = 0;
    bool everSynced = false;
    std::uint32_t queryStamp = 0;
    std::uint64_t revisions = 0;
    // Bodies of colliders switched off, kept for their return.
    std::unordered_map<const Collider*, std::unique_ptr<PhysicsBody>> parked;
    std::vector<ColliderPair> touching;
    std::vector<Found> found;
    std::vector<Collider*> overlaps;
    std::vector<RaycastHit> hits;

    Impl() { broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter); }

    void Sync(PhysicsBody& body, bool recollide = false);
    void Recollide(PhysicsBody& body);
    void RefreshFilters();
    void Leave(PhysicsBody& body);
    std::unique_ptr<PhysicsBody> Unlist(PhysicsBody& body);
    std::uint32_t NextStamp();
    void FindTouchingPairs();
};

void PhysicsWorld::Impl::Sync(PhysicsBody& body, bool recollide) {
    const Collider& collider = *body.collider;
    body.poseVersion = collider.transform().poseVersion();
    body.revision = ++revisions;
    WorldShape shape = collider.worldShape();
    if (!shape.IsFinite()) {
        if (!body.warnedNonFinite) {
            Log::Warning(collider.DebugName() + " has a non-finite pose; it takes no part in physics until it is finite");
        }
        body.warnedNonFinite = true;
        Leave(body);
        return;
    }
    body.warnedNonFinite = false;
    if (!body.bulletShape || !shape.SameSize(body.shape)) {
        std::unique_ptr<btConvexInternalShape> fresh = MakeShape(shape);
        body.object.setCollisionShape(fresh.get());
        body.bulletShape = std::move(fresh);
    }
    body.shape = shape;
    body.object.setWorldTransform(Pose(shape));
    if (!body.inWorld) {
        world.addCollisionObject(&body.object);
        body.inWorld = true;
    } else if (recollide) {
        Recollide(body);
    } else {
        world.updateSingleAabb(&body.object);
    }
}

// Bullet looks for a body's pairs only when its bounds move: once the filter lets in pairs it kept out,
// the body is looked at again where it stands, with the margin Bullet gives moving bounds.
void PhysicsWorld::Impl::Recollide(PhysicsBody& body) {
    btVector3 min;
    btVector3 max;
    body.object.getCollisionShape()->getAabb(body.object.getWorldTransform(), min, max);
    const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    broadphase.setAabbForceUpdate(body.object.getBroadphaseHandle(), min - margin, max + margin, &dispatcher);
}

void PhysicsWorld::Impl::RefreshFilters() {
    for (auto& body : bodies) {
        if (RefreshFilter(*body) && body->inWorld) Recollide(*body);
    }
}

void PhysicsWorld::Impl::Leave(PhysicsBody& body) {
    if (!body.inWorld) return;
    world.removeCollisionObject(&body.object);
    body.inWorld = false;
}

std::unique_ptr<PhysicsBody> PhysicsWorld::Impl::Unlist(PhysicsBody& body) {
    const std::size_t index = body.index;
    std::swap(bodies[index], bodies.back());
    bodies[index]->index = index;
    std::unique_ptr<PhysicsBody> unlisted = std::move(bodies.back());
    bodies.pop_back();
    return unlisted;
}

std::uint32_t PhysicsWorld::Impl::NextStamp() {
    if (++queryStamp == 0) {
        for (auto& body : bodies) body->queryStamp = 0;
        for (auto& [collider, body] : parked) body->queryStamp = 0;
        queryStamp = 1;
    }
    return queryStamp;
}

void PhysicsWorld::Impl::FindTouchingPairs() {
    world.computeOverlappingPairs();
    dispatcher.FindTouchingPairs(*broadphase.getOverlappingPairCache(), world.getDispatchInfo(), touching);
}

PhysicsWorld::PhysicsWorld(Application& application)
    : FrameSystem(application, ScheduledSlot("PhysicsWorld")),
      application_(application),
      impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    for (auto& body : impl_->bodies) {
        impl_->Leave(*body);
        body->collider->world_ = nullptr;
        body->collider->body_ = nullptr;
    }
    for (auto& [collider, body] : impl_->parked) {
        impl_->Leave(*body);
        body->collider->world_ = nullptr;
    }
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.body_ != nullptr) return;
    ++collider.registration_;
    auto& bodies = impl_->bodies;
    auto parked = impl_->parked.find(&collider);
    if (parked != impl_->parked.end()) {
        bodies.push_back(std::move(parked->second));
        impl_->parked.erase(parked);
    } else {
        bodies.push_back(std::make_unique<PhysicsBody>());
        bodies.back()->collider = &collider;
        bodies.back()->object.setUserPointer(bodies.back().get());
        collider.world_ = this;
    }
    PhysicsBody& body = *bodies.back();
    const bool returning = body.parked;
    body.parked = false;
    body.index = bodies.size() - 1;
    collider.body_ = &body;
    RefreshFilter(body);
    // A returning body was kept out of pairs wherever it stood.
    impl_->Sync(body, returning);
}

void PhysicsWorld::Remove(Collider& collider) {
    PhysicsBody* body = collider.body_;
    if (body == nullptr) return;
    impl_->contacts.Forget(collider);
    collider.body_ = nullptr;
    body->parked = true;
    impl_->parked.emplace(&collider, impl_->Unlist(*body));
}

void PhysicsWorld::Release(Collider& collider) {
    Remove(collider);
    auto parked = impl_->parked.find(&collider);
    if (parked == impl_->parked.end()) return;
    impl_->Leave(*parked->second);
    impl_->parked.erase(parked);
    collider.world_ = nullptr;
}

void PhysicsWorld::Reshape(Collider& collider) {
    if (collider.body_ != nullptr) impl_->Sync(*collider.body_);
}

void PhysicsWorld::SyncTransforms() {
    std::uint64_t version = Transform::globalPoseVersion();
    if (impl_->everSynced && version == impl_->syncedPoseVersion) return;
    for (auto& body : impl_->bodies) {
        if (body->poseVersion != body->collider->transform().poseVersion()) impl_->Sync(*body);
    }
    impl_->syncedPoseVersion = version;
    impl_->everSynced = true;
}

void PhysicsWorld::OnFrame() {
    SyncTransforms();
    impl_->RefreshFilters();
    impl_->FindTouchingPairs();
    impl_->contacts.Update(impl_->touching);
}

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
    switch (triggers) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            break;
    }
    return queriesHitTriggers;
}

const std::vector<Collider*>& PhysicsWorld::Overlap(const WorldShape& query, int layerMask,
                                                    QueryTriggerInteraction triggers) {
    SyncTransforms();
    Impl& impl = *impl_;
    impl.found.clear();
    impl.overlaps.clear();
    std::uint32_t stamp = impl.NextStamp();
    bool hitTriggers = HitsTriggers(triggers);
    WithQueryShape(query, [&](btConvexInternalShape& shape) {
        btCollisionObject object;
        object.setCollisionShape(&shape);
        object.setWorldTransform(Pose(query));
        OverlapCollector collector(object, query.center, layerMask, hitTriggers, stamp, impl.found);
        impl.world.contactTest(&object, collector);
    });
    std::sort(impl.found.begin(), impl.found.end());
    for (const Found& found : impl.found) impl.overlaps.push_back(found.collider);
    return impl.overlaps;
}

const std::vector<RaycastHit>& PhysicsWorld::Cast(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                                  int layerMask, QueryTriggerInteraction triggers, bool nearestOnly) {
    SyncTransforms();
    std::vector<RaycastHit>& hits = impl_->hits;
    hits.clear();
    float reach = Mathf::Min(maxDistance, kMaxCastDistance);
    if (!(reach > 0)) return hits;
    CastCollector collector(origin, direction, radius, reach, layerMask, HitsTriggers(triggers), nearestOnly, hits);
    btVector3 grow(radius, radius, radius);
    impl_->broadphase.rayTest(ToBullet(origin), ToBullet(origin + direction * reach), collector, -grow, grow);
    std::sort(hits.begin(), hits.end(), Nearer);
    return hits;
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->bodies.size(); }

}  // namespace engine
