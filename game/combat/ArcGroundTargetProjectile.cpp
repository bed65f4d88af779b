/*
 * Flies a shot along a parabola that reaches its aim point after a set air time. Either set-up
 * method fixes the aim first, then derives launch velocity and gravity from it and starts the
 * decal. Each frame Update moves the shot and, for a tracked object, first re-aims the horizontal
 * part with the air time left. The decal grows in a separate routine that works on copied values,
 * so it does not need the shot to stay alive.
 */
#include "game/combat/ArcGroundTargetProjectile.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/rendering/Renderer.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/GRLogger.h"

namespace gloam {

namespace {

using engine::Vector3;

// Seconds after set-up at which the shot's object goes, whatever happened to it.
constexpr float kObjectLifetime = 10.0f;
// Seconds the decal stays after the flight before it is destroyed.
constexpr float kDecalLinger = 0.1f;

Vector3 Horizontal(Vector3 v) { return {v.x, 0.0f, v.z}; }

// Sets the x and y scale to `size` and keeps z. Without an alpha the material is left alone; with
// one, a decal lacking a renderer or material is just resized.
void ShapeDecal(engine::GameObject& decal, float size, std::optional<float> alpha) {
    engine::Transform& transform = decal.transform();
    const Vector3 scale = transform.localScale();
    transform.SetLocalScale({size, size, scale.z});
    if (!alpha) return;
    auto* renderer = decal.GetComponentInChildren<engine::Renderer>(true);
    engine::Material* material = renderer != nullptr ? renderer->material() : nullptr;
    if (material == nullptr) return;
    engine::Color color = material->GetColor("_Color");
    color.a = *alpha;
    material->SetColor("_Color", color);
}

}  // namespace

void ArcGroundTargetProjectile::SetupUsingTarget(engine::Ref<engine::GameObject> target, std::shared_ptr<Damage> hitVal,
                                                 float maxAirTime, float maxHeight, float pushbackFactor,
                                                 float pushbackTimeFactor, float xpGainMultiplier,
                                                 Condition additionalTriggerCondition) {
    if (!target) throw std::invalid_argument(DebugName() + ": a lobbed shot at a target needs the target");
    // The aim must be in place before SetupCommon, which reads it through AimPoint to work out the
    // launch.
    _usingFixedTarget = false;
    _trackTarget = target;
    _lastTrackTargetPos = target->transform().position();
    SetupCommon(std::move(hitVal), maxAirTime, maxHeight, pushbackFactor, pushbackTimeFactor, xpGainMultiplier,
                std::move(additionalTriggerCondition));
    // Comes after SetupCommon, so a set-up that throws leaves no decal behind.
    ShowTargetingDecal(maxAirTime);
}

void ArcGroundTargetProjectile::SetupUsingPosition(Vector3 targetPosition, std::shared_ptr<Damage> hitVal,
                                                   float maxAirTime, float maxHeight, float pushbackFactor,
                                                   float pushbackTimeFactor, float xpGainMultiplier,
                                                   Condition additionalTriggerCondition) {
    _usingFixedTarget = true;
    _fixedTarget = targetPosition;
    SetupCommon(std::move(hitVal), maxAirTime, maxHeight, pushbackFactor, pushbackTimeFactor, xpGainMultiplier,
                std::move(additionalTriggerCondition));
    ShowTargetingDecal(maxAirTime);
}

void ArcGroundTargetProjectile::SetupCommon(std::shared_ptr<Damage> hitVal, float maxAirTime, float maxHeight,
                                            float pushbackFactor, float pushbackTimeFactor, float xpGainMultiplier,
                                            Condition additionalTriggerCondition) {
    if (!hitVal) throw std::invalid_argument(DebugName() + ": a lobbed shot needs a damage record");
    // Throws on a bad height or air time before _gravity or the fields below change and before the
    // timed destroy is booked.
    CurrentVelocity = CalculateVelocity(maxAirTime, maxHeight, _gravity);
    _maxAirTime = maxAirTime;
    _currentFlightTime = 0.0f;
    dmg = std::move(hitVal);
    PushbackForceFactor = pushbackFactor;
    PushbackTimeFactor = pushbackTimeFactor;
    XpGainMultiplier = xpGainMultiplier;
    engine::Object::Destroy(gameObject(), kObjectLifetime);
    // An empty condition is replaced by AlwaysTrue, so set-up never leaves TriggerCondition empty.
    TriggerCondition = additionalTriggerCondition ? std::move(additionalTriggerCondition) : Condition(AlwaysTrue);
}

Vector3 ArcGroundTargetProjectile::CalculateVelocity(float maxAirTime, float maxHeight, float& gravity) {
    if (maxHeight < 0.0f) throw std::invalid_argument("Max Height cannot be negative!");
    // Written as a negation so that NaN is refused too.
    if (!(maxAirTime > 0.0f)) throw std::invalid_argument("Max Air Time must be above 0!");
    const Vector3 launch = transform().position();
    const Vector3 landing = AimPoint();
    const Vector3 flat = Horizontal(landing - launch);
    const float launchHeight = launch.y - landing.y;
    float apex = maxHeight;
    // An apex below the launch point would make the rise negative and its square root NaN. A
    // launch 5 above the landing point with maxHeight 2 gets apex 10 and rise 5.
    if (launchHeight > maxHeight) {
        GRLogger::Warning(
            "Max Height for parabolic shot is lower than initial launch point. Setting max height to twice the "
            "initial height.");
        apex = 2.0f * launchHeight;
    }
    // The rise from the launch point to the apex, and the apex above the landing point. Written without
    // dividing by the rise, so a shot launched at its apex height (no rise) simply falls from there.
    const float rise = apex - launchHeight;
    // Climbing `rise` and then falling `apex` must together take maxAirTime, which fixes both
    // speed and gravity. With the launch 3 above the landing point, apex 4 and 2 s, the rise is 1,
    // the upward speed 2 * (2 + 1) / 2 = 3 and gravity 2 * 3 * 3 / 4 = 4.5: about 0.67 s up and
    // 1.33 s down.
    const float verticalSpeed = 2.0f * (std::sqrt(apex * rise) + rise) / maxAirTime;
    const float roots = std::sqrt(apex) + std::sqrt(rise);
    gravity = 2.0f * roots * roots / (maxAirTime * maxAirTime);
    return flat.normalized() * (flat.magnitude() / maxAirTime) + Vector3::up() * verticalSpeed;
}

Vector3 ArcGroundTargetProjectile::RecalculateHorizontalVelocity(float time) const {
    // Past the air time there is nothing left to cover: the shot keeps its course.
    if (!(time > 0.0f)) return Horizontal(CurrentVelocity);
    // With 6 units to go and 1.5 s left this gives 4 units per second, so a moving target changes
    // the shot's speed and not its arrival time.
    const Vector3 flat = Horizontal(AimPoint() - transform().position());
    return flat.normalized() * (flat.magnitude() / time);
}

Vector3 ArcGroundTargetProjectile::AimPoint() const {
    if (_usingFixedTarget) return _fixedTarget;
    if (engine::GameObject* target = _trackTarget.Get()) return target->transform().position();
    return _lastTrackTargetPos;
}

void ArcGroundTargetProjectile::Update() {
    if (!_usingFixedTarget) {
        // Stored each frame so that a target that vanishes still leaves its latest position for
        // AimPoint.
        if (engine::GameObject* target = _trackTarget.Get()) _lastTrackTargetPos = target->transform().position();
        const Vector3 horizontal = RecalculateHorizontalVelocity(_maxAirTime - _currentFlightTime);
        // The vertical speed is not steered: a target that changes height alters neither the arc
        // nor its timing.
        CurrentVelocity.x = horizontal.x;
        CurrentVelocity.z = horizontal.z;
    }
    const float deltaTime = engine::Time::deltaTime();
    // Moves before this frame's gravity is applied, so the first step climbs at exactly the
    // calculated launch speed.
    transform().SetPosition(transform().position() + CurrentVelocity * deltaTime);
    CurrentVelocity.y -= _gravity * deltaTime;
    _currentFlightTime += deltaTime;
}

void ArcGroundTargetProjectile::ShowTargetingDecal(float maxAirTime) {
    if (!targetingDecalPrefab) return;
    engine::GameObject& decal = engine::Instantiate(*targetingDecalPrefab);
    decal.transform().SetPosition(AimPoint());
    const float fullSize = 2.0f * aoeRadius;
    ShapeDecal(decal, fullSize * startingScale, std::nullopt);
    decal.SetActive(true);
    _targetingDecalInstance = decal;
    // The runner hosts the routine instead of the shot, so the decal's clean-up does not depend on
    // the shot's object. A fixed aim passes no object and tracking off, and its decal stays put.
    CoroutineRunner::Instance()->StartRoutine(
        GrowDecal(decal, _usingFixedTarget ? nullptr : _trackTarget, !_usingFixedTarget, maxAirTime, startingScale,
                  fullSize));
}

engine::Routine ArcGroundTargetProjectile::GrowDecal(engine::Ref<engine::GameObject> decal,
                                                     engine::Ref<engine::GameObject> tracked, bool tracking,
                                                     float maxAirTime, float startingScale, float fullSize) {
    ShapeDecal(*decal, 0.0f, 0.0f);
    float elapsed = 0.0f;
    while (true) {
        co_await engine::NextFrame{};
        // The decal goes with its scene, and the tracked object may be gone before the shot lands.
        if (!decal) co_return;
        elapsed += engine::Time::deltaTime();
        if (elapsed > maxAirTime) break;
        // Grows linearly from startingScale to 1. With startingScale 0.2, 1 s into a 2 s flight
        // gives 0.2 + 0.8 * 1 / 2 = 0.6; at fullSize 6 the decal is 3.6 wide with alpha 0.6.
        const float share = startingScale + (1.0f - startingScale) * elapsed / maxAirTime;
        if (engine::GameObject* target = tracked.Get(); tracking && target != nullptr) {
            decal->transform().SetPosition(target->transform().position());
        }
        ShapeDecal(*decal, share * fullSize, share);
    }
    // Hidden at once, while the object itself goes after the short delay.
    decal->SetActive(false);
    engine::Object::Destroy(*decal, kDecalLinger);
}

void ArcGroundTargetProjectile::Reflect(engine::Fields<ArcGroundTargetProjectile>& fields) {
    fields.Base<ParabolicProjectile>();
    fields.Field("targetingDecalPrefab", &ArcGroundTargetProjectile::targetingDecalPrefab);
    fields.Field("startingScale", &ArcGroundTargetProjectile::startingScale);
}

}  // namespace gloam
