/*
 * Flies a pooled bullet from launch to deactivation. A Setup call resets the state of the last
 * flight and fixes speed, range and direction; Update then steers, moves and, past the range,
 * slows the bullet until it vanishes. OnTriggerEnter lets ApplyHit deal the damage and uses its
 * result to decide whether the bullet bursts, bounces, pierces or stops. Shrapnel pieces are
 * bullets too, launched later through the same Setup path. Steering, ricochet and knockback share
 * _shootDirection, so a change of course affects all that follows.
 */
#include "game/combat/Bullet.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Character.h"
#include "game/combat/CombatUtility.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/ObjectPooler.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/progression/PlayerState.h"
#include "game/progression/UpgradeExtensions.h"
#include "game/progression/UpgradeRangedShrapnelBullet.h"
#include "game/progression/UpgradeRangedTrackingBullet.h"

namespace gloam {

namespace {

using engine::Quaternion;
using engine::Vector3;

template <class T>
std::shared_ptr<T> OwnedUpgrade() {
    // Without a player state the result is null, which the callers read as the upgrade not being
    // owned.
    PlayerState* state = PlayerState::Instance().Get();
    return state == nullptr ? nullptr : UpgradeExtensions::GetUpgrade<T>(state->activeUpgrades);
}

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

// Takes one from a count; false when none was left.
bool TakeOne(int& count) {
    if (count <= 0) return false;
    --count;
    return true;
}

// What a shrapnel piece needs of the bullet that burst, kept by value: the bullet may fly again from its
// pool before the piece is launched.
struct ShrapnelLaunch {
    engine::Ref<engine::GameObject> prefab;
    Vector3 position;
    Quaternion rotation;
    Vector3 forward;
    float maxAngle = 0.0f;
    float pushbackForceFactor = 1.0f;
    float pushbackTimeFactor = 1.0f;
    std::shared_ptr<Damage> record;
    float attackRange = 0.0f;
    float speedMultiplier = 1.0f;
    // The bullet's own list plus the unit it burst on.
    Projectile::ObjectsHit untouchable;
};

// Runs after the piece's delay. The piece is placed before its setup, because the search for a
// tracking target measures from its position, and activated last, when its state is complete. The
// four empty options stand for tracking, piercing, shrapnel and ricochet.
void LaunchShrapnelPiece(const ShrapnelLaunch& launch) {
    if (!launch.prefab) throw std::invalid_argument("A bullet with shrapnel has no shrapnel template");
    engine::GameObject* piece = ObjectPooler::SharedInstance()->GetPooledObject(*launch.prefab);
    if (piece == nullptr) throw std::runtime_error("Not enough shrapnel objects pooled!");
    auto* bullet = piece->GetComponent<Bullet>();
    if (bullet == nullptr) throw std::invalid_argument(piece->DebugName() + " is a shrapnel piece without a Bullet");
    piece->transform().SetPositionAndRotation(launch.position, launch.rotation);
    // Drawn per piece and turned about the up axis: with a maxAngle of 30, a piece leaves up to 30
    // degrees left or right of the burst bullet's forward.
    const float angle = UtilityFunctions::NextFloat(-launch.maxAngle, launch.maxAngle);
    const Vector3 direction = Quaternion::AngleAxis(angle, Vector3::up()) * launch.forward;
    bullet->SetupUsingDirection(direction, launch.pushbackForceFactor, launch.pushbackTimeFactor, launch.record,
                                launch.attackRange, launch.speedMultiplier, nullptr, nullptr, nullptr, nullptr,
                                launch.untouchable, -1.0f);
    piece->SetActive(true);
}

}  // namespace

void Bullet::Setup(float pushbackForceFactor, float pushbackTimeFactor, std::shared_ptr<Damage> damage,
                   float attackRange, float bulletSpeedMultiplier, std::shared_ptr<Attack::Tracking> tracking,
                   std::shared_ptr<Attack::Piercing> piercing, std::shared_ptr<Attack::Shrapnel> shrapnel,
                   std::shared_ptr<Attack::Ricochet> ricochet, const ObjectsHit& untouchable,
                   float initialSpeedOverride) {
    // Checked before anything is changed, so a refused call leaves the bullet as it was.
    if (!damage) throw std::invalid_argument(DebugName() + ": a bullet needs a damage record");
    _distanceTraveled = 0.0f;
    // Never equal to a unit flight direction, so the first Update turns the bullet to look along
    // its spread course.
    _facing = Vector3::zero();
    _originalAttackRange = attackRange;
    // With a projectileLifetimeDistance of 5 and an attack range of 12, the limit is 17 when
    // relative and 12 otherwise.
    _distanceLimit = projectileLifetimeDistanceIsRelativeToRange ? projectileLifetimeDistance + attackRange
                                                                 : std::max(attackRange, projectileLifetimeDistance);
    _trackingTimer = 0.0f;
    _bulletSpeedMultiplier = bulletSpeedMultiplier;
    PiercedTargets.clear();
    _unitsHit.clear();
    dmg = std::move(damage);
    Tracking = tracking ? std::move(tracking) : Attack::Tracking::Off();
    Piercing = piercing ? std::move(piercing) : Attack::Piercing::Off();
    Shrapnel = shrapnel ? std::move(shrapnel) : Attack::Shrapnel::Off();
    Ricochet = ricochet ? std::move(ricochet) : Attack::Ricochet::Off();
    // The counts are copied so that this bullet spends its own and leaves the option records
    // unchanged.
    PierceTargetsLeft = Piercing->MaxPiercingTargets;
    remainingRicochets = Ricochet->count;
    Untouchable = untouchable;
    PushbackForceFactor = pushbackForceFactor;
    PushbackTimeFactor = pushbackTimeFactor;
    const float baseSpeed = initialSpeedOverride >= 0.0f ? initialSpeedOverride : initialProjectileSpeed;
    // With a base speed of 10, an offset of up to 2 and a multiplier of 1.5, the speed falls
    // between 12 and 18. The cutoff is taken from the speed actually drawn, so a cutoffFactor of
    // 0.1 gives 1.2 to 1.8.
    _projectileSpeed =
        (baseSpeed + engine::Random::Range(-projectileSpeedOffsetMax, projectileSpeedOffsetMax)) * bulletSpeedMultiplier;
    _cutoffSpeed = _projectileSpeed * cutoffFactor;
}

void Bullet::SetupUsingTarget(const engine::Transform& target, float pushbackForceFactor, float pushbackTimeFactor,
                              std::shared_ptr<Damage> damage, float attackRange, float bulletSpeedMultiplier,
                              std::shared_ptr<Attack::Tracking> tracking, std::shared_ptr<Attack::Piercing> piercing,
                              std::shared_ptr<Attack::Shrapnel> shrapnel, std::shared_ptr<Attack::Ricochet> ricochet,
                              const ObjectsHit& untouchable, float initialSpeedOverride) {
    Setup(pushbackForceFactor, pushbackTimeFactor, std::move(damage), attackRange, bulletSpeedMultiplier,
          std::move(tracking), std::move(piercing), std::move(shrapnel), std::move(ricochet), untouchable,
          initialSpeedOverride);
    // Measured from where the bullet is now, so the caller must place it before this call. The aim
    // point lies 1 above the target's position.
    _shootDirection = Spread((target.position() + _verticalOffset - transform().position()).normalized());
    transform().LookAt(target);
}

void Bullet::SetupUsingDirection(Vector3 direction, float pushbackForceFactor, float pushbackTimeFactor,
                                 std::shared_ptr<Damage> damage, float attackRange, float bulletSpeedMultiplier,
                                 std::shared_ptr<Attack::Tracking> tracking, std::shared_ptr<Attack::Piercing> piercing,
                                 std::shared_ptr<Attack::Shrapnel> shrapnel, std::shared_ptr<Attack::Ricochet> ricochet,
                                 const ObjectsHit& untouchable, float initialSpeedOverride) {
    Setup(pushbackForceFactor, pushbackTimeFactor, std::move(damage), attackRange, bulletSpeedMultiplier,
          std::move(tracking), std::move(piercing), std::move(shrapnel), std::move(ricochet), untouchable,
          initialSpeedOverride);
    _shootDirection = Spread(direction.normalized());
    // Must precede the search below, which measures its cone from the transform's forward. The
    // spread is left out here; the first Update turns the bullet along its real course.
    transform().SetRotation(Quaternion::LookRotation(direction));
    SetNewTrackingTarget();
}

// Shifts x and z independently and leaves y alone until the result is brought back to length 1.
// For (0, 0, 1) with offsets 0.2 and -0.2 this gives (-0.2, 0, 1.2), about (-0.16, 0, 0.99) once
// normalized, some 9 degrees off course.
Vector3 Bullet::Spread(Vector3 direction) const {
    const float ox = engine::Random::Range(-projectileOffsetMax, projectileOffsetMax);
    const float oz = engine::Random::Range(-projectileOffsetMax, projectileOffsetMax);
    return Vector3(direction.x - ox, direction.y, direction.z - oz).normalized();
}

// Without the upgrade it returns at once and leaves tracking as Setup set it. Otherwise it goes
// through the three tags and keeps the nearest candidate that passes all the tests.
void Bullet::SetNewTrackingTarget() {
    auto upgrade = OwnedUpgrade<UpgradeRangedTrackingBullet>();
    if (!upgrade) return;
    // The new target gets the full MaxTrackingTime, however long the bullet steered toward the
    // last one.
    _trackingTimer = 0.0f;
    const auto& row = upgrade->CurrentLevel();
    const Vector3 position = transform().position();
    const Vector3 forward = transform().forward();
    engine::Transform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const char* tag : {"Enemy", "Boss", "BreakableObstacles"}) {
        for (engine::GameObject* candidate : engine::GameObject::FindGameObjectsWithTag(tag)) {
            // Keeps the bullet from turning back to a target it has just pierced, or toward one it
            // can't hit.
            if (Contains(PiercedTargets, *candidate) || IsUntouchable(*candidate)) continue;
            if (!IsStillStanding(*candidate)) continue;
            const Vector3 offset = candidate->transform().position() - position;
            const float distance = offset.magnitude();
            if (Vector3::Angle(forward, offset) >= row.maxAngleTowardsNextEnemyIfStackedWithPiercingBullet) continue;
            // Both limits are exclusive, and at equal distance the candidate found first stays.
            if (distance >= row.maxDistanceTowardNextEnemyIfStackedWithPiercingBullet || distance >= nearestDistance) {
                continue;
            }
            nearest = &candidate->transform();
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) {
        Tracking = Attack::Tracking::Off();
        return;
    }
    Tracking->SwitchTrackingTarget(nearest);
}

// An object that is neither an enemy nor breakable counts as not standing, even when it carries
// one of the searched tags.
bool Bullet::IsStillStanding(const engine::GameObject& candidate) {
    if (const Character* enemy = AsEnemy(candidate)) return !enemy->IsDead();
    if (const auto* breakable = candidate.GetComponent<BreakableObject>()) return !breakable->IsBroken();
    return false;
}

// The reach assumes the current speed: at speed 10 and a time of 0.5, an object 6 away is refused.
// The cast then follows the present course with a radius of 0.2 for up to 100, and steering is not
// foreseen. The collider met must sit on `go` itself; one on a child object gives false.
bool Bullet::CheckIfWillHit(const engine::GameObject& go, float time, int mask) const {
    const Vector3 position = transform().position();
    if (_projectileSpeed * time < Vector3::Distance(position, go.transform().position())) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(position, 0.2f, _shootDirection, hit, 100.0f, mask)) return false;
    return hit.collider && &hit.collider->gameObject() == &go;
}

PushbackData Bullet::GetPushbackData() const {
    return PushbackData(_shootDirection.normalized(), PushbackForceFactor, PushbackTimeFactor);
}

// The end of a bullet that ran out of range. One stopped by a contact is deactivated in
// OnTriggerEnter without these particles. In both cases the object survives for its next flight.
void Bullet::ProjectileDie() {
    UtilityFunctions::SpawnParticles(vanishParticlesPrefab.Get(), transform().position(), Quaternion::identity());
    gameObject().SetActive(false);
}

void Bullet::Update() {
    const float deltaTime = engine::Time::deltaTime();
    _trackingTimer += deltaTime;
    // Before the step is computed, so that a turn already counts in this frame's movement.
    Steer();
    const Vector3 step = _shootDirection * (_projectileSpeed * deltaTime);
    engine::Transform& self = transform();
    // Most frames fly straight on: the rotation is rebuilt only when the direction changed.
    if (_shootDirection == _facing) {
        self.SetPosition(self.position() + step);
    } else {
        self.SetPositionAndRotation(self.position() + step, Quaternion::LookRotation(_shootDirection));
        _facing = _shootDirection;
    }
    _distanceTraveled += step.magnitude();
    // Past the limit this runs once per frame, so the loss of speed depends on the number of
    // frames and not on deltaTime.
    if (_distanceTraveled >= _distanceLimit) SlowDown();
}

void Bullet::Steer() {
    if (!Tracking->Enabled || _trackingTimer >= Tracking->MaxTrackingTime) return;
    // A target that is gone leaves the bullet flying straight on.
    engine::Transform* target = Tracking->TrackingTarget.Get();
    if (target == nullptr || !target->gameObject().activeInHierarchy()) return;
    const Vector3 to = (target->position() + _verticalOffset - transform().position()).normalized();
    // The turn about the up axis: both directions as seen from above.
    const float theta = Vector3::SignedAngle(Flat(_shootDirection), Flat(to), Vector3::up());
    // MaxTrackingAngle limits the turn of a single frame. With a limit of 3, a target 40 degrees
    // to the negative side gives -3, and one 2 degrees off gives the full 2. Turning about the up
    // axis keeps the course's climb or fall, so the bullet doesn't steer in height.
    const float turn = std::copysign(std::min(Tracking->MaxTrackingAngle, std::abs(theta)), theta);
    _shootDirection = Quaternion::AngleAxis(turn, Vector3::up()) * _shootDirection;
}

// At a starting speed of 10, a slowdownFactor of 0.5 and a cutoffFactor of 0.1, the speed goes 5,
// 2.5, 1.25, 0.625 and the bullet vanishes in the fourth frame, below its cutoff of 1.
void Bullet::SlowDown() {
    const float before = _projectileSpeed;
    _projectileSpeed -= _projectileSpeed * slowdownFactor;
    // A cutoff above the starting speed is reached by a negative slowdownFactor: with -0.5 and a
    // cutoffFactor of 2, a speed of 10 grows to 15, then 22.5, and passes 20.
    const bool speedsUp = cutoffFactor > 1.0f;
    const bool crossed = speedsUp ? _projectileSpeed >= _cutoffSpeed : _projectileSpeed <= _cutoffSpeed;
    // A slowdown that brings the speed no nearer its cutoff (none, or one of the wrong sign) would keep the
    // bullet alive for ever: it vanishes at once instead.
    const bool stalled = std::abs(_projectileSpeed - _cutoffSpeed) >= std::abs(before - _cutoffSpeed);
    if (crossed || stalled) ProjectileDie();
}

// The order of the steps matters. Shrapnel comes first, so the bullet bursts even when it flies
// on; ricochet comes before piercing, so a successful bounce uses up no pierce.
void Bullet::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& hit = other.gameObject();
    if (IsUntouchable(hit) || hit.CompareTag("IgnoreProjectiles") || hit.GetComponent<Projectile>() != nullptr) return;
    const UnitHit result = ApplyHit(hit);
    if (result.passThrough) return;
    PlayCollisionParticles();
    if (Shrapnel->Enabled && result.unit) BurstShrapnel(hit);
    // The count is taken before the attempt, so a failed chance or a lack of enemies in reach also
    // costs one ricochet. Piercing is then tried for the same contact.
    if (Ricochet->Enabled && result.enemy && TakeOne(remainingRicochets) && TryRichochet(hit)) return;
    if (Piercing->Enabled && result.unit && TakeOne(PierceTargetsLeft)) {
        // Entered before the new search, which skips the targets in this list.
        if (!Contains(PiercedTargets, hit)) PiercedTargets.emplace_back(hit);
        if (Tracking->Enabled) SetNewTrackingTarget();
        return;
    }
    // Reached by walls and other contacts that are no unit, and by units once no bounce or pierce
    // applies.
    gameObject().SetActive(false);
}

// Deals the damage for one contact and reports what was hit. The default result, with all flags
// false, makes the caller treat the object as a plain obstacle; this includes a tagged object
// whose expected component is not found.
Bullet::UnitHit Bullet::ApplyHit(engine::GameObject& target) {
    if (IsEnemyTag(target)) {
        Character* enemy = EnemyInParent(target);
        if (enemy == nullptr) return {};
        // A unit with several colliders is still one target: only its first contact counts.
        if (Contains(_unitsHit, enemy->gameObject())) return {.passThrough = true};
        // A unit that evades is not entered in _unitsHit, so a later contact with it is judged
        // afresh.
        if (enemy->Invulnerable || enemy->DidEvade()) return {.passThrough = true};
        _unitsHit.emplace_back(enemy->gameObject());
        enemy->TakeDamage(dmg, GetPushbackData(), XpGainMultiplier);
        TriggerHitEvent({engine::Ref<engine::GameObject>(target)}, dmg);
        return {.unit = true, .enemy = true};
    }
    if (target.CompareTag("Player")) {
        Character* hero = target.GetComponentInParent<Character>();
        if (hero == nullptr || !IsHero(*hero)) return {};
        if (Contains(_unitsHit, hero->gameObject())) return {.passThrough = true};
        if (hero->DidEvade()) return {.passThrough = true};
        _unitsHit.emplace_back(hero->gameObject());
        hero->TakeDamage(dmg, GetPushbackData(), 0.0f);
        TriggerHitEvent({engine::Ref<engine::GameObject>(target)}, dmg);
        // Not marked as an enemy: a hit on the hero can burst or pierce but never ricochets. The
        // same holds for breakable objects below.
        return {.unit = true};
    }
    if (target.CompareTag("BreakableObstacles")) {
        BreakableObject* breakable = target.GetComponentInParent<BreakableObject>();
        if (breakable == nullptr) return {};
        if (Contains(_unitsHit, breakable->gameObject())) return {.passThrough = true};
        _unitsHit.emplace_back(breakable->gameObject());
        breakable->TakeDamage(dmg);
        return {.unit = true};
    }
    return {};
}

// Chooses by the smallest turn, not by distance: an enemy 10 degrees off course and 8 away is
// preferred to one 40 degrees off and 2 away. On failure the course and the tracking target stay
// unchanged, so the caller can go on to piercing.
bool Bullet::TryRichochet(const engine::GameObject& origin) {
    // A chance of 0.25 succeeds for draws below 0.25, and a chance of 0 never does.
    if (engine::Random::value() >= Ricochet->chance) return false;
    const Vector3 from = origin.transform().position();
    const IEnemy* own = origin.GetComponentInParent<IEnemy>();
    Character* best = nullptr;
    float bestAngle = std::numeric_limits<float>::infinity();
    for (IEnemy* enemy : CombatUtility::GetAllUnitsInRadius<IEnemy>(from, Ricochet->radius, CombatUtility::CharacterLayer)) {
        auto* candidate = dynamic_cast<Character*>(enemy);
        if (candidate == nullptr || enemy == own) continue;
        const Vector3 offset = candidate->transform().position() - from;
        // One standing on the origin gives no direction to fly in.
        if (offset.normalized() == Vector3::zero()) continue;
        const float angle = Vector3::Angle(_shootDirection, offset);
        if (angle >= bestAngle) continue;
        best = candidate;
        bestAngle = angle;
    }
    if (best == nullptr) return false;
    // The course runs from the position of the unit hit to the chosen enemy, not from the bullet's
    // own position.
    _shootDirection = (best->transform().position() - from).normalized();
    // The bounce gets the whole distance limit again; the speed stays as it is.
    _distanceTraveled = 0.0f;
    if (Tracking->Enabled) Tracking->SwitchTrackingTarget(&best->transform());
    return true;
}

void Bullet::BurstShrapnel(engine::GameObject& newSource) {
    // Shrapnel is on only while the hero owns the upgrade that says how many pieces fly and how.
    auto upgrade = OwnedUpgrade<UpgradeRangedShrapnelBullet>();
    if (!upgrade) return;
    const auto& row = upgrade->CurrentLevel();
    ShrapnelLaunch launch;
    launch.prefab = shrapnelPrefab;
    launch.position = transform().position();
    launch.rotation = transform().rotation();
    launch.forward = transform().forward();
    launch.maxAngle = row.maxAngleOfShrapnel;
    launch.pushbackForceFactor = PushbackForceFactor;
    launch.pushbackTimeFactor = PushbackTimeFactor;
    // One record for every piece, already scaled by this victim's resistances.
    launch.record = std::make_shared<Damage>(*dmg);
    // Scales the copy only, so units pierced later still take the bullet's full record. An Amount
    // of 20 with a multiplier of 0.5 gives each piece 10.
    launch.record->Amount *= row.shrapnelDamageMultiplier;
    launch.attackRange = _originalAttackRange;
    launch.speedMultiplier = row.shrapnelSpeedMultiplier * _bulletSpeedMultiplier;
    launch.untouchable = Untouchable;
    // The pieces start where the bullet struck, so without this entry they could hit the same unit
    // at once.
    launch.untouchable.emplace_back(newSource);
    for (int i = 0; i < row.numberOfShrapnel; ++i) {
        // Each piece draws its own delay, which spreads the burst over up to MaxTimeOffset.
        const float delay = UtilityFunctions::NextFloat(0.0f, Shrapnel->MaxTimeOffset);
        UtilityFunctions::DelayedCall([launch] { LaunchShrapnelPiece(launch); }, delay);
    }
}

void Bullet::OnDisable() {
    Projectile::OnDisable();
    // After the base class has done its part; handlers receive the bullet however it came to be
    // deactivated.
    OnBulletDisabled.Invoke(*this);
}

// Lists the tuning values only. The state of a flight is left out, because Setup writes it anew
// for each launch.
void Bullet::Reflect(engine::Fields<Bullet>& fields) {
    fields.Base<Projectile>();
    fields.Field("initialProjectileSpeed", &Bullet::initialProjectileSpeed);
    fields.Field("projectileSpeedOffsetMax", &Bullet::projectileSpeedOffsetMax);
    fields.Field("projectileOffsetMax", &Bullet::projectileOffsetMax);
    fields.Field("slowdownFactor", &Bullet::slowdownFactor);
    fields.Field("cutoffFactor", &Bullet::cutoffFactor);
}

}  // namespace gloam
