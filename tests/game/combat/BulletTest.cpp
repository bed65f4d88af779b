/*
 * Fires pooled bullets through a scene stepped frame by frame and checks range and slowdown, what
 * counts as a hit, and how piercing, ricochet, tracking and shrapnel carry on from a hit. Targets
 * are placed first, then a bullet is taken with Fire, or with Pooled and Launch when one of its
 * fields has to be set before the shot. Frames are stepped until the bullet is inactive. Results
 * are read from hit points, from tagged particle objects and from the bullet's own fields, which
 * stay readable once it is back in its pool. Loops over cases share one scene, so targets and
 * particles that would disturb the next pass are destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/combat/CombatUtility.h"
#include "game/progression/UpgradeRangedShrapnelBullet.h"
#include "game/progression/UpgradeRangedTrackingBullet.h"
#include "tests/game/combat/ProjectileFixture.h"
#include "tests/support/EventRecorder.h"

namespace gloam::testing {
namespace {

using engine::Vector3;

// Adds bullet helpers to the projectile fixture. The recorded hits belong to the fixture object,
// so they start empty for each test but pile up across the passes of a loop until cleared.
class BulletTest : public ProjectileFixture {
protected:
    // Frames until the bullet is back in its pool, at most `limit`.
    int FramesUntilGone(const Bullet& bullet, int limit = 600) {
        // Counts from 1 because the step comes before the check: a bullet that vanishes in the
        // very next frame gives 1. A result of 0 is impossible, and -1 means it was still active
        // after the last frame.
        for (int frame = 1; frame <= limit; ++frame) {
            StepFrames(1);
            if (!bullet.gameObject().activeSelf()) return frame;
        }
        return -1;
    }

    // Records every hit event of a bullet: the objects hit and the record.
    void Listen(Bullet& bullet) {
        // The handler writes into the fixture through `this`. It is lost when the bullet returns
        // to its pool, so a bullet has to be listened to again after each launch.
        bullet.onHitDelegate.Add([this](const Projectile::ObjectsHit& objects, const std::shared_ptr<Damage>& record) {
            hits.push_back({objects, record});
        });
    }

    // Makes an upgrade asset with the given levels and puts it among the player's active upgrades,
    // where it stays for the rest of the test. Call it before the shot that should profit from it.
    template <class Upgrade>
    std::shared_ptr<Upgrade> Own(std::vector<typename Upgrade::Level> levels) {
        auto upgrade = engine::DataAsset::Create<Upgrade>();
        upgrade->levels = std::move(levels);
        playerState->activeUpgrades.push_back(upgrade);
        return upgrade;
    }

    // Keeps its own list of the objects but shares the damage record, so a comparison with the
    // bullet's record tests for the same object and not merely for equal numbers.
    struct HitEvent {
        Projectile::ObjectsHit objects;
        std::shared_ptr<Damage> record;
    };
    std::vector<HitEvent> hits;
};

TEST_F(BulletTest, FullSpeedUntilTheLimitThenHalvingUntilItVanishesInTheFourthFrame) {
    struct Case {
        bool relative;
        float range;
        float expectedLimit;
    };
    // A relative limit is the range plus 5, so 10 gives 15. Otherwise the range itself counts, but
    // not below 5: 10 stays 10 and 3 becomes 5.
    const Case cases[] = {{true, 10, 15}, {false, 10, 10}, {false, 3, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "relative " << c.relative << ", range " << c.range);
        Bullet& bullet = Pooled();
        // Set before Launch, because the limit checked right after it depends on this flag.
        bullet.projectileLifetimeDistanceIsRelativeToRange = c.relative;
        Launch(bullet, Hit(1), Shot().From(Vector3(0, 1, -9)).Range(c.range));
        EXPECT_FLOAT_EQ(bullet.distanceLimit(), c.expectedLimit);
        const float step = 10.0f * kFrame;
        // The exact comparison works because the speed does not change at all before the limit.
        // The loop therefore stops in the first frame that slows the bullet.
        ASSERT_TRUE(StepUntil([&] { return bullet.projectileSpeed() != 10.0f; }));
        // The shot starts at z = -9, so adding 9 turns the position into the distance flown.
        const float travelled = bullet.transform().position().z + 9;
        EXPECT_GE(travelled, c.expectedLimit - 1e-3f);
        // Movement comes in whole frames, so the limit may be overshot, but by less than one
        // full-speed step of about 0.17 units.
        EXPECT_LT(travelled, c.expectedLimit + step);
        EXPECT_FLOAT_EQ(bullet.projectileSpeed(), 5.0f) << "the frame that reaches the limit halves the speed";
        EXPECT_EQ(FramesUntilGone(bullet), 3) << "speeds 2.5, 1.25, then 0.625 is below the cutoff of 1";
    }
    // Vanish particles are not removed between the passes, so one from each of the three cases is
    // still there.
    EXPECT_EQ(Count("Puff"), 3) << "each vanished with its particles";
    EXPECT_EQ(Count("Sparks"), 0);
}

TEST_F(BulletTest, DefaultSpeedsSpreadBetweenEightAndTwelve) {
    // Set on the template, since Fire takes and launches a bullet in one call and leaves no moment
    // to set it on the bullet. A default speed of 10 with an offset of up to 2 gives 8 to 12.
    bulletTemplate->GetComponent<Bullet>()->projectileSpeedOffsetMax = 2.0f;
    // The two start at the opposite ends of the permitted span, so the first speed within it
    // replaces both.
    float lowest = 12;
    float highest = 8;
    for (int i = 0; i < 20; ++i) {
        Bullet& bullet = Fire(Hit(1), Shot().From(Vector3(static_cast<float>(i) - 10, 1, -9)));
        EXPECT_GE(bullet.projectileSpeed(), 8.0f);
        EXPECT_LE(bullet.projectileSpeed(), 12.0f);
        lowest = std::min(lowest, bullet.projectileSpeed());
        highest = std::max(highest, bullet.projectileSpeed());
    }
    // Shows that the speeds really vary. Only a quarter of the possible width of 4 is asked for,
    // which leaves room for draws that lie close together.
    EXPECT_GT(highest - lowest, 1.0f);
}

// A slowdown that cannot bring the speed to its cutoff would leave the bullet flying for ever.
TEST_F(BulletTest, EverySlowdownEndsTheBulletSoonAfterItsLimit) {
    struct Case {
        float slowdown;
        float cutoff;
        int framesFromTheLimit;
    };
    // With a factor of 0.5 and a cutoff of 0.1 the speed runs 5, 2.5, 1.25, 0.625 and drops below
    // 1 in the fourth frame. Factors of 1 and 0 must end the bullet at once: the first would never
    // slow it, the second stops it dead.
    const Case cases[] = {{0.5f, 0.1f, 4},  {1.0f, 0.1f, 1},   {0.0f, 0.1f, 1},
                          {-0.5f, 0.1f, 1}, {0.5f, 2.0f, 1},   {-0.5f, 2.0f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slowdown " << c.slowdown << ", cutoff " << c.cutoff);
        Bullet& bullet = Pooled();
        // Both factors are written on every pass, so a bullet that comes back from the pool brings
        // nothing along from the case before.
        bullet.slowdownFactor = c.slowdown;
        bullet.cutoffFactor = c.cutoff;
        Launch(bullet, Hit(1), Shot().From(Vector3(0, 1, -9)).Range(1.05f));
        // The limit of 6.05 is reached in the 37th frame, the first that slows down.
        StepFrames(36);
        ASSERT_TRUE(bullet.gameObject().activeSelf());
        // Counting resumes with the 37th frame, so 1 means the bullet goes in the same frame that
        // reaches the limit.
        EXPECT_EQ(FramesUntilGone(bullet, 20), c.framesFromTheLimit);
    }
}

// Sends one bullet at each kind of target. Characters take the damage and raise a hit event, a
// breakable takes damage without an event, and a wall only stops the bullet.
TEST_F(BulletTest, WhatABulletHitsDecidesTheDamageAndTheHitEvent) {
    struct Case {
        const char* target;
        float damageTaken;
        int hitEvents;
    };
    const Case cases[] = {{"Enemy", 10, 1}, {"Boss", 10, 1}, {"Player", 10, 1}, {"Breakable", 10, 0}, {"Wall", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const std::string target = c.target;
        // Hides the type of the target, so that a single assertion after the shot can read the hit
        // points of an enemy, a hero or a crate.
        std::function<float()> hitPoints;
        if (target == "Enemy" || target == "Boss") {
            ShotEnemy& enemy = MakeEnemy(target, {0, 0, 3}, 100, target);
            // Capturing the reference binds to the enemy itself and not to the local name, so the
            // function still works after this block ends, until the enemy is destroyed at the end
            // of the pass.
            hitPoints = [&enemy] { return enemy.hitPoints.currentValue(); };
        } else if (target == "Player") {
            PlayerCharacter& hero = MakeHero({0, 0, 3});
            hitPoints = [&hero] { return hero.hitPoints.currentValue(); };
        } else if (target == "Breakable") {
            BreakableObject& breakable = MakeBreakable("Crate", {0, 0, 3}, 100);
            hitPoints = [&breakable] { return breakable.hitPoints.currentValue(); };
        } else {
            MakeWall({0, 1, 3});
            // A wall has no hit points. The constant lets the shared check compare 100 with 100 -
            // 0.
            hitPoints = [] { return 100.0f; };
        }
        // Gives the new target its first frame, in which characters set themselves up, before
        // anything hits it.
        StepFrames(1);
        hits.clear();
        int disabled = 0;
        Bullet& bullet = Fire(Hit(10, AttackType::Ranged));
        Listen(bullet);
        // Held in a named object because the same handler has to be handed to Remove later.
        const Handler<Bullet&> onDisabled([&disabled](Bullet&) { ++disabled; });
        bullet.OnBulletDisabled.Add(onDisabled);
        // Sparks of earlier passes are left in the scene, so the number before the shot is
        // subtracted afterwards.
        const int sparksBefore = Count("Sparks");
        // The helper returns -1 for a bullet that is still flying, so a positive result proves
        // that it ended within 30 frames, about 5 units of flight.
        EXPECT_GT(FramesUntilGone(bullet, 30), 0);
        EXPECT_FLOAT_EQ(hitPoints(), 100 - c.damageTaken);
        ASSERT_EQ(static_cast<int>(hits.size()), c.hitEvents);
        if (c.hitEvents == 1) {
            EXPECT_EQ(hits[0].objects.size(), 1u);
            EXPECT_EQ(hits[0].objects[0]->name, target == "Player" ? "Hero" : target);
            EXPECT_EQ(hits[0].record, bullet.dmg) << "the shooter's record itself";
        }
        EXPECT_EQ(Count("Sparks") - sparksBefore, 1) << "collision particles, never the vanish ones";
        EXPECT_EQ(Count("Puff"), 0);
        EXPECT_EQ(disabled, 1);
        // Removed by hand because the handler refers to `disabled`, which ends with this pass,
        // while the pooled bullet may be launched again.
        bullet.OnBulletDisabled.Remove(onDisabled);
        EXPECT_TRUE(bullet.onHitDelegate.empty()) << "subscribers go when the bullet goes back to its pool";
        for (const char* tag : {"Enemy", "Boss", "Player", "BreakableObstacles"}) {
            for (auto* object : engine::GameObject::FindGameObjectsWithTag(tag)) engine::Object::Destroy(*object);
        }
        // Works as an `if` with its own variable: the step expression sets the pointer to null, so
        // the body runs once at most.
        for (auto* wall = engine::GameObject::Find("Wall"); wall != nullptr; wall = nullptr) engine::Object::Destroy(*wall);
        // Lets the destroyed objects leave the scene before the next target is placed on the same
        // spot.
        StepFrames(1);
    }
}

TEST_F(BulletTest, HitsKnockTheVictimBackAlongTheFlight) {
    ShotEnemy& enemy = MakeEnemy("Enemy", {0, 0, 3});
    enemy.GetComponent<Pushback>()->pushbackForce = 0.5f;
    StepFrames(1);
    // The start lies 2.5 units short of the enemy in both x and z, so the diagonal flight passes
    // right over its position at height 1.
    Bullet& bullet = Fire(Hit(10), Shot().Along(Vector3(1, 0, 1)).From(Vector3(-2.5f, 1, 0.5f)));
    EXPECT_TRUE(bullet.GetPushbackData().direction == Vector3(1, 0, 1).normalized());
    FramesUntilGone(bullet, 60);
    // The push moves the enemy over several frames, so a few more are stepped before the distance
    // is measured.
    StepFrames(6);
    const Vector3 moved = enemy.transform().position() - Vector3(0, 0, 3);
    EXPECT_NEAR(moved.magnitude(), 1.25f, 0.05f);
    // Equal shares in x and z, about 0.88 each for a length of 1.25, show that the push follows
    // the flight and not a world axis.
    EXPECT_NEAR(moved.x, moved.z, 0.05f);
}

// Contacts that leave the bullet flying on, as if nothing were there: it then hits the enemy behind.
TEST_F(BulletTest, IgnoredEvadingAndInvulnerableTargetsAreFlownThrough) {
    // Each entry changes either the front enemy or the shot. An evasion chance of 1 takes luck out
    // of the case, and the bullet component added to an enemy is disabled so that it marks the
    // object without flying it.
    const std::vector<std::pair<const char*, std::function<void(ShotEnemy&, Shot&)>>> cases = {
        {"IgnoreProjectiles", [](ShotEnemy& f, Shot&) { f.gameObject().tag = "IgnoreProjectiles"; }},
        {"Untouchable", [](ShotEnemy& f, Shot& shot) { shot.Ignoring(f.gameObject()); }},
        {"Invulnerable", [](ShotEnemy& f, Shot&) { f.Invulnerable = true; }},
        {"Evading", [](ShotEnemy& f, Shot&) { f.evasionChance = ConstantCharacterStat("EvasionChance", 1); }},
        {"AnotherProjectile", [](ShotEnemy& f, Shot&) { f.gameObject().AddComponent<Bullet>().SetEnabled(false); }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        ShotEnemy& front = MakeEnemy("Front", {0, 0, 3});
        ShotEnemy& behind = MakeEnemy("Behind", {0, 0, 6});
        Shot shot;
        // Has to run before Fire, because some entries change the shot itself.
        prepare(front, shot);
        StepFrames(1);
        Bullet& bullet = Fire(Hit(10), shot);
        FramesUntilGone(bullet, 60);
        EXPECT_FLOAT_EQ(front.hitPoints.currentValue(), 100);
        EXPECT_FLOAT_EQ(behind.hitPoints.currentValue(), 90);
        EXPECT_EQ(Count("Sparks"), 1) << "only the hit behind";
        engine::Object::Destroy(front.gameObject());
        engine::Object::Destroy(behind.gameObject());
        // The check above expects exactly one spark in the whole scene, so none may be left over
        // for the next pass.
        for (auto* spark : engine::GameObject::FindGameObjectsWithTag("Sparks")) engine::Object::Destroy(*spark);
        StepFrames(1);
    }
}

TEST_F(BulletTest, APiercingBulletCarriesTheRecordScaledByTheFirstVictim) {
    ShotEnemy& first = MakeEnemy("First", {0, 0, 3});
    // Half of the 10 is resisted, so the first enemy loses 5. The second has no resistance and
    // still loses only 5, because the bullet carries the reduced amount onwards.
    first.damageResistanceTable = Resistance(AttackType::Ranged, 50);
    ShotEnemy& second = MakeEnemy("Second", {0, 0, 6});
    ShotEnemy& third = MakeEnemy("Third", {0, 0, 9});
    StepFrames(1);
    Bullet& bullet = Fire(Hit(10, AttackType::Ranged), Shot().Piercing(Attack::Piercing::On(1)));
    FramesUntilGone(bullet, 90);
    EXPECT_FLOAT_EQ(first.hitPoints.currentValue(), 95);
    EXPECT_FLOAT_EQ(second.hitPoints.currentValue(), 95);
    EXPECT_FLOAT_EQ(third.hitPoints.currentValue(), 100) << "one pierce: the second hit ends it";
    // Only the victim that was flown through is listed. The second hit ends the bullet and adds
    // nothing.
    ASSERT_EQ(bullet.PiercedTargets.size(), 1u);
    EXPECT_EQ(bullet.PiercedTargets[0], &first.gameObject());
}

// A unit is one target whatever its colliders: a second collider on its object or on a child of it takes
// neither a second hit nor a second pierce, so the pierce carries on to the next enemy in line.
TEST_F(BulletTest, AUnitWithTwoCollidersIsHitOncePerBullet) {
    // Each function returns the object that is to carry the second collider: the unit itself or a
    // new child of it.
    const std::vector<std::pair<const char*, std::function<engine::GameObject&(engine::GameObject&)>>> holders = {
        {"on its object", [](engine::GameObject& unit) -> engine::GameObject& { return unit; }},
        {"on a child", [](engine::GameObject& unit) -> engine::GameObject& {
             // The child takes over the unit's tag and layer, so a contact with it looks the same
             // as a contact with the unit.
             engine::GameObject& child = engine::GameObject::Create("Back", unit.transform());
             child.tag = unit.tag;
             child.SetLayer(unit.layer());
             return child;
         }},
    };
    for (const auto& [name, holder] : holders) {
        SCOPED_TRACE(name);
        ShotEnemy& first = MakeEnemy("First", {0, 0, 3});
        auto& back = holder(first.gameObject()).AddComponent<engine::SphereCollider>();
        // The centre is at the bullet's flight height of 1 and 0.8 further along the flight, so
        // the bullet meets this collider after it has already hit the unit.
        back.SetCenter({0, 1, 0.8f});
        back.SetIsTrigger(true);
        BreakableObject& crate = MakeBreakable("Crate", {0, 0, 6}, 100);
        auto& lid = holder(crate.gameObject()).AddComponent<engine::SphereCollider>();
        lid.SetCenter({0, 1, 0.8f});
        lid.SetIsTrigger(true);
        ShotEnemy& second = MakeEnemy("Second", {0, 0, 9});
        ShotEnemy& third = MakeEnemy("Third", {0, 0, 12});
        StepFrames(1);
        // Two pierces carry the bullet through First and the crate, and it ends at Second. If the
        // extra collider on First cost a pierce, the crate would end the flight and Second would
        // keep its 100. The range of 20 keeps the limit well beyond the last enemy at z = 12.
        Bullet& bullet = Fire(Hit(10), Shot().Range(20).Piercing(Attack::Piercing::On(2)));
        Listen(bullet);
        FramesUntilGone(bullet, 120);
        EXPECT_FLOAT_EQ(first.hitPoints.currentValue(), 90);
        EXPECT_FLOAT_EQ(crate.hitPoints.currentValue(), 90);
        EXPECT_FLOAT_EQ(second.hitPoints.currentValue(), 90) << "the second pierce ends here";
        EXPECT_FLOAT_EQ(third.hitPoints.currentValue(), 100);
        EXPECT_EQ(hits.size(), 2u) << "one hit event per enemy";
        // One spark each for First, the crate and Second. The crate makes sparks although it
        // raises no hit event.
        EXPECT_EQ(Count("Sparks"), 3);
        hits.clear();
        for (auto* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) engine::Object::Destroy(*enemy);
        engine::Object::Destroy(crate.gameObject());
        for (auto* spark : engine::GameObject::FindGameObjectsWithTag("Sparks")) engine::Object::Destroy(*spark);
        StepFrames(1);
    }
}

TEST_F(BulletTest, ARicochetTurnsTowardTheNearbyEnemyMostInLineWithTheFlight) {
    for (float chance : {1.0f, 0.0f}) {
        SCOPED_TRACE(::testing::Message() << "chance " << chance);
        ShotEnemy& first = MakeEnemy("First", {0, 0, 3});
        // Seen from First, this enemy is about 34 degrees off the flight and 3.6 units away. Aside
        // is nearer at about 3.2 units but 72 degrees off, so choosing by distance would pick the
        // wrong one.
        ShotEnemy& inLine = MakeEnemy("InLine", {2, 0, 6});
        ShotEnemy& aside = MakeEnemy("Aside", {-3, 0, 4});
        StepFrames(1);
        Bullet& bullet = Fire(Hit(10), Shot().From(Vector3(0, 1, -2)).Ricochet(Attack::Ricochet::On(chance, 1, 10)));
        FramesUntilGone(bullet, 120);
        EXPECT_FLOAT_EQ(first.hitPoints.currentValue(), 90);
        // With a chance of 0 the bullet ends at First, and nobody else is hurt.
        EXPECT_FLOAT_EQ(inLine.hitPoints.currentValue(), chance == 1.0f ? 90 : 100);
        EXPECT_FLOAT_EQ(aside.hitPoints.currentValue(), 100);
        EXPECT_EQ(bullet.remainingRicochets, 0);
        for (auto* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) engine::Object::Destroy(*enemy);
        StepFrames(1);
    }
}

TEST_F(BulletTest, TrackingTurnsAtMostItsAngleEachFrameWhileItsTimeLastsAndItsTargetExists) {
    struct Case {
        float trackingTime;
        bool destroyTarget;
        float turnAfterThirdFrame;
    };
    // The columns differ in what stops the turning. The first row never stops it, the second runs
    // out of time after about three frames of 1/60 s, and the third loses its target.
    const Case cases[] = {{10, false, 3}, {0.05f, false, 0}, {10, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "time " << c.trackingTime << ", target destroyed " << c.destroyTarget);
        ShotEnemy& target = MakeEnemy("Target", {4, 0, 4});
        StepFrames(1);
        Bullet& bullet = Fire(Hit(10), Shot().Tracking(Attack::Tracking::On(3, c.trackingTime, &target.transform())));
        std::vector<float> turns;
        Vector3 before = bullet.shootDirection();
        for (int frame = 0; frame < 90 && bullet.gameObject().activeSelf(); ++frame) {
            // Three turns have been recorded by now, so every later entry belongs to a bullet
            // without a target.
            if (frame == 3 && c.destroyTarget) engine::Object::Destroy(target.gameObject());
            StepFrames(1);
            turns.push_back(Vector3::Angle(before, bullet.shootDirection()));
            before = bullet.shootDirection();
        }
        // Stops here on a short flight, because turns[5] below would otherwise read past the end.
        ASSERT_GT(turns.size(), 10u);
        EXPECT_NEAR(turns[0], 3, 1e-3f) << "the target lies 45 degrees off";
        // The sixth turn. At 3 degrees a frame only 15 of the 45 degrees are used up before it, so
        // a bullet that still tracks makes a full turn here.
        EXPECT_NEAR(turns[5], c.turnAfterThirdFrame, 1e-3f);
        for (float turn : turns) EXPECT_LE(turn, 3 + 1e-3f);
        // The order matters: hit points are read only if the target was not destroyed during the
        // flight.
        const bool hit = !c.destroyTarget && target.hitPoints.currentValue() < 100;
        EXPECT_EQ(hit, c.trackingTime == 10 && !c.destroyTarget);
        if (!c.destroyTarget) engine::Object::Destroy(target.gameObject());
        StepFrames(1);
    }
}

// All the other candidates fail for one reason each: dead, broken, ignored by the shot, too far or
// too wide. Three of them stand nearer to First than Next does, so picking merely the nearest
// would fail.
TEST_F(BulletTest, WithTheTrackingUpgradeAPiercedBulletPicksTheNearestStandingTargetInItsCone) {
    Own<UpgradeRangedTrackingBullet>({{5, 60, 6, 0}});
    ShotEnemy& first = MakeEnemy("First", {0, 0, 3});
    ShotEnemy& next = MakeEnemy("Next", {1.5f, 0, 6.5f});
    MakeEnemy("Nearer but dead", {-1, 0, 5}).hitPoints = PointsWithUIStat("HitPoints", 0);
    MakeBreakable("Broken", {0.5f, 0, 4.5f}, 10);
    MakeEnemy("Too far", {0, 0, 9});
    MakeEnemy("Too wide", {4, 0, 3.5f});
    ShotEnemy& untouchable = MakeEnemy("Untouchable", {-0.5f, 0, 5});
    StepFrames(1);
    // Broken only after its first frame, so it has been set up as an intact crate before.
    engine::GameObject::Find("Broken")->GetComponent<BreakableObject>()->Break();
    Bullet& bullet = Fire(Hit(10), Shot()
                                       .Tracking(Attack::Tracking::On(10, 10, &first.transform()))
                                       .Piercing(Attack::Piercing::On(1))
                                       .Ignoring(untouchable.gameObject()));
    // Stops in the frame of the first hit, while the bullet is still on its way and its newly
    // chosen target can be read.
    ASSERT_TRUE(StepUntil([&] { return first.hitPoints.currentValue() != 100; }));
    EXPECT_EQ(bullet.Tracking->TrackingTarget, &next.transform());
    FramesUntilGone(bullet, 90);
    EXPECT_FLOAT_EQ(next.hitPoints.currentValue(), 90);
}

TEST_F(BulletTest, WithoutATargetInReachTrackingStops) {
    Own<UpgradeRangedTrackingBullet>({{5, 60, 8, 0}});
    ShotEnemy& first = MakeEnemy("First", {0, 0, 3});
    StepFrames(1);
    // Kept in a variable so that the shooter's record can be compared after the bullet has dropped
    // its own tracking.
    auto tracking = Attack::Tracking::On(10, 10, &first.transform());
    Bullet& bullet = Fire(Hit(10), Shot().Tracking(tracking).Piercing(Attack::Piercing::On(1)));
    ASSERT_TRUE(StepUntil([&] { return first.hitPoints.currentValue() != 100; }));
    EXPECT_EQ(bullet.Tracking, Attack::Tracking::Off());
    EXPECT_EQ(tracking->TrackingTarget, &first.transform()) << "the shooter's record is left as it was";
}

TEST_F(BulletTest, ShrapnelPiecesFanOutLateWithOneRecordScaledByTheVictim) {
    // The level asks for 3 pieces within 30 degrees, with half the damage and 1.5 times the speed.
    Own<UpgradeRangedShrapnelBullet>({{3, 30, 0.5f, 1.5f}});
    ShotEnemy& victim = MakeEnemy("Victim", {0, 0, 3});
    victim.damageResistanceTable = Resistance(AttackType::Ranged, 50);
    StepFrames(1);
    Bullet& bullet = Fire(Hit(10, AttackType::Ranged), Shot().Shrapnel(Attack::Shrapnel::On(0.1f)));
    ASSERT_TRUE(StepUntil([&] { return !bullet.gameObject().activeSelf(); }));
    EXPECT_EQ(Count("Bullet"), 0) << "pieces wait for their delays";
    // Seven frames last about 0.117 s, just longer than the 0.1 s given to the shot, so the last
    // piece is out as well.
    StepFrames(7);
    std::vector<Bullet*> pieces;
    for (auto* object : engine::GameObject::FindGameObjectsWithTag("Bullet")) pieces.push_back(object->GetComponent<Bullet>());
    ASSERT_EQ(pieces.size(), 3u);
    for (Bullet* piece : pieces) {
        EXPECT_EQ(piece->dmg, pieces[0]->dmg) << "one record for all pieces";
        // The victim's resistance halves 10 to 5, and the level's factor halves that to 2.5.
        EXPECT_FLOAT_EQ(piece->dmg->Amount, 2.5f);
        EXPECT_FLOAT_EQ(piece->projectileSpeed(), 15.0f);
        EXPECT_LE(Vector3::Angle(Vector3::forward(), piece->shootDirection()), 30.0f + 1e-3f);
        EXPECT_FALSE(piece->Shrapnel->Enabled) << "pieces burst no further";
        // The pieces start where the victim stands, so each one has to ignore it or it would hit
        // it at once.
        ASSERT_EQ(piece->Untouchable.size(), 1u);
        EXPECT_EQ(piece->Untouchable[0], &victim.gameObject());
    }
    EXPECT_FLOAT_EQ(victim.hitPoints.currentValue(), 95) << "the pieces pass through the victim";
}

TEST_F(BulletTest, ShrapnelNeedsTheUpgradeAndFailsLoudlyOnAnEmptyPool) {
    engine::GameObject& piece = MakeBulletTemplate("Piece");
    // A tag of its own lets the pieces be counted apart from the bullets that release them.
    piece.tag = "Piece";
    ObjectPoolItem onlyOne(&piece);
    // One piece and no growth: a burst of three can be served once and must fail twice.
    onlyOne.amountToPool = 1;
    onlyOne.shouldExpand = false;
    pooler->itemsToPool.push_back(onlyOne);
    ShotEnemy& victim = MakeEnemy("Victim", {0, 0, 3});
    StepFrames(1);
    // The shot asks for shrapnel here, but the player does not own the upgrade yet, so no piece
    // may appear.
    Bullet& withoutUpgrade = Pooled();
    withoutUpgrade.shrapnelPrefab = &piece;
    FramesUntilGone(Launch(withoutUpgrade, Hit(10), Shot().Shrapnel(Attack::Shrapnel::On(0))), 60);
    StepFrames(2);
    EXPECT_EQ(Count("Piece"), 0);

    Own<UpgradeRangedShrapnelBullet>({{3, 30, 0.5f, 1}});
    Bullet& bullet = Pooled();
    bullet.shrapnelPrefab = &piece;
    FramesUntilGone(Launch(bullet, Hit(10), Shot().Shrapnel(Attack::Shrapnel::On(0))), 60);
    StepFrames(2);
    EXPECT_EQ(Count("Piece"), 1);
    // One error for each of the two pieces that the pool could not supply.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not enough shrapnel objects pooled!"));
    log.Clear();
    // Two direct hits of 10. The single piece adds no damage to the victim.
    EXPECT_FLOAT_EQ(victim.hitPoints.currentValue(), 80);
}

// No frame passes between these checks, so the bullet is still at its start and every answer is a
// prediction.
TEST_F(BulletTest, WillHitOnlyWhatItReachesInTimeWithNothingBetween) {
    ShotEnemy& enemy = MakeEnemy("Enemy", {0, 0, 5});
    StepFrames(1);
    Bullet& bullet = Fire(Hit(10), Shot().From(Vector3(0, 1, 0)));
    // The extra bit lets the wall count as an obstacle. Used alone, further down, it leaves the
    // enemy out.
    const int mask = CombatUtility::CharacterLayer | 1;
    EXPECT_FALSE(bullet.CheckIfWillHit(enemy.gameObject(), 0.4f, mask)) << "4 units in the time, 5 to go";
    // At a speed of 10 the bullet covers 10 units in a second, twice the distance to the enemy.
    EXPECT_TRUE(bullet.CheckIfWillHit(enemy.gameObject(), 1.0f, mask));
    EXPECT_FALSE(bullet.CheckIfWillHit(enemy.gameObject(), 1.0f, 1)) << "not on the mask";
    MakeWall({0, 1, 2.5f});
    EXPECT_FALSE(bullet.CheckIfWillHit(enemy.gameObject(), 1.0f, mask));
    const PushbackData push = bullet.GetPushbackData();
    EXPECT_TRUE(push.direction == Vector3::forward());
    EXPECT_FLOAT_EQ(push.forceFactor, 1);
    EXPECT_FLOAT_EQ(push.timeFactor, 1);
}

}  // namespace
}  // namespace gloam::testing
