/*
 * Flies lobbed shots through a simulated scene and checks their arc, their hits, their tracking
 * and the end of their life. MakeShot builds a trigger sphere with a rigidbody and the projectile
 * under test; one of the three set-up calls then launches it by landing position, by target or by
 * velocity, and stepped frames carry it on. Tests that need something to land on call MakeGround
 * first, and those interested in the flight alone clear the layers the shot reacts to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/rendering/Renderer.h"
#include "game/combat/CombatUtility.h"
#include "game/combat/DamageParabolicProjectile.h"
#include "game/combat/HealingParabolicProjectile.h"
#include "tests/game/combat/ProjectileFixture.h"

namespace gloam::testing {
namespace {

using engine::Vector3;

// A velocity-based lobbed shot that notes what it hit and ends its flight.
class TestLob final : public ParabolicProjectile {
public:
    std::vector<engine::Ref<engine::GameObject>> processed;

protected:
    // The co_return makes this a coroutine, as the Routine return type needs. Switching the object
    // off ends the flight, so a later contact adds no second entry. A hit on the ground arrives as
    // a null reference and is recorded too.
    engine::Routine ProcessHit(engine::Ref<engine::GameObject> directHitObject) override {
        processed.push_back(directHitObject);
        gameObject().SetActive(false);
        co_return;
    }
};

class ParabolicProjectileTest : public ProjectileFixture {
protected:
    static constexpr int kGroundLayer = 0;

    template <class T>
    T& MakeShot(Vector3 position) {
        engine::GameObject& object = Create("Shot");
        object.tag = "Shot";
        object.transform().SetPosition(position);
        object.AddComponent<engine::Rigidbody>();
        auto& collider = object.AddComponent<engine::SphereCollider>();
        collider.SetRadius(0.2f);
        collider.SetIsTrigger(true);
        auto& shot = object.AddComponent<T>();
        shot.collisionParticlesPrefab = sparks;
        // The shift binds tighter than the |, so kPlayerLayer is turned into a bit while
        // CharacterLayer goes into the mask as it stands.
        shot.affectedLayers = 1 << kPlayerLayer | CombatUtility::CharacterLayer;
        shot.additionalCollisionLayers = 1 << kGroundLayer;
        return shot;
    }

    void MakeGround() {
        engine::GameObject& ground = Create("Ground");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height of the
        // landing points.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
    }

    // The frames that make up `seconds`.
    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }
};

TEST_F(ParabolicProjectileTest, TheArcRisesToItsApexAndLandsAfterItsAirTime) {
    struct Case {
        float launchHeight;
        float maxHeight;
        float airTime;
        float distance;
        float verticalSpeed;
        float gravity;
        bool warns;
    };
    // The expected values follow from T = sqrt(2 x rise / g) + sqrt(2 x apex / g), where rise is
    // the apex minus the launch height. So g = 2 x (sqrt(rise) + sqrt(apex))^2 / T^2, and the
    // launch speed is sqrt(2 x g x rise). First row: rise 2 and apex 4 give g = 2 x (1.4142 + 2)^2
    // = 23.3137 and a speed of 9.6569.
    const Case cases[] = {
        {2, 4, 1, 6, 9.6569f, 23.3137f, false},
        {0, 3, 2, 4, 6, 6, false},
        {5, 3, 1, 2, 24.1421f, 58.2843f, true},  // corrected to an apex of 10
        {2, 2, 1, 3, 0, 4, false},               // no rise: it falls from its apex at once
        {0, 0, 1, 3, 0, 0, false},               // no arc at all
        {-1, 1, 1, 3, 4 * (std::sqrt(2.0f) + 2) / 2, 2 * (1 + std::sqrt(2.0f)) * (1 + std::sqrt(2.0f)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "launch " << c.launchHeight << ", max height " << c.maxHeight);
        auto& shot = MakeShot<DamageParabolicProjectile>({0, c.launchHeight, 0});
        // With both masks empty no contact can cut the flight short, so the shot's position at the
        // end of its air time can be measured.
        shot.affectedLayers = 0;
        shot.additionalCollisionLayers = 0;
        // 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, so the landing point is
        // exactly the given distance away, off both axes: 6 becomes (3.6, 0, 4.8).
        const Vector3 landing{c.distance * 0.6f, 0, c.distance * 0.8f};
        shot.SetupUsingPosition(landing, Hit(1), c.airTime, c.maxHeight, 1, 1, 1, nullptr);
        EXPECT_NEAR(shot.CurrentVelocity.y, c.verticalSpeed, 1e-3f);
        EXPECT_NEAR(shot.gravity(), c.gravity, 1e-3f);
        EXPECT_NEAR(Vector3(shot.CurrentVelocity.x, 0, shot.CurrentVelocity.z).magnitude(), c.distance / c.airTime, 1e-4f);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "lower than initial launch point"), c.warns);
        // Cleared so that the warning of the third case is not found again by the cases after it.
        log.Clear();
        StepFrames(Frames(c.airTime));
        const Vector3 end = shot.transform().position();
        EXPECT_NEAR(end.x, landing.x, 1e-3f);
        EXPECT_NEAR(end.z, landing.z, 1e-3f);
        // Frame by frame the integration runs ahead of the exact arc by g·t·dt/2.
        EXPECT_NEAR(end.y, landing.y, c.gravity * c.airTime * kFrame / 2 + 1e-3f);
        engine::Object::Destroy(shot.gameObject());
        StepFrames(1);
    }
}

TEST_F(ParabolicProjectileTest, ANegativeHeightOrNoAirTimeIsRefused) {
    auto& shot = MakeShot<DamageParabolicProjectile>({0, 1, 0});
    // Turns a set-up into its error text, or "accepted" when nothing is thrown. The same shot is
    // used for all four calls, so a refused set-up must leave it fit for a valid one.
    const auto message = [&](float airTime, float maxHeight) -> std::string {
        try {
            shot.SetupUsingPosition({0, 0, 4}, Hit(1), airTime, maxHeight, 1, 1, 1, nullptr);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "accepted";
    };
    EXPECT_EQ(message(1, -0.5f), "Max Height cannot be negative!");
    EXPECT_EQ(message(0, 2), "Max Air Time must be above 0!");
    EXPECT_EQ(message(-1, 2), "Max Air Time must be above 0!");
    EXPECT_EQ(message(1, 2), "accepted");
}

TEST_F(ParabolicProjectileTest, ADamagingShotHitsTheHeroFullyDirectlyAndByTheAreaShareNearby) {
    struct Case {
        const char* name;
        Vector3 launch;
        Vector3 landing;
        float expectedHitPoints;
        bool secondCollider = false;
    };
    // A hero with two colliders is still hit once.
    const Case cases[] = {{"direct", {0, 3, -6}, {0, 0, 0}, 90},
                          {"two units away", {0, 3, 8}, {0, 0, 2}, 95},
                          {"direct, two colliders", {0, 3, -6}, {0, 0, 0}, 90, true},
                          {"two units away, two colliders", {0, 3, 8}, {0, 0, 2}, 95, true}};
    MakeGround();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCharacter& hero = MakeHero({0, 0, 0});
        if (c.secondCollider) {
            // If the damage were applied per collider, this second one would double the loss, to
            // 80 for the direct hit and 90 for the near one.
            auto& head = hero.gameObject().AddComponent<engine::SphereCollider>();
            head.SetCenter({0, 1.8f, 0});
            head.SetRadius(0.3f);
            head.SetIsTrigger(true);
        }
        StepFrames(1);
        auto& shot = MakeShot<DamageParabolicProjectile>(c.launch);
        shot.aoeRadius = 4;
        shot.SetupUsingPosition(c.landing, Hit(10), 1, 4, 1, 1, 1, nullptr);
        // The flight takes 1 s; the rest is slack for the contact and the hit routine.
        StepFrames(Frames(1.2f));
        EXPECT_FALSE(shot.gameObject().activeSelf()) << "its hit ends its flight";
        EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), c.expectedHitPoints);
        EXPECT_EQ(Count("Sparks"), 1);
        engine::Object::Destroy(hero.gameObject());
        // Sparks left over from this case would be counted in the next one.
        for (auto* spark : engine::GameObject::FindGameObjectsWithTag("Sparks")) engine::Object::Destroy(*spark);
        StepFrames(1);
    }
}

TEST_F(ParabolicProjectileTest, AHealingShotHealsTheEnemyItLandsOnAndReportsGroundHitsWithNoObject) {
    MakeGround();
    ShotEnemy& enemy = MakeEnemy("Enemy", {0, 0, 0});
    StepFrames(1);
    enemy.TakeDamage(Hit(50), std::nullopt, 1);
    // The order matters: the direct hit comes first and lifts the enemy from 50 to 70, and the
    // ground hit must then leave it at 70. That is why one expected value serves both passes.
    for (const bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "on the enemy" : "on the ground");
        auto& shot = MakeShot<HealingParabolicProjectile>({0, 3, -6});
        std::vector<Projectile::ObjectsHit> reports;
        shot.onHitDelegate.Add([&reports](const Projectile::ObjectsHit& objects, const std::shared_ptr<Damage>&) {
            reports.push_back(objects);
        });
        shot.SetupUsingPosition(direct ? Vector3(0, 0, 0) : Vector3(0, 0, -3), Hit(20), 1, 4, 1, 1, 1, nullptr);
        StepFrames(Frames(1.2f));
        ASSERT_EQ(reports.size(), 1u);
        // A ground hit is reported as a list with one null entry, not as an empty list.
        ASSERT_EQ(reports[0].size(), 1u);
        EXPECT_EQ(reports[0][0], direct ? &enemy.gameObject() : nullptr);
        EXPECT_FLOAT_EQ(enemy.hitPoints.currentValue(), 70);
    }
}

TEST_F(ParabolicProjectileTest, ATrackingShotFollowsItsTargetUnderAGrowingDecal) {
    engine::GameObject& decalTemplate = Template("Decal");
    decalTemplate.tag = "Decal";
    ShotEnemy& target = MakeEnemy("Target", {0, 0, 0});
    StepFrames(1);
    auto& shot = MakeShot<HealingParabolicProjectile>({0, 1, -6});
    // The shot must not react to its own target, or a contact would end the flight before the
    // decal had been followed to the end.
    shot.affectedLayers = 0;
    shot.targetingDecalPrefab = &decalTemplate;
    shot.aoeRadius = 2;
    shot.startingScale = 0.5f;
    shot.SetupUsingTarget(&target.gameObject(), Hit(1), 1, 3, 1, 1, 1, nullptr);
    const float setUpAt = engine::Time::time();
    engine::GameObject* decal = shot.targetingDecal();
    ASSERT_NE(decal, nullptr);
    EXPECT_FLOAT_EQ(decal->transform().localScale().x, 0) << "it starts from nothing";
    // Renderers do not travel with copies yet, so the copy gets its own.
    auto& renderer = decal->AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<engine::Material>("Decal"));
    renderer.sharedMaterial()->SetColor("_Color", {1, 0, 0, 1});

    for (int frame = 1; frame <= Frames(0.5f); ++frame) {
        // The target moves before each step, so the decal can catch up within the same frame and
        // the positions can be compared exactly.
        target.transform().SetPosition({0.05f * static_cast<float>(frame), 0, 0});
        StepFrames(1);
    }
    EXPECT_TRUE(decal->transform().position() == target.transform().position());
    // Half-way through the air time the scale is half-way from startingScale 0.5 to 1, which is
    // 0.75. The full size is the diameter of the area, 2 x 2 = 4, so 3 is expected. The alpha
    // below follows the same 0.75.
    EXPECT_NEAR(decal->transform().localScale().x, 0.75f * 4, 0.05f);
    EXPECT_NEAR(decal->transform().localScale().y, 0.75f * 4, 0.05f);
    EXPECT_NEAR(renderer.material()->GetColor("_Color").a, 0.75f, 0.02f);

    // Copied before the target is destroyed, since its transform cannot be read afterwards.
    const Vector3 lastSeen = target.transform().position();
    engine::Object::Destroy(target.gameObject());
    StepFrames(Frames(0.5f));
    EXPECT_TRUE(decal->transform().position() == lastSeen) << "the decal stays where its target was last";
    EXPECT_NEAR(shot.transform().position().x, lastSeen.x, 0.02f) << "and the shot comes down there";
    EXPECT_NEAR(shot.transform().position().z, lastSeen.z, 0.02f);
    StepFrames(2);
    // The decal is first switched off and a little later destroyed, so this is the last point at
    // which the raw pointer may be used.
    EXPECT_FALSE(decal->activeSelf());
    StepFrames(Frames(0.1f));
    EXPECT_EQ(Count("Decal"), 0);
    EXPECT_EQ(engine::GameObject::Find("Decal"), nullptr);

    // A Ref turns false once its object is destroyed, which a plain reference could not show.
    const engine::Ref<engine::GameObject> object = &shot.gameObject();
    // Subtracts the time already flown, so the 9.9 s count from the set-up and not from the
    // landing.
    StepSeconds(9.9f - (engine::Time::time() - setUpAt));
    EXPECT_TRUE(object);
    StepSeconds(0.2f);
    EXPECT_FALSE(object) << "destroyed 10 s after its set-up";
}

// Its target may move on after the air time: there is no time left to steer with.
TEST_F(ParabolicProjectileTest, PastItsAirTimeATrackingShotKeepsItsCourse) {
    ShotEnemy& target = MakeEnemy("Target", {0, 0, 0});
    StepFrames(1);
    auto& shot = MakeShot<HealingParabolicProjectile>({0, 1, -6});
    shot.affectedLayers = 0;
    shot.SetupUsingTarget(&target.gameObject(), Hit(1), 0.5f, 3, 1, 1, 1, nullptr);
    // One frame past the air time of 0.5 s, so the steering must already be over when the target
    // jumps away.
    StepFrames(Frames(0.5f) + 1);
    // The vertical speed is left out because gravity goes on changing it.
    const Vector3 course(shot.CurrentVelocity.x, 0, shot.CurrentVelocity.z);
    target.transform().SetPosition({5, 0, 5});
    StepFrames(10);
    EXPECT_TRUE(Vector3(shot.CurrentVelocity.x, 0, shot.CurrentVelocity.z) == course);
}

TEST_F(ParabolicProjectileTest, AVelocityShotHandsEachContactToItsHitAndGivesUpAfterTenSeconds) {
    MakeGround();
    ShotEnemy& enemy = MakeEnemy("Enemy", {0, 0, 3});
    ShotEnemy& ignored = MakeEnemy("Ignored", {-3, 0, 0});
    StepFrames(1);
    struct Case {
        const char* name;
        Vector3 velocity;
        bool condition;
        engine::GameObject* expected;
    };
    // All three shots start at y = 1 and end up on the ground unless something stops them earlier.
    // A condition that answers false discards the contact with the enemy but not the one with the
    // ground, and the ignored object is passed through although it stands in the path.
    const Case cases[] = {{"at the enemy", {0, 0, 6}, true, &enemy.gameObject()},
                          {"refused by its condition, then the ground", {0, 0, 6}, false, nullptr},
                          {"through the untouchable onto the ground", {-6, 0, 0}, true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& shot = MakeShot<TestLob>({0, 1, 0});
        // Copied into a local so that the lambda holds its own value and does not refer to the
        // loop's case.
        const bool condition = c.condition;
        shot.SetupUsingVelocity(c.velocity, Hit(1), 4, 1, 1, 1, [condition](bool) { return condition; }, nullptr,
                                nullptr, nullptr, {&ignored.gameObject()});
        // Checked before any frame is stepped: the set-up itself turns the shot along its
        // velocity.
        EXPECT_TRUE(shot.transform().forward() == c.velocity.normalized());
        StepFrames(Frames(1.5f));
        ASSERT_EQ(shot.processed.size(), 1u);
        EXPECT_EQ(shot.processed[0], c.expected);
        engine::Object::Destroy(shot.gameObject());
        StepFrames(1);
    }

    // Started at rest 50 units up, this shot meets nothing, so the time limit alone ends it. It is
    // switched off without a call to ProcessHit, which is why processed stays empty.
    auto& floating = MakeShot<TestLob>({0, 50, 0});
    floating.SetupUsingVelocity({0, 0, 0}, Hit(1), 0, 1, 1, 1, nullptr, nullptr, nullptr, nullptr, {});
    StepSeconds(9.9f);
    EXPECT_TRUE(floating.gameObject().activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(floating.gameObject().activeSelf());
    EXPECT_TRUE(floating.processed.empty());
}

}  // namespace
}  // namespace gloam::testing
