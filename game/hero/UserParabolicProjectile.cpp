/*
 * Flies a lobbed projectile and resolves its impact. Update steers it toward a tracked target, a
 * trigger contact with a unit not yet pierced goes to the base class, and ProcessHit deals the
 * blast, releases shrapnel and reports the total. It then either flies on through the object it
 * hit or deactivates itself. Shrapnel pieces are launched later by delayed calls that carry their
 * own copy of the launch data, so they do not depend on this projectile's state.
 */
#include "game/hero/UserParabolicProjectile.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Waits.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Character.h"
#include "game/combat/DotDebuff.h"
#include "game/foundation/ObjectPooler.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/UserAttack.h"
#include "game/progression/PlayerState.h"
#include "game/progression/UpgradeExtensions.h"
#include "game/progression/UpgradeRangedShrapnelBullet.h"

namespace gloam {
namespace {

// The shrapnel pieces' own small arc.
constexpr float kShrapnelHeight = 1.0f;
constexpr float kShrapnelAirTime = 0.5f;
constexpr float kShrapnelRange = 3.0f;

// What a shrapnel piece needs of the burst, kept by value: the projectile may fly again from its pool
// before the piece is launched.
struct ShrapnelLaunch {
    engine::Ref<engine::GameObject> prefab;
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 forward;
    float angle = 0.0f;
    std::shared_ptr<Damage> record;
    float pushbackForceFactor = 1.0f;
    float pushbackTimeFactor = 1.0f;
    float xpGainMultiplier = 1.0f;
    // What the piece must not hit, including the object the burst started on.
    Projectile::ObjectsHit untouchable;
};

// Runs from a delayed call, so it reads nothing but its argument and looks the pooler up afresh.
// The piece is placed and set up before it is activated.
void LaunchShrapnelPiece(const ShrapnelLaunch& launch) {
    ObjectPooler* pooler = ObjectPooler::SharedInstance().Get();
    engine::GameObject* piece = pooler != nullptr && launch.prefab ? pooler->GetPooledObject(*launch.prefab) : nullptr;
    if (piece == nullptr) throw std::runtime_error("Not enough shrapnel objects pooled!");
    auto* projectile = piece->GetComponent<ParabolicProjectile>();
    if (projectile == nullptr) throw std::invalid_argument(piece->DebugName() + " is a shrapnel piece without a lobbed projectile");
    piece->transform().SetPositionAndRotation(launch.position, launch.rotation);
    // Filled in by CalculateParabole and then given to the piece with the velocity; the two belong
    // to the same arc.
    float gravity = 0.0f;
    // No focus is passed, so the piece's direction comes from the burst's forward vector and its
    // own angle.
    const engine::Vector3 velocity = UserAttack::CalculateParabole(launch.position, launch.forward, launch.position,
                                                                   kShrapnelHeight, kShrapnelAirTime, kShrapnelRange,
                                                                   gravity, nullptr, launch.angle);
    projectile->SetupUsingVelocity(velocity, launch.record, gravity, launch.pushbackForceFactor, launch.pushbackTimeFactor,
                                   launch.xpGainMultiplier, nullptr, nullptr, nullptr, nullptr, launch.untouchable);
    piece->SetActive(true);
}

}  // namespace

// The three factors apply to enemies caught in the blast but not touched directly. The two
// pushback factors also weaken or strengthen the shrapnel's push.
void UserParabolicProjectile::SetupAoeParameters(float radius, float dmgMultiplier, float pushbackForceMult,
                                                 float pushbackTimeMult) {
    aoeRadius = radius;
    aoeDmgMultiplier = dmgMultiplier;
    aoePushbackForceFactor = pushbackForceMult;
    aoePushbackTimeFactor = pushbackTimeMult;
}

// Homing runs after the base step and replaces CurrentVelocity with one recalculated for where the
// target is now, within MaxTrackingAngle. It stops once the projectile is inactive, tracking is
// off or the target is gone.
void UserParabolicProjectile::Update() {
    ParabolicProjectile::Update();
    if (!gameObject().activeInHierarchy() || !Tracking->Enabled) return;
    const engine::Transform* target = Tracking->TrackingTarget.Get();
    if (target == nullptr) return;
    CurrentVelocity = UserAttack::RecalculateParaboleForTarget(CurrentVelocity, transform().position(), target->position(),
                                                               Tracking->MaxTrackingAngle, CurrentGravity);
}

void UserParabolicProjectile::OnTriggerEnter(engine::Collider& other) {
    // A pierced unit lets the rocket fly on through it.
    if (Contains(PiercedTargets, other.gameObject())) return;
    ParabolicProjectile::OnTriggerEnter(other);
}

// Hits each breakable and each enemy in the radius at most once and sums the damage for enemies
// only. With a record of 40 and an area multiplier of 0.5, a direct hit plus two bystanders
// returns 40 + 20 + 20 = 80. Breakables and plain scenery enter hitList but add nothing to the
// sum.
float UserParabolicProjectile::Blast(engine::GameObject* directHitObject, ObjectsHit& hitList) {
    const engine::Vector3 p = transform().position();
    std::array<engine::Ref<engine::Collider>, kBlastBuffer> found;
    const int count = engine::Physics::OverlapSphereNonAlloc(p, aoeRadius, found, affectedLayers);
    std::vector<const Character*> struck;
    std::vector<const BreakableObject*> broken;
    float total = 0.0f;
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = found[static_cast<std::size_t>(i)].Get();
        if (collider == nullptr) continue;
        engine::GameObject& obj = collider->gameObject();
        if (auto* breakable = obj.GetComponent<BreakableObject>()) {
            // One object can own several overlapping colliders, so a breakable already served is
            // skipped.
            if (std::find(broken.begin(), broken.end(), breakable) != broken.end()) continue;
            broken.push_back(breakable);
            // Its own copy: a breakable's scaling never reaches the enemies after it.
            breakable->TakeDamage(std::make_shared<Damage>(*dmg));
            hitList.emplace_back(&obj);
            continue;
        }
        Character* enemy = EnemyInParent(obj);
        if (enemy == nullptr) {
            hitList.emplace_back(&obj);
            continue;
        }
        if (std::find(struck.begin(), struck.end(), enemy) != struck.end()) continue;
        // Noted before the evade check, so an enemy that evades does not face a second check
        // through another of its colliders. An evading enemy takes no damage or debuff and is left
        // out of hitList.
        struck.push_back(enemy);
        if (enemy->DidEvade()) continue;
        auto copy = std::make_shared<Damage>(*dmg);
        const engine::Vector3 push = (obj.transform().position() - p).normalized();
        // The touched object may be a child of the enemy, so both sides are resolved to the owning
        // character. Whichever of its colliders comes up first, the enemy still gets the full,
        // direct damage.
        const bool direct = directHitObject != nullptr &&
                            (&obj == directHitObject || EnemyInParent(*directHitObject) == enemy);
        if (direct) {
            enemy->TakeDamage(copy, PushbackData(push, PushbackForceFactor, PushbackTimeFactor), XpGainMultiplier);
            total += dmg->Amount;
        } else {
            // Scales this enemy's copy only; the shared record must keep its full amount for the
            // enemies after it.
            copy->Amount *= aoeDmgMultiplier;
            enemy->TakeDamage(copy,
                              PushbackData(push, PushbackForceFactor * aoePushbackForceFactor,
                                           PushbackTimeFactor * aoePushbackTimeFactor),
                              XpGainMultiplier);
            total += copy->Amount;
        }
        if (hasDebuff) ApplyHitEffect(*enemy);
        hitList.emplace_back(&obj);
    }
    return total;
}

// Order matters here: the blast and the shrapnel both read the projectile's position and record,
// so they come before it is deactivated and can be reused.
engine::Routine UserParabolicProjectile::ProcessHit(engine::Ref<engine::GameObject> directHitObject) {
    // A separate record for the hit event, whose amount becomes the blast's sum while its other
    // data matches the shot's.
    auto total = std::make_shared<Damage>(*dmg);
    total->Amount = 0.0f;
    ObjectsHit hitList;
    total->Amount = Blast(directHitObject.Get(), hitList);
    if (Shrapnel->Enabled) ShrapnelProjectile(directHitObject.Get());
    // No event is raised when the sum is zero, for example when only breakables were struck or
    // every enemy evaded.
    if (total->Amount > 0.0f) TriggerHitEvent(hitList, total);
    // Piercing needs an object to pass through. With PierceTargetsLeft at 2, the first two such
    // hits let it fly on and the third deactivates it.
    if (Piercing->Enabled && PierceTargetsLeft > 0 && directHitObject) {
        --PierceTargetsLeft;
        // Remembered so that OnTriggerEnter ignores further contacts with this object while the
        // shot is passing through it.
        PiercedTargets.push_back(directHitObject);
        // Homing ends here, otherwise Update could turn the shot back toward the unit it has just
        // passed through.
        Tracking = Attack::Tracking::Off();
    } else {
        gameObject().SetActive(false);
    }
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(onImpactSFX, 1.0f);
    // The body needs a co_await to be a coroutine; all the work of the hit stands before this
    // single suspension.
    co_await engine::NextFrame{};
}

void UserParabolicProjectile::ApplyHitEffect(Character& enemy) {
    // With a chance of 0.25, a roll of 0.2 applies the debuff and a roll of 0.3 does not.
    if (engine::Random::value() > dotDebuffData.chanceToApply) return;
    auto dot = std::make_shared<DotDebuff>();
    dot->Configure(dotDebuffData, owner.Get(), enemy, false);
    enemy.debuffs->Add(dot);
}

// Reads the piece count and damage factor from the player's active upgrade at the moment of the
// burst. Without a player state, the upgrade, any levels or a positive count, nothing is launched.
void UserParabolicProjectile::ShrapnelProjectile(engine::GameObject* newSource) {
    PlayerState* state = PlayerState::Instance().Get();
    auto upgrade = state != nullptr ? UpgradeExtensions::GetUpgrade<UpgradeRangedShrapnelBullet>(state->activeUpgrades)
                                    : nullptr;
    if (upgrade == nullptr || upgrade->levels.empty()) return;
    const UpgradeRangedShrapnelBullet::Level& level = upgrade->CurrentLevel();
    if (level.numberOfShrapnel <= 0) return;
    ShrapnelLaunch launch;
    launch.prefab = shrapnelPrefab;
    launch.position = transform().position();
    launch.rotation = transform().rotation();
    launch.forward = transform().forward();
    // Scaled on a copy, so the projectile's own record stays intact. The pieces of one burst share
    // this record, because copying the launch copies only the pointer.
    launch.record = std::make_shared<Damage>(*dmg);
    launch.record->Amount *= level.shrapnelDamageMultiplier;
    launch.pushbackForceFactor = PushbackForceFactor * aoePushbackForceFactor;
    launch.pushbackTimeFactor = PushbackTimeFactor * aoePushbackTimeFactor;
    launch.xpGainMultiplier = XpGainMultiplier;
    launch.untouchable = Untouchable;
    // The pieces start right at the object that was hit, so it is barred to them.
    if (newSource != nullptr) launch.untouchable.emplace_back(newSource);
    const int n = level.numberOfShrapnel;
    for (int i = 0; i < n; ++i) {
        ShrapnelLaunch piece = launch;
        // Spreads the pieces evenly over a full circle: four of them get 0, 90, 180 and 270
        // degrees.
        piece.angle = 360.0f / static_cast<float>(n) * static_cast<float>(i);
        const float delay = UtilityFunctions::NextFloat(0.0f, Shrapnel->MaxTimeOffset);
        // Captured by value, because the call can run after this function has returned and the
        // projectile has been reused.
        UtilityFunctions::DelayedCall([piece] { LaunchShrapnelPiece(piece); }, delay);
    }
}

void UserParabolicProjectile::Reflect(engine::Fields<UserParabolicProjectile>& fields) {
    fields.Base<ParabolicProjectile>();
    fields.Field("hasDebuff", &UserParabolicProjectile::hasDebuff);
    fields.Field("dotDebuffData", &UserParabolicProjectile::dotDebuffData);
    fields.Field("dotDebuffVfx", &UserParabolicProjectile::dotDebuffVfx);
    fields.Field("owner", &UserParabolicProjectile::owner);
    fields.Field("onImpactSFX", &UserParabolicProjectile::onImpactSFX);
}

}  // namespace gloam
