/*
 * Checks the spatial unit queries: by radius, by cone and by random draw. Tests place sphere
 * colliders with Spawn, run a query from the origin and compare the units returned. Unit is an
 * empty behaviour whose presence makes an object count, so a collider can be in reach and still be
 * left out. Positions, radii and layers are chosen so that one rule decides each outcome.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/SphereCollider.h"
#include "game/combat/CombatUtility.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Vector3;
using gloam::CombatUtility;

struct Unit : engine::Behaviour {};

class CombatUtilityTest : public gloam::testing::SceneFixture {
protected:
    static constexpr int kLayer = CombatUtility::CharacterLayer;

    // The defaults give an object that kLayer queries find. Passing false for withUnit leaves a
    // collider that the physics query can hit but that has no Unit to report.
    engine::GameObject& Spawn(const char* name, Vector3 position, float radius = 0.5f, int layer = 8,
                              bool withUnit = true) {
        auto& object = Create(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        object.AddComponent<engine::SphereCollider>().SetRadius(radius);
        if (withUnit) object.AddComponent<Unit>();
        return object;
    }
    static Unit* UnitOf(engine::GameObject& object) { return object.GetComponent<Unit>(); }
};

TEST_F(CombatUtilityTest, RadiusQueriesListEachUnitOnceAndSkipWhatIsNotAUnit) {
    auto& crab = Spawn("Crab", {2, 0, 0});
    // A second collider on the same object would list the crab twice if results were gathered per
    // collider.
    crab.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
    Spawn("Hero", {0, 0, 1}, 0.5f, 8, false);
    Spawn("Barrel", {0, 0, -1}, 0.5f, 13);
    Spawn("FarRat", {9, 0, 0});
    // The parent stands at 30, far out of reach, while the claw is moved to 2. A search that
    // climbed to the parent would wrongly report the boss.
    auto& limb = engine::GameObject::Create("Claw", Spawn("Boss", {0, 0, 30}).transform());
    limb.SetLayer(8);
    limb.transform().SetPosition({0, 0, 2});
    limb.AddComponent<engine::SphereCollider>();

    std::vector<Unit*> found = CombatUtility::GetAllUnitsInRadius<Unit>({0, 0, 0}, 3, kLayer);
    ASSERT_EQ(found.size(), 1u) << "two colliders, one unit; the hero, the barrel, the far rat and a limb "
                                   "whose unit is on its parent are left out";
    EXPECT_EQ(found[0], UnitOf(crab));
    EXPECT_TRUE(CombatUtility::HasAnyUnitsInRadius<Unit>({0, 0, 0}, 3, kLayer));
    // The hero's collider starts at 1 - 0.5 = 0.5, inside 0.8, but it has no Unit. The crab's
    // larger collider starts at 2 - 1 = 1, outside.
    EXPECT_FALSE(CombatUtility::HasAnyUnitsInRadius<Unit>({0, 0, 0}, 0.8f, kLayer)) << "only the hero is that near";
    EXPECT_EQ(CombatUtility::GetAllUnitsInRadius<Unit>({0, 0, 0}, 3, CombatUtility::BreakablesLayer).size(), 1u);
}

TEST_F(CombatUtilityTest, ConesKeepUnitsAheadWithinHalfTheirAngle) {
    struct Case {
        const char* name;
        Vector3 position;
        float colliderRadius;
        bool found;
    };
    // A 90 degree cone allows 45 degrees to either side, so 40 passes and 50 fails. The length of
    // 5 is measured against the collider, not the centre: 5.8 - 0.5 = 5.3 is beyond it, 5.3 - 0.5
    // = 4.8 is within. Angles in the code are radians, so 0.8727 is 50 degrees.
    const Case cases[] = {
        {"4 ahead, 1 aside (about 14 degrees)", {1, 0, 4}, 0.5f, true},
        {"straight behind", {0, 0, -2}, 0.5f, false},
        {"ahead, its collider wholly beyond the length", {0, 0, 5.8f}, 0.5f, false},
        {"ahead, its collider reaching into the length", {0, 0, 5.3f}, 0.5f, true},
        {"50 degrees off axis", {std::sin(0.8727f) * 3, 0, std::cos(0.8727f) * 3}, 0.5f, false},
        {"above, 40 degrees up: height counts", {0, std::sin(0.698f) * 3, std::cos(0.698f) * 3}, 0.5f, true},
        {"above, 60 degrees up", {0, std::sin(1.047f) * 3, std::cos(1.047f) * 3}, 0.5f, false},
    };
    for (const Case& c : cases) {
        auto& unit = Spawn(c.name, c.position, c.colliderRadius);
        // The direction has length 2 on purpose: the reach must come from the 5, and the direction
        // need not be normalised.
        auto found = CombatUtility::GetAllUnitsInCone<Unit>({0, 0, 0}, {0, 0, 2}, 5, 90, kLayer);
        EXPECT_EQ(found.size(), c.found ? 1u : 0u) << c.name;
        // The unit has to be gone before the next case, or it would be counted there too.
        engine::Object::Destroy(unit);
        StepFrames(1);
    }
}

TEST_F(CombatUtilityTest, RandomDrawsComeFromTheUnitsInReachWithoutRepeats) {
    Unit* a = UnitOf(Spawn("A", {1, 0, 0}));
    Unit* b = UnitOf(Spawn("B", {-1, 0, 0}));

    std::set<std::vector<Unit*>> orders;
    for (int i = 0; i < 40; ++i) {
        // Three are requested with two in reach, so the result is shorter than asked and is not
        // padded with repeats.
        auto drawn = CombatUtility::GetRandomUnitsInRadius<Unit>({0, 0, 0}, 3, 3, nullptr, kLayer);
        ASSERT_EQ(drawn.size(), 2u);
        ASSERT_NE(drawn[0], drawn[1]);
        orders.insert(drawn);
    }
    // Two units have two possible orders. If both are equally likely, the chance that 40 draws
    // show just one is 2 * 0.5^40, so this does not fail by bad luck in practice.
    EXPECT_EQ(orders.size(), 2u) << "both orders turn up";
    EXPECT_TRUE(CombatUtility::GetRandomUnitsInRadius<Unit>({0, 0, 0}, 3, 0, nullptr, kLayer).empty());
    auto others = CombatUtility::GetRandomUnitsInRadius<Unit>({0, 0, 0}, 3, 3, a, kLayer);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0], b);

    std::set<Unit*> picked;
    for (int i = 0; i < 40; ++i) picked.insert(CombatUtility::GetRandomUnitInRadius<Unit>({0, 0, 0}, 3, nullptr, kLayer));
    EXPECT_EQ(picked, (std::set<Unit*>{a, b}));
    EXPECT_EQ(CombatUtility::GetRandomUnitInRadius<Unit>({0, 0, 0}, 3, a, kLayer), b);
    EXPECT_EQ(CombatUtility::GetRandomUnitInRadius<Unit>({5, 0, 5}, 1, nullptr, kLayer), nullptr);
}

TEST_F(CombatUtilityTest, NoQuerySeesMoreThanSixtyFourColliders) {
    // The 70 units lie between x = 0 and 0.69, all well inside the radius of 5, so distance cannot
    // explain the missing six.
    for (int i = 0; i < 70; ++i) Spawn("Swarm", {0.01f * static_cast<float>(i), 0, 0});
    EXPECT_EQ(CombatUtility::GetAllUnitsInRadius<Unit>({0, 0, 0}, 5, kLayer).size(), 64u);
    // Asking for 100 shows that the limit comes from the query and not from the requested count.
    EXPECT_EQ(CombatUtility::GetRandomUnitsInRadius<Unit>({0, 0, 0}, 5, 100, nullptr, kLayer).size(), 64u);
}

}  // namespace
