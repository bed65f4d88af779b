/*
 * Fires a volley of lobbed rockets spread evenly around the aim. FireProjectile takes the whole
 * volley from the pool in one request, then poses, launches and activates the rockets one by one,
 * with FanAngle giving each its turn. RocketOf and Launch come from the base class, but the height
 * and air time are constants here instead of maxHeight and maxTime. The setup methods only store
 * values, which are read when the next volley is fired.
 */
#include "game/hero/UserRangedAttackNStrikeRockets.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/math/Quaternion.h"
#include "game/foundation/ObjectPooler.h"
#include "game/hero/UserParabolicProjectile.h"

namespace gloam {
namespace {

// The fixed arc of the volley, not the launcher's.
constexpr float kVolleyHeight = 2.0f;
constexpr float kVolleyAirTime = 1.0f;

}  // namespace

float UserRangedAttackNStrikeRockets::FanAngle(int index, int count, float maxAngleOffsetFromCenter) {
    // Also keeps the division below away from zero. For three rockets and 30 degrees the step is 2
    // * 30 / 2 = 30, which gives -30, 0 and 30.
    if (count <= 1) return 0.0f;
    const float step = 2.0f * maxAngleOffsetFromCenter / static_cast<float>(count - 1);
    return step * static_cast<float>(index) - maxAngleOffsetFromCenter;
}

void UserRangedAttackNStrikeRockets::SetupTrackingValues(bool trackingActive, float maxTrackingAngle) {
    TrackingActive = trackingActive;
    // With 45 already set, a request for 20 leaves 45 and one for 60 raises it to 60.
    if (maxTrackingAngle > MaxTrackingAngle) MaxTrackingAngle = maxTrackingAngle;
}

void UserRangedAttackNStrikeRockets::SetupProjectileSettings(int numberOfRockets, float maxAngleOffsetFromCenter) {
    _numberOfRockets = numberOfRockets;
    _maxAngleOffsetFromCenter = maxAngleOffsetFromCenter;
}

void UserRangedAttackNStrikeRockets::SetupAoeValues(float aoeDamageMultiplier, float aoeRadius,
                                                    float aoePushbackForceMultiplier, float aoePushbackTimeMultiplier) {
    AoeDamageMultiplier = aoeDamageMultiplier;
    AoeRadius = aoeRadius;
    AoePushbackForceMultiplier = aoePushbackForceMultiplier;
    AoePushbackTimeMultiplier = aoePushbackTimeMultiplier;
}

void UserRangedAttackNStrikeRockets::FireProjectile() {
    const engine::Transform* target = TargetTransform.Get();
    // Returns before the pool is touched, so an empty volley takes no rockets and shows no muzzle
    // effect.
    if (target == nullptr || _numberOfRockets <= 0) return;
    ObjectPooler* pooler = ObjectPooler::SharedInstance().Get();
    auto copies = pooler != nullptr && projectilePrefab ? pooler->GetPooledObjects(*projectilePrefab, _numberOfRockets)
                                                        : std::nullopt;
    if (!copies) throw std::runtime_error("Not enough player rockets pooled!");
    const engine::Vector3 aim = (target->position() + engine::Vector3::up() - FirePosition).normalized();
    const ShotOptions options = BuildOptions(true);
    for (int i = 0; i < _numberOfRockets; ++i) {
        engine::GameObject& copy = *(*copies)[static_cast<std::size_t>(i)];
        ParabolicProjectile& rocket = RocketOf(copy);
        const float angle = FanAngle(i, _numberOfRockets, _maxAngleOffsetFromCenter);
        // This only poses the rocket; its velocity comes from Launch. Both get the same angle, so
        // a change to one must be made to the other.
        copy.transform().SetPositionAndRotation(
            FirePosition, engine::Quaternion::LookRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) * aim));
        Launch(rocket, options, kVolleyHeight, kVolleyAirTime, angle);
        // RocketOf accepts a plain ParabolicProjectile, which has no area setup called on it here;
        // only a UserParabolicProjectile receives the area values.
        if (auto* area = dynamic_cast<UserParabolicProjectile*>(&rocket)) {
            area->SetupAoeParameters(AoeRadius, AoeDamageMultiplier, AoePushbackForceMultiplier, AoePushbackTimeMultiplier);
        }
        copy.SetActive(true);
    }
    SpawnMuzzle();
}

void UserRangedAttackNStrikeRockets::Reflect(engine::Fields<UserRangedAttackNStrikeRockets>& fields) {
    fields.Base<UserRangedAttackRocket>();
    fields.Field("_maxAngleOffsetFromCenter", &UserRangedAttackNStrikeRockets::_maxAngleOffsetFromCenter);
    fields.Field("_numberOfRockets", &UserRangedAttackNStrikeRockets::_numberOfRockets);
    fields.Field("AoeDamageMultiplier", &UserRangedAttackNStrikeRockets::AoeDamageMultiplier);
    fields.Field("AoeRadius", &UserRangedAttackNStrikeRockets::AoeRadius);
    fields.Field("AoePushbackForceMultiplier", &UserRangedAttackNStrikeRockets::AoePushbackForceMultiplier);
    fields.Field("AoePushbackTimeMultiplier", &UserRangedAttackNStrikeRockets::AoePushbackTimeMultiplier);
}

}  // namespace gloam
