/*
 * Checks rays, sphere casts and line casts against answers worked out by hand. A table runs one
 * shape and one query at a time and compares distance, point and normal. The tests after it put
 * several colliders in a row to check which one is reported, how layers and triggers filter them,
 * where a line ends and which arguments are refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/ShapeTargets.h"

namespace {

using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;
using gloam::testing::kRoot2;
using gloam::testing::Near;
using gloam::testing::Target;

// For a sphere cast, distance is how far the centre travels, while point lies on the target's
// surface. The normal may have any length, as it is normalized before comparing.
struct Expected {
    float distance;
    Vector3 point;
    Vector3 normal;
};

struct CastCase {
    const char* name;
    Target target;
    Vector3 origin;
    Vector3 direction;
    float radius;  // 0: a ray
    float maxDistance;
    // No value means that the query must miss.
    std::optional<Expected> hit;
};

// The cap is a sphere of radius 0.5: 0.2 from its axis the height is sqrt(0.21), about 0.458.
const float kCapCut = std::sqrt(0.25f - 0.04f);  // a ray 0.2 off a cap of radius 0.5 meets it this high
// What is left of 0.5 squared after two offsets of 0.3: 0.25 - 0.09 - 0.09 = 0.07.
const float kCornerGap = std::sqrt(0.07f);       // x-gap of a 0.5 sphere touching a corner 0.3 off in y and z
// A sphere cast meets a shape where its centre, as a ray, meets that shape grown by the cast
// radius. The height here is about 0.98.
const float kCapCutGrown = std::sqrt(1 - 0.04f);  // the same for the cap grown by the 0.5 cast radius
constexpr float kFar = Physics::Infinity;

// The box edge case shows how rows are worked out: the centre passes 0.3 above the top at y = 2,
// so a radius of 0.5 touches the edge at an x-gap of 0.4. The centre is then at x = -1.4, 3.6 from
// the start, and the normal is (-0.4, 0.3) / 0.5. Among the misses, a cast that starts in touch
// finds nothing: 1.2 is less than 1 + 0.5. A limit of exactly the hit distance still counts.
const CastCase kCastCases[] = {
    {"ray meets sphere head on", Target::UnitSphere, {-5, 0, 0}, {1, 0, 0}, 0, kFar, {{4, {-1, 0, 0}, {-1, 0, 0}}}},
    {"ray meets sphere off centre", Target::UnitSphere, {-5, 0.6f, 0}, {1, 0, 0}, 0, kFar,
     {{4.2f, {-0.8f, 0.6f, 0}, {-0.8f, 0.6f, 0}}}},
    {"ray from inside the sphere", Target::UnitSphere, {0, 0, 0}, {1, 0, 0}, 0, kFar, std::nullopt},
    {"ray pointing away", Target::UnitSphere, {-5, 0, 0}, {-1, 0, 0}, 0, kFar, std::nullopt},
    {"ray stopping short", Target::UnitSphere, {-5, 0, 0}, {1, 0, 0}, 0, 3.99f, std::nullopt},
    {"ray reaching exactly", Target::UnitSphere, {-5, 0, 0}, {1, 0, 0}, 0, 4, {{4, {-1, 0, 0}, {-1, 0, 0}}}},
    {"ray meets a slanted face", Target::BoxRolled45, {-5, 0.3f, 0}, {1, 0, 0}, 0, kFar,
     {{5 - (kRoot2 - 0.3f), {0.3f - kRoot2, 0.3f, 0}, Vector3(-1, 1, 0).normalized()}}},
    {"ray meets a box top", Target::Box246, {0.5f, 5, 0.5f}, {0, -1, 0}, 0, kFar, {{3, {0.5f, 2, 0.5f}, {0, 1, 0}}}},
    {"ray meets a yawed box top", Target::BoxYawed45, {0, 5, 0.2f}, {0, -1, 0}, 0, kFar, {{4, {0, 1, 0.2f}, {0, 1, 0}}}},
    {"ray meets X capsule end", Target::CapsuleX, {-5, 0, 0}, {1, 0, 0}, 0, kFar, {{3.5f, {-1.5f, 0, 0}, {-1, 0, 0}}}},
    {"ray meets X capsule cap off centre", Target::CapsuleX, {1.2f, 5, 0}, {0, -1, 0}, 0, kFar,
     {{5 - kCapCut, {1.2f, kCapCut, 0}, {0.4f, 2 * kCapCut, 0}}}},
    {"ray meets Y capsule side", Target::CapsuleY, {5, 0, 0}, {-1, 0, 0}, 0, kFar, {{4.5f, {0.5f, 0, 0}, {1, 0, 0}}}},
    {"ray meets Y capsule top", Target::CapsuleY, {0, 5, 0}, {0, -1, 0}, 0, kFar, {{3.5f, {0, 1.5f, 0}, {0, 1, 0}}}},
    {"ray meets Z capsule end", Target::CapsuleZ, {0, 0, -5}, {0, 0, 1}, 0, kFar, {{3.5f, {0, 0, -1.5f}, {0, 0, -1}}}},
    {"ray meets upright controller top", Target::TippedController, {0, 5, 0}, {0, -1, 0}, 0, kFar,
     {{4, {0, 1, 0}, {0, 1, 0}}}},

    {"sphere meets sphere", Target::UnitSphere, {-5, 0, 0}, {1, 0, 0}, 0.5f, kFar, {{3.5f, {-1, 0, 0}, {-1, 0, 0}}}},
    {"sphere passes a sphere by a millimetre", Target::UnitSphere, {-5, 1.501f, 0}, {1, 0, 0}, 0.5f, kFar,
     std::nullopt},
    {"sphere starting in touch", Target::UnitSphere, {1.2f, 0, 0}, {-1, 0, 0}, 0.5f, kFar, std::nullopt},
    {"sphere meets box face", Target::Box246, {-5, 0, 0}, {1, 0, 0}, 0.5f, kFar, {{3.5f, {-1, 0, 0}, {-1, 0, 0}}}},
    {"sphere meets box edge", Target::Box246, {-5, 2.3f, 0}, {1, 0, 0}, 0.5f, kFar,
     {{3.6f, {-1, 2, 0}, {-0.8f, 0.6f, 0}}}},
    {"sphere meets box corner", Target::Box246, {-5, 2.3f, 3.3f}, {1, 0, 0}, 0.5f, kFar,
     {{4 - kCornerGap, {-1, 2, 3}, Vector3(-kCornerGap, 0.3f, 0.3f) * 2}}},
    {"sphere meets a diamond's edge", Target::BoxRolled45, {-5, 0, 0}, {1, 0, 0}, 0.5f, kFar,
     {{4.5f - kRoot2, {-kRoot2, 0, 0}, {-1, 0, 0}}}},
    {"sphere meets Y capsule side", Target::CapsuleY, {5, 0, 0}, {-1, 0, 0}, 0.5f, kFar, {{4, {0.5f, 0, 0}, {1, 0, 0}}}},
    {"sphere meets X capsule cap", Target::CapsuleX, {1.2f, 5, 0}, {0, -1, 0}, 0.5f, kFar,
     {{5 - kCapCutGrown, {1.1f, kCapCutGrown / 2, 0}, {0.2f, kCapCutGrown, 0}}}},
    {"sphere meets Z capsule end", Target::CapsuleZ, {0, 0, -5}, {0, 0, 1}, 0.5f, kFar, {{3, {0, 0, -1.5f}, {0, 0, -1}}}},
};

class CastQueryTest : public gloam::testing::TargetFixture {};

TEST_F(CastQueryTest, RaysAndSphereCastsAgainstEveryColliderShape) {
    for (const CastCase& c : kCastCases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& target = Make(c.target);
        RaycastHit hit;
        bool found = c.radius > 0 ? Physics::SphereCast(c.origin, c.radius, c.direction, hit, c.maxDistance)
                                  : Physics::Raycast(c.origin, c.direction, hit, c.maxDistance);
        // Has to end the test on a mismatch, because the checks below read the expected hit
        // whenever one was found.
        ASSERT_EQ(found, c.hit.has_value());
        if (found) {
            EXPECT_NEAR(hit.distance, c.hit->distance, 1e-4f);
            EXPECT_TRUE(Near(hit.point, c.hit->point));
            // Rows such as the capsule caps give only the direction of the normal, so it is scaled
            // here.
            EXPECT_TRUE(Near(hit.normal, c.hit->normal.normalized()));
            EXPECT_EQ(&hit.collider->gameObject(), &target);
        }
        // Taken out of the queries, or it would still stand in the way of the next case at the
        // same place.
        target.SetActive(false);
    }
}

TEST_F(CastQueryTest, NearestHitWinsAndShapesTouchedAtTheStartAreSkipped) {
    auto& inside = AddSphere(Place("Inside", Vector3::zero()), 1);
    auto& far = AddSphere(Place("Far", {8, 0, 0}), 1);
    auto& near = AddBox(Place("Near", {4, 0, 0}), {1, 1, 1});
    RaycastHit hit;

    // The start lies inside the first sphere, which is skipped; the box face is at 4 - 0.5 = 3.5.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider.Get(), &near);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
    ASSERT_TRUE(Physics::SphereCast(Vector3::zero(), 0.5f, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider.Get(), &near);
    // The cast radius is taken off: 3.5 - 0.5.
    EXPECT_NEAR(hit.distance, 3, 1e-5f);
    // Started in the middle of the box, the cast skips it as well and travels 7 - 4 - 0.5 = 2.5.
    ASSERT_TRUE(Physics::SphereCast(engine::Ray({4, 0, 0}, {1, 0, 0}), 0.5f, hit));
    EXPECT_EQ(hit.collider.Get(), &far);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);

    std::vector<RaycastHit> all = Physics::RaycastAll({-5, 0, 0}, {1, 0, 0});
    // From outside all three are hit and come nearest first, at 4, 8.5 and 12.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider.Get(), &inside);
    EXPECT_EQ(all[1].collider.Get(), &near);
    EXPECT_EQ(all[2].collider.Get(), &far);
    EXPECT_NEAR(all[2].distance, 12, 1e-5f);
    // A limit of 10 drops the last of them.
    EXPECT_EQ(Physics::RaycastAll(engine::Ray({-5, 0, 0}, {1, 0, 0}), 10).size(), 2u);
}

TEST_F(CastQueryTest, LinecastStopsAtItsEnd) {
    auto& wall = AddBox(Place("Wall", {0, 0, 5}), {4, 4, 1});
    RaycastHit hit;
    // The wall's front is at 5 - 0.5 = 4.5, so this line ends just short of it and the next one
    // just touches it.
    EXPECT_FALSE(Physics::Linecast(Vector3::zero(), {0, 0, 4.49f}));
    ASSERT_TRUE(Physics::Linecast(Vector3::zero(), {0, 0, 4.5f}, hit));
    EXPECT_EQ(hit.collider.Get(), &wall);
    EXPECT_TRUE(Near(hit.point, {0, 0, 4.5f}));
    // A line without length and a ray without direction find nothing and do not throw.
    EXPECT_FALSE(Physics::Linecast({0, 0, 4}, {0, 0, 4}));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::zero()));
}

TEST_F(CastQueryTest, MasksTriggersAndTheIgnoreRaycastLayer) {
    // Three boxes behind one another, each filtered in its own way: a trigger in front, then one
    // on layer 2, then one on layer 8. The first one reported shows which of them the query let
    // through.
    auto& zone = AddBox(Place("Zone", {0, 0, 2}), {4, 4, 1});
    zone.SetIsTrigger(true);
    auto& hidden = AddBox(Place("Hidden", {0, 0, 4}, {}, 2), {4, 4, 1});
    auto& enemy = AddBox(Place("Enemy", {0, 0, 6}, {}, 8), {4, 4, 1});
    // Returns the nearest collider for a mask and trigger setting, or null on a miss. By default
    // the trigger setting is left to the global one.
    auto first = [](int mask, engine::QueryTriggerInteraction triggers = Physics::UseGlobal) -> engine::Collider* {
        RaycastHit hit;
        if (!Physics::Raycast(Vector3::zero(), {0, 0, 1}, hit, Physics::Infinity, mask, triggers)) return nullptr;
        return hit.collider.Get();
    };

    EXPECT_EQ(first(Physics::DefaultRaycastLayers), &zone);
    // Skips the zone as a trigger and the second box because the default layers leave out layer 2;
    // AllLayers below brings that box back.
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore), &enemy);
    EXPECT_EQ(first(Physics::AllLayers, engine::QueryTriggerInteraction::Ignore), &hidden);
    EXPECT_EQ(first(1 << 8), &enemy);
    // No box is on layer 13.
    EXPECT_EQ(first(1 << 13), nullptr);
    // Changes what UseGlobal means from here on; a query that names its own setting still
    // overrides it.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(first(Physics::DefaultRaycastLayers), &enemy);
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Collide), &zone);
}

TEST_F(CastQueryTest, BadArgumentsThrow) {
    const float nan = std::nanf("");
    RaycastHit hit;
    // Values that are not finite and a negative radius throw, whether they come as origin, limit,
    // radius or end point.
    EXPECT_THROW(Physics::Raycast({nan, 0, 0}, {1, 0, 0}), std::invalid_argument);
    EXPECT_THROW(Physics::Raycast(Vector3::zero(), {1, 0, 0}, nan), std::invalid_argument);
    EXPECT_THROW(Physics::SphereCast(Vector3::zero(), -0.5f, {1, 0, 0}, hit), std::invalid_argument);
    EXPECT_THROW(Physics::Linecast(Vector3::zero(), {INFINITY, 0, 0}), std::invalid_argument);
    // A negative limit is no error: nothing lies within it, so the ray just misses.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), {1, 0, 0}, -1));
}

}  // namespace
