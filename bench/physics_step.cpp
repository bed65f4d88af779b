/*
 * Feeds one seeded layout, one mover path and one probe list to two per-frame loops, so that their
 * times and per-frame counters can be compared. Both loops place the movers, refresh the trigger
 * contacts and then run the overlaps. The engine loop leaves the contacts to Tick and counts
 * entries in a static field, while the Bullet loop filters pairs through user pointers and finds
 * new contacts by comparing the sorted lists of successive frames.
 */
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// One level-sized scene, built twice: through the engine's physics and straight on Bullet. Each frame 50 of
// the 200 colliders move, one trigger step runs and 1,000 sphere overlaps look around. The ratio of the two
// times is what the facade costs (target: at most 1.2). As in a level, every trigger has a handler that
// hears its contacts.

namespace {

constexpr int kColliders = 200;
constexpr int kMovers = 50;
constexpr int kTriggers = 40;
constexpr int kOverlaps = 1000;
constexpr float kArea = 40;
constexpr float kFrame = engine::Application::kDefaultFrameSeconds;

enum class Kind { Sphere, Box, Capsule };

// A trigger's handler, as light as one gets.
class Listener final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider&) override { ++entered; }
    static inline long entered = 0;
};

struct Placement {
    Kind kind;
    engine::Vector3 position;
    float size;
    bool trigger;
    bool moves;
};

std::vector<Placement> Layout() {
    // The fixed seed gives both benchmarks the same scene, and the braced list below fixes the
    // order of the draws: x, z, then size.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-kArea / 2, kArea / 2);
    std::uniform_real_distribution<float> size(0.5f, 1.5f);
    std::vector<Placement> layout;
    for (int i = 0; i < kColliders; ++i) {
        // Indexes 0 to 49 are moving spheres, 50 to 89 still triggers and 90 to 199 still plain
        // colliders. The loops that place the movers rely on them coming first. Index 50 is a
        // capsule, as 50 % 3 = 2.
        bool moves = i < kMovers;
        Kind kind = moves ? Kind::Sphere : static_cast<Kind>(i % 3);
        layout.push_back({kind, {across(random), 0, across(random)}, size(random), !moves && i < kMovers + kTriggers, moves});
    }
    return layout;
}

engine::Vector3 MoverPosition(const Placement& placement, int frame, int index) {
    // The position depends only on the placement, frame and index, so both benchmarks follow the
    // same path: a circle of radius 3, one turn in about 126 frames (2 pi / 0.05), with successive
    // movers one radian apart.
    float angle = 0.05f * static_cast<float>(frame) + static_cast<float>(index);
    return placement.position + engine::Vector3(std::cos(angle), 0, std::sin(angle)) * 3.0f;
}

std::vector<engine::Vector3> Probes() {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-kArea / 2, kArea / 2);
    std::vector<engine::Vector3> probes;
    // One probe for each overlap of a frame, so the benchmarks' overlap argument must not exceed
    // kOverlaps.
    for (int i = 0; i < kOverlaps; ++i) probes.push_back({across(random), 0, across(random)});
    return probes;
}

void BM_FacadeFrame(benchmark::State& state) {
    engine::Application app;
    // A fixed step as long as the frame lets each Tick of kFrame match one trigger step.
    engine::Time::SetFixedDeltaTime(kFrame);
    std::vector<Placement> layout = Layout();
    std::vector<engine::Transform*> movers;
    for (const Placement& p : layout) {
        engine::GameObject& object = engine::GameObject::Create();
        object.transform().SetPosition(p.position);
        engine::Collider* collider = nullptr;
        switch (p.kind) {
            case Kind::Sphere: {
                auto& sphere = object.AddComponent<engine::SphereCollider>();
                sphere.SetRadius(p.size);
                collider = &sphere;
                break;
            }
            case Kind::Box: {
                auto& box = object.AddComponent<engine::BoxCollider>();
                // SetSize takes full edges where Bullet's box takes half extents: a size of 1
                // gives edges of 2 here and half extents of 1 in BM_BulletFrame.
                box.SetSize(engine::Vector3::one() * p.size * 2);
                collider = &box;
                break;
            }
            case Kind::Capsule: {
                auto& capsule = object.AddComponent<engine::CapsuleCollider>();
                capsule.SetRadius(p.size * 0.5f);
                // This height includes the caps, while Bullet's is the distance between the cap
                // centres: for a size of 1, 3 - 2 * 0.5 = 2, which is what BM_BulletFrame passes.
                capsule.SetHeight(p.size * 3);
                collider = &capsule;
                break;
            }
        }
        collider->SetIsTrigger(p.trigger);
        if (p.trigger) object.AddComponent<Listener>();
        if (p.moves) {
            object.AddComponent<engine::Rigidbody>();
            movers.push_back(&object.transform());
        }
    }
    std::vector<engine::Vector3> probes = Probes();
    // Holds at most 64 hits per overlap; the Bullet loop cuts its count at the same number.
    std::array<engine::Ref<engine::Collider>, 64> buffer;
    int frame = 0;
    long found = 0;
    for (auto _ : state) {
        ++frame;
        if (state.range(1) != 0) {
            // movers was filled in layout order and the movers lead the layout, so one index
            // serves both.
            for (int i = 0; i < kMovers; ++i) movers[i]->SetPosition(MoverPosition(layout[i], frame, i));
        }
        app.Tick(kFrame);
        for (int i = 0; i < state.range(0); ++i) found += engine::Physics::OverlapSphereNonAlloc(probes[i], 2, buffer);
    }
    benchmark::DoNotOptimize(found);
    state.counters["overlapsFound"] = benchmark::Counter(static_cast<double>(found) / frame);
    state.counters["entered"] = benchmark::Counter(static_cast<double>(Listener::entered) / frame);
    // The count is static and outlives the run, so the next run would otherwise start with this
    // one's entries.
    Listener::entered = 0;
}
// The arguments are the number of overlaps per frame (0 times the trigger step alone) and whether the movers
// move: standing still, their pairs keep the last step's answers.
BENCHMARK(BM_FacadeFrame)->Args({0, 1})->Args({kOverlaps, 1})->Args({0, 0})->Unit(benchmark::kMicrosecond);

// The same work written straight against Bullet, as lean as such code gets: shapes and flags kept beside the
// objects, the same pair filter in the broad phase and the narrow phase, the same contact diff, one call per
// new contact and the same overlap filtering.
struct DirectObject {
    // Declared before the collision object, which keeps a raw pointer to it, so the shape is
    // destroyed after its user.
    std::unique_ptr<btConvexInternalShape> shape;
    btCollisionObject object;
    bool trigger = false;
    bool moves = false;
    int layer = 0;
    // Number of the last overlap query that reported this object; queries count from 1, so 0 means
    // none yet.
    unsigned stamp = 0;
};

// Works only for objects whose user pointer was set to their DirectObject. An overlap's query
// object has none and must not be passed.
DirectObject& Of(const btCollisionObject* object) { return *static_cast<DirectObject*>(object->getUserPointer()); }

// A pair needs a trigger and a mover. In this layout no object is both, so 50 movers and 40
// triggers leave at most 2,000 of the 19,900 possible pairs.
bool MayTouch(const DirectObject& a, const DirectObject& b) { return (a.trigger || b.trigger) && (a.moves || b.moves); }

class DirectDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    // Replaces Bullet's default test, so activation states play no part in which pairs reach the
    // narrow phase.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override { return MayTouch(Of(a), Of(b)); }
};

class DirectPairFilter final : public btOverlapFilterCallback {
public:
    // Once installed, this decides in place of the group and mask test, and rejected pairs never
    // enter the pair cache.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return MayTouch(Of(static_cast<btCollisionObject*>(a->m_clientObject)),
                        Of(static_cast<btCollisionObject*>(b->m_clientObject)));
    }
};

// The contact's handler on the trigger's side.
void Entered(DirectObject& object, long& entered) {
    if (object.trigger) ++entered;
}

class DirectOverlap final : public btCollisionWorld::ContactResultCallback {
public:
    DirectOverlap(const btCollisionObject& query, unsigned stamp, std::vector<DirectObject*>& found)
        : query_(query), stamp_(stamp), found_(found) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // With the mask ~0 no layer is rejected: layer 0 gives 1 & ~0 = 1. Triggers are not
        // filtered out either, so they count as hits.
        return ((1 << Of(static_cast<btCollisionObject*>(proxy->m_clientObject)).layer) & ~0) != 0;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A positive distance is a gap; up to 1e-5 still counts as touching, the same limit the
        // trigger contacts use.
        if (point.getDistance() > 1e-5f) return 0;
        const btCollisionObject* other = a->getCollisionObject() == &query_ ? b->getCollisionObject() : a->getCollisionObject();
        DirectObject& hit = Of(other);
        // This runs per contact point, so an object with several points is added on the first one
        // only. Each query brings a new stamp, which makes older marks stale without a pass to
        // reset them.
        if (hit.stamp == stamp_) return 0;
        hit.stamp = stamp_;
        found_.push_back(&hit);
        return 0;
    }

private:
    const btCollisionObject& query_;
    unsigned stamp_;
    std::vector<DirectObject*>& found_;
};

void BM_BulletFrame(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    DirectDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    DirectPairFilter filter;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    std::vector<std::unique_ptr<DirectObject>> objects;
    // Declared after everything it points to, so it is destroyed first, while the dispatcher,
    // broad phase and objects still exist.
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    std::vector<Placement> layout = Layout();
    for (const Placement& p : layout) {
        auto entry = std::make_unique<DirectObject>();
        switch (p.kind) {
            case Kind::Sphere:
                entry->shape = std::make_unique<btSphereShape>(p.size);
                break;
            case Kind::Box:
                entry->shape = std::make_unique<btBoxShape>(btVector3(p.size, p.size, p.size));
                entry->shape->setMargin(0);
                break;
            case Kind::Capsule:
                entry->shape = std::make_unique<btCapsuleShape>(p.size * 0.5f, p.size * 2);
                break;
        }
        entry->trigger = p.trigger;
        entry->moves = p.moves;
        entry->object.setCollisionShape(entry->shape.get());
        entry->object.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.position.x, 0, p.position.z)));
        // Must come before addCollisionObject, which may pair the new object at once and so call
        // the filter that reads this pointer. The entry lives on the heap, so its address holds
        // when the vector grows.
        entry->object.setUserPointer(entry.get());
        world.addCollisionObject(&entry->object);
        objects.push_back(std::move(entry));
    }
    std::vector<engine::Vector3> probes = Probes();
    std::vector<std::pair<DirectObject*, DirectObject*>> previous;
    std::vector<std::pair<DirectObject*, DirectObject*>> touching;
    std::vector<std::pair<DirectObject*, DirectObject*>> changes;
    std::vector<DirectObject*> hits;
    std::array<DirectObject*, 64> buffer{};
    unsigned stamp = 0;
    int frame = 0;
    long entered = 0;
    long found = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kMovers; ++i) {
            engine::Vector3 at = MoverPosition(layout[i], frame, i);
            objects[i]->object.getWorldTransform().setOrigin(btVector3(at.x, at.y, at.z));
            // The broad phase pairs objects by their bounds, so without this a mover would keep
            // the pairs of its old place. Still objects need no update.
            world.updateSingleAabb(&objects[i]->object);
        }
        // Manifolds outlive the frame; emptying them means the points read below all come from
        // this frame's dispatch.
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) dispatcher.getManifoldByIndexInternal(i)->clearManifold();
        world.computeOverlappingPairs();
        dispatcher.dispatchAllCollisionPairs(broadphase.getOverlappingPairCache(), world.getDispatchInfo(), &dispatcher);
        touching.clear();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            bool touches = false;
            for (int j = 0; j < manifold.getNumContacts(); ++j) touches |= manifold.getContactPoint(j).getDistance() <= 1e-5f;
            DirectObject* a = &Of(manifold.getBody0());
            DirectObject* b = &Of(manifold.getBody1());
            if (!touches) continue;
            // Ordering by address gives a pair one form whichever body Bullet lists first, so it
            // can be matched with last frame's entry.
            touching.push_back(a < b ? std::make_pair(a, b) : std::make_pair(b, a));
        }
        std::sort(touching.begin(), touching.end());
        changes.clear();
        // Both inputs must be sorted, and previous is last frame's sorted list. With touching {P,
        // Q} and previous {Q, R}, only P is new; the end of R goes unreported.
        std::set_difference(touching.begin(), touching.end(), previous.begin(), previous.end(), std::back_inserter(changes));
        for (auto& [a, b] : changes) {
            // Only the trigger's side adds to the count, so each new pair counts once here.
            Entered(*a, entered);
            Entered(*b, entered);
        }
        std::swap(previous, touching);
        for (int i = 0; i < state.range(0); ++i) {
            engine::Vector3 probe = probes[i];
            btSphereShape sphere(2);
            // The query is never added to the world, so it forms no pairs and leaves the contact
            // lists alone.
            btCollisionObject query;
            query.setCollisionShape(&sphere);
            query.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(probe.x, probe.y, probe.z)));
            hits.clear();
            DirectOverlap collector(query, ++stamp, hits);
            world.contactTest(&query, collector);
            std::size_t count = std::min(hits.size(), buffer.size());
            std::copy_n(hits.begin(), count, buffer.begin());
            found += static_cast<long>(count);
        }
    }
    state.counters["overlapsFound"] = benchmark::Counter(static_cast<double>(found) / frame);
    state.counters["entered"] = benchmark::Counter(static_cast<double>(entered) / frame);
    for (auto& entry : objects) world.removeCollisionObject(&entry->object);
}
// Movers always move here, so these runs match the engine's {0, 1} and {kOverlaps, 1}; its run
// with still movers has no counterpart.
BENCHMARK(BM_BulletFrame)->Arg(0)->Arg(kOverlaps)->Unit(benchmark::kMicrosecond);

}  // namespace
