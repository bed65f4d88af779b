/*
 * These tests pin down which colliders the Physics overlap queries return, and in what order. A
 * table runs sphere, box and capsule queries against targets built by TargetFixture, with pairs of
 * cases just touching and just apart. The remaining tests cover layer masks, trigger settings,
 * caller-supplied buffers, refused arguments and changes to objects. Most queries run without a
 * simulation step in between, so they also show that moves, scaling and switching take effect at
 * once.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/ShapeTargets.h"

namespace {

using engine::Collider;
using engine::Physics;
using engine::Quaternion;
using engine::QueryTriggerInteraction;
using engine::Ref;
using engine::Vector3;
using gloam::testing::kRoot2;
using gloam::testing::Target;

// Selects the Physics call in RunQuery and, with it, which fields of the case are read.
enum class Query { Sphere, Box, Capsule };

struct OverlapCase {
    const char* name;
    Target target;
    Query query;
    Vector3 a;  // sphere or box centre, or the capsule's first cap centre
    Vector3 b;  // the capsule's second cap centre
    // Read by the box query alone.
    Quaternion orientation;
    bool touches;
};

// Large enough to stand clear of float rounding at these coordinates, yet small enough that a
// loose bounds test would still report a hit.
constexpr float kApart = 1e-3f;
// Unit length, so corner + direction * 0.5 lies exactly 0.5 from the corner. Each axis moves by
// about 0.289, which puts the centre near (1.289, 2.289, 3.289). That is less than 0.5 beyond each
// face, so comparing axis by axis would report a hit even in the case that is apart. Only the true
// distance to the corner tells the two cases apart.
const Vector3 kCornerDirection = Vector3(1, 1, 1).normalized();

// Every query shape against every collider shape: exact touching counts, a millimetre apart does not.
const OverlapCase kOverlapCases[] = {
    {"sphere touches sphere", Target::UnitSphere, Query::Sphere, {1.5f, 0, 0}, {}, {}, true},
    {"sphere apart from sphere", Target::UnitSphere, Query::Sphere, {1.5f + kApart, 0, 0}, {}, {}, false},
    {"sphere inside sphere", Target::UnitSphere, Query::Sphere, {0.1f, 0, 0}, {}, {}, true},
    {"sphere touches box face", Target::Box246, Query::Sphere, {0, 2.5f, 0}, {}, {}, true},
    {"sphere apart from box face", Target::Box246, Query::Sphere, {0, 2.5f + kApart, 0}, {}, {}, false},
    {"sphere touches box corner", Target::Box246, Query::Sphere, Vector3(1, 2, 3) + kCornerDirection * 0.5f, {}, {}, true},
    {"sphere apart from box corner", Target::Box246, Query::Sphere,
     Vector3(1, 2, 3) + kCornerDirection * (0.5f + kApart), {}, {}, false},
    {"sphere touches yawed box edge", Target::BoxYawed45, Query::Sphere, {kRoot2 + 0.5f, 0, 0}, {}, {}, true},
    {"sphere apart from yawed box edge", Target::BoxYawed45, Query::Sphere, {kRoot2 + 0.5f + kApart, 0, 0}, {}, {}, false},
    {"sphere touches X capsule cap", Target::CapsuleX, Query::Sphere, {2, 0, 0}, {}, {}, true},
    {"sphere apart from X capsule cap", Target::CapsuleX, Query::Sphere, {2 + kApart, 0, 0}, {}, {}, false},
    {"sphere touches X capsule side", Target::CapsuleX, Query::Sphere, {0, 1, 0}, {}, {}, true},
    {"sphere apart from X capsule side", Target::CapsuleX, Query::Sphere, {0, 1 + kApart, 0}, {}, {}, false},
    {"sphere touches Y capsule cap", Target::CapsuleY, Query::Sphere, {0, 2, 0}, {}, {}, true},
    {"sphere apart from Y capsule side", Target::CapsuleY, Query::Sphere, {1 + kApart, 0, 0}, {}, {}, false},
    {"sphere touches Z capsule cap", Target::CapsuleZ, Query::Sphere, {0, 0, 2}, {}, {}, true},
    {"sphere apart from Z capsule cap", Target::CapsuleZ, Query::Sphere, {0, 0, 2 + kApart}, {}, {}, false},
    {"sphere touches Z capsule side", Target::CapsuleZ, Query::Sphere, {0, 1, 0}, {}, {}, true},
    {"sphere touches upright controller top", Target::TippedController, Query::Sphere, {0, 1.5f, 0}, {}, {}, true},
    {"sphere apart from upright controller side", Target::TippedController, Query::Sphere, {0, 0, 1 + kApart}, {}, {},
     false},

    {"box touches sphere", Target::UnitSphere, Query::Box, {1.5f, 0, 0}, {}, {}, true},
    {"box apart from sphere", Target::UnitSphere, Query::Box, {1.5f + kApart, 0, 0}, {}, {}, false},
    {"rolled box edge touches sphere", Target::UnitSphere, Query::Box, {1 + 0.5f * kRoot2, 0, 0}, {},
     Quaternion::Euler(0, 0, 45), true},
    {"rolled box edge apart from sphere", Target::UnitSphere, Query::Box, {1 + 0.5f * kRoot2 + kApart, 0, 0}, {},
     Quaternion::Euler(0, 0, 45), false},
    {"box touches box face", Target::Box246, Query::Box, {0, 2.5f, 0}, {}, {}, true},
    {"box apart from box face", Target::Box246, Query::Box, {0, 2.5f + kApart, 0}, {}, {}, false},
    {"box face touches yawed box edge", Target::BoxYawed45, Query::Box, {kRoot2 + 0.5f, 0, 0}, {}, {}, true},
    {"box face apart from yawed box edge", Target::BoxYawed45, Query::Box, {kRoot2 + 0.5f + kApart, 0, 0}, {}, {},
     false},
    {"box touches Y capsule side", Target::CapsuleY, Query::Box, {1, 0, 0}, {}, {}, true},
    {"box apart from Y capsule side", Target::CapsuleY, Query::Box, {1 + kApart, 0, 0}, {}, {}, false},
    {"box touches X capsule cap", Target::CapsuleX, Query::Box, {2, 0, 0}, {}, {}, true},

    {"capsule touches sphere", Target::UnitSphere, Query::Capsule, {1.5f, -1, 0}, {1.5f, 1, 0}, {}, true},
    {"capsule apart from sphere", Target::UnitSphere, Query::Capsule, {1.5f + kApart, -1, 0}, {1.5f + kApart, 1, 0}, {},
     false},
    {"capsule lies on box", Target::Box246, Query::Capsule, {-1, 2.5f, 0}, {1, 2.5f, 0}, {}, true},
    {"capsule above box", Target::Box246, Query::Capsule, {-1, 2.5f + kApart, 0}, {1, 2.5f + kApart, 0}, {}, false},
    {"capsule alongside Z capsule", Target::CapsuleZ, Query::Capsule, {1, 0, -1}, {1, 0, 1}, {}, true},
    {"capsule apart alongside Z capsule", Target::CapsuleZ, Query::Capsule, {1 + kApart, 0, -1}, {1 + kApart, 0, 1}, {},
     false},
    {"capsule across Z capsule cap", Target::CapsuleZ, Query::Capsule, {-1, 0, 2}, {1, 0, 2}, {}, true},
    {"capsule beyond Z capsule cap", Target::CapsuleZ, Query::Capsule, {-1, 0, 2 + kApart}, {1, 0, 2 + kApart}, {},
     false},
    {"capsule touches upright controller top", Target::TippedController, Query::Capsule, {-1, 1.5f, 0}, {1, 1.5f, 0},
     {}, true},
};

// Radius and half extents are all 0.5. OverlapBox takes half extents, so its box has edges of 1,
// and centred at x = 1.5 its near face lies at x = 1, the surface of the unit sphere.
std::vector<Collider*> RunQuery(const OverlapCase& c, int layerMask = Physics::AllLayers) {
    switch (c.query) {
        case Query::Sphere:
            return Physics::OverlapSphere(c.a, 0.5f, layerMask);
        case Query::Box:
            return Physics::OverlapBox(c.a, {0.5f, 0.5f, 0.5f}, c.orientation, layerMask);
        case Query::Capsule:
            return Physics::OverlapCapsule(c.a, c.b, 0.5f, layerMask);
    }
    // Every value of Query returns inside the switch, so this only gives the function a result for
    // a value outside the enum.
    return {};
}

class OverlapQueryTest : public gloam::testing::TargetFixture {};

TEST_F(OverlapQueryTest, EveryQueryShapeAgainstEveryColliderShape) {
    for (const OverlapCase& c : kOverlapCases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& target = Make(c.target);
        std::vector<Collider*> found = RunQuery(c);
        // An assertion rather than an expectation, because found[0] is read next and must exist. A
        // wrong count therefore ends the whole test, and later rows are not run.
        ASSERT_EQ(found.size(), c.touches ? 1u : 0u);
        if (c.touches) {
            EXPECT_EQ(&found[0]->gameObject(), &target);
        }
        // All targets stand at the origin. Left active, this one would be found by the next row's
        // query as well and spoil its count.
        target.SetActive(false);
    }
}

// Character is on layer 8, Ground on layer 10 and Zone on the default layer 0. The query sphere of
// radius 1 reaches all three, so only the filters decide what is missing from a result.
TEST_F(OverlapQueryTest, LayerMasksAndTriggerSettingFilterColliders) {
    auto& character = AddSphere(Place("Character", {1, 0, 0}, {}, 8), 0.5f);
    AddBox(Place("Ground", {0, -2, 0}, {}, 10), {10, 3, 10});
    auto& zone = AddSphere(Place("Zone", {-1, 0, 0}), 0.5f);
    zone.SetIsTrigger(true);
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> result;
        for (Collider* collider : found) result.push_back(collider->name());
        return result;
    };
    using Names = std::vector<std::string>;
    const Vector3 origin = Vector3::zero();

    // Zone comes before Ground although it was made later. The nearest surfaces all lie 0.5 from
    // the origin, but the centres lie at 1, 1 and 2, so the order follows the centres. Character
    // and Zone tie, and creation order settles it.
    EXPECT_EQ(names(Physics::OverlapSphere(origin, 1)), (Names{"Character", "Zone", "Ground"}));
    EXPECT_EQ(names(Physics::OverlapSphere(origin, 1, 1 << 8)), Names{"Character"});
    EXPECT_EQ(names(Physics::OverlapSphere(origin, 1, (1 << 8) | (1 << 10))), (Names{"Character", "Ground"}));
    // A mask with no bits set matches no layer, not even layer 0.
    EXPECT_EQ(names(Physics::OverlapSphere(origin, 1, 0)), Names{});

    EXPECT_EQ(names(Physics::OverlapSphere(origin, 1, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
              (Names{"Character", "Ground"}));
    // This changes what happens when a query gives no trigger argument. The explicit Collide below
    // still finds Zone.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(names(Physics::OverlapSphere(origin, 1)), (Names{"Character", "Ground"}));
    EXPECT_EQ(names(Physics::OverlapSphere(origin, 1, Physics::AllLayers, QueryTriggerInteraction::Collide)),
              (Names{"Character", "Zone", "Ground"}));

    // The layer is read at query time.
    character.gameObject().SetLayer(13);
    EXPECT_EQ(names(Physics::OverlapSphere(origin, 1, 1 << 13)), Names{"Character"});
}

TEST_F(OverlapQueryTest, BufferKeepsTheNearestAndLeavesTheRestOfItAlone) {
    // Created far to near, with two at the same distance: the order is by distance, then creation.
    std::vector<Collider*> made;
    // made[0] to made[5] stand at x = 5, 4, 3, -2, 2 and 1, so the nearest one has the highest
    // index.
    for (float x : {5.0f, 4.0f, 3.0f, -2.0f, 2.0f, 1.0f}) made.push_back(&AddSphere(Place("S", {x, 0, 0}), 0.25f));
    std::array<Ref<Collider>, 4> buffer;
    // Stands at x = 100, out of reach of the queries below, so finding it in a slot means the slot
    // was not written.
    Collider& sentinel = AddSphere(Place("Sentinel", {100, 0, 0}), 0.25f);
    buffer.fill(sentinel);

    // All six spheres are within reach, but the span has room for three. The return value is the
    // number written, not the number found, and the fourth slot must keep the sentinel.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::zero(), 10, std::span(buffer).first(3)), 3);
    EXPECT_EQ(buffer[0].Get(), made[5]);  // x = 1
    EXPECT_EQ(buffer[1].Get(), made[3]);  // x = -2, made before x = 2
    EXPECT_EQ(buffer[2].Get(), made[4]);  // x = 2
    EXPECT_EQ(buffer[3].Get(), &sentinel);

    // Half extents of 10 along x reach all six again, so the result is capped by the four slots of
    // the buffer.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(Vector3::zero(), {10, 1, 1}, buffer), 4);
    // The centres of all six spheres lie on the capsule's axis, at distance 0 from it. Keeping the
    // one at x = 1 shows that nearness is measured from the middle of the capsule, here the
    // origin.
    EXPECT_EQ(Physics::OverlapCapsuleNonAlloc({-10, 0, 0}, {10, 0, 0}, 1, std::span(buffer).first(1)), 1);
    EXPECT_EQ(buffer[0].Get(), made[5]);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 50, 0}, 1, buffer), 0);
    // An empty buffer is accepted and gives 0, even with colliders in range.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::zero(), 10, std::span<Ref<Collider>>()), 0);
}

// No frame is stepped in this test, so each query has to pick up the latest transform and radius
// by itself. The probe radius of 0.01 makes each hit a test of one point.
TEST_F(OverlapQueryTest, ScaledAndMovedCollidersAreSeenAtOnce) {
    engine::GameObject& parent = Place("Parent", Vector3::zero());
    engine::GameObject& child = engine::GameObject::Create("Child", parent.transform());
    auto& sphere = AddSphere(child, 0.5f);
    sphere.SetCenter({1, 0, 0});
    auto hits = [](Vector3 at) { return Physics::OverlapSphere(at, 0.01f).size(); };

    // The sphere spans x from 0.5 to 1.5, so 1.45 is just inside.
    EXPECT_EQ(hits({1.45f, 0, 0}), 1u);
    parent.transform().SetLocalScale({1, 3, 1});  // centre stays at x = 1, radius grows with the largest axis
    EXPECT_EQ(hits({1, 1.45f, 0}), 1u);
    parent.transform().SetPosition({0, 0, 40});  // a teleport of the parent
    EXPECT_EQ(hits({1, 1.45f, 0}), 0u);
    EXPECT_EQ(hits({1, 1.45f, 40}), 1u);
    // The parent's scale still applies: 0.1 x 3 = 0.3, so a height of 1.45 is now outside and 0.25
    // is inside.
    sphere.SetRadius(0.1f);
    EXPECT_EQ(hits({1, 1.45f, 40}), 0u);
    EXPECT_EQ(hits({1, 0.25f, 40}), 1u);
}

TEST_F(OverlapQueryTest, OnlyEnabledCollidersOfActiveObjectsTakePart) {
    engine::GameObject& object = Place("Object", Vector3::zero());
    auto& sphere = AddSphere(object, 1);
    auto count = [] { return Physics::OverlapSphere(Vector3::zero(), 0.5f).size(); };
    EXPECT_EQ(count(), 1u);
    sphere.SetEnabled(false);
    EXPECT_EQ(count(), 0u);
    sphere.SetEnabled(true);
    object.SetActive(false);
    EXPECT_EQ(count(), 0u);
    object.SetActive(true);
    EXPECT_EQ(count(), 1u);
    // Destruction is deferred. The collider is still found right after the call and is gone once a
    // frame has run.
    engine::Object::Destroy(object);
    EXPECT_EQ(count(), 1u);
    StepFrames(1);
    EXPECT_EQ(count(), 0u);
}

// Centres, sizes, rotations and capsule ends are each checked before a search. A negative size or
// a value that is not finite throws instead of giving an empty result, which would look like a
// valid miss.
TEST_F(OverlapQueryTest, BadArgumentsThrow) {
    const float nan = std::nanf("");
    EXPECT_THROW(Physics::OverlapSphere({nan, 0, 0}, 1), std::invalid_argument);
    EXPECT_THROW(Physics::OverlapSphere(Vector3::zero(), -1), std::invalid_argument);
    EXPECT_THROW(Physics::OverlapBox(Vector3::zero(), {1, -1, 1}), std::invalid_argument);
    EXPECT_THROW(Physics::OverlapBox(Vector3::zero(), {1, 1, 1}, Quaternion(nan, 0, 0, 1)), std::invalid_argument);
    EXPECT_THROW(Physics::OverlapCapsule(Vector3::zero(), {0, INFINITY, 0}, 1), std::invalid_argument);
}

}  // namespace
