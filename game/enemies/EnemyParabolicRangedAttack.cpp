/*
 * Lobs one projectile at the spot where the target stands and marks that spot with a growing
 * decal. PerformAttack fixes the landing point, sets up the projectile, then places the decal and
 * hands it to GrowDecal, which runs frame by frame for the projectile's air time. The decal is
 * optional; the shot is thrown without it.
 */
#include "game/enemies/EnemyParabolicRangedAttack.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/rendering/Renderer.h"
#include "engine/routines/Waits.h"
#include "game/combat/DamageParabolicProjectile.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {

void EnemyParabolicRangedAttack::PerformAttack(engine::Ref<engine::GameObject> target) {
    if (!AttackPossible()) return;
    engine::GameObject* aimed = target.Get();
    if (aimed == nullptr) return;
    PlayAttackClip();
    SpawnParticles();
    engine::GameObject& copy = SpawnProjectile(primaryProjectilePrefab, FireTransform().position());
    auto* projectile = copy.GetComponent<DamageParabolicProjectile>();
    if (projectile == nullptr) throw std::invalid_argument("Missing Damage Parabolic Projectile script on projectile prefab!");
    // Read once, so projectile and decal share one point and the target can still walk away from
    // it.
    const engine::Vector3 landing = aimed->transform().position();
    projectile->SetupUsingPosition(landing, GetDamage(), maxAirTime, maxHeight, 0.0f, 0.0f, 0.0f, nullptr);
    engine::GameObject* decal = targetingDecal.Get();
    if (decal == nullptr) return;
    decal->transform().SetPosition(landing);
    // Shrunk before it is activated, so the decal does not appear at the size left by an earlier
    // shot.
    decal->transform().SetLocalScale(engine::Vector3::zero());
    decal->SetActive(true);
    // The final size is the diameter of the blast. The routine gets all it needs as arguments and
    // reads no member of this attack.
    CoroutineRunner::Instance()->StartRoutine(GrowDecal(decal, maxAirTime, 2.0f * projectile->GetAoeRadius()));
}

engine::Routine EnemyParabolicRangedAttack::GrowDecal(engine::Ref<engine::GameObject> decal, float duration, float size) {
    if (!decal) co_return;
    const float depth = decal->transform().localScale().z;
    float counter = 0.0f;
    while (counter <= duration) {
        // Looked up again after every wait, since the decal may have been destroyed between
        // frames.
        engine::GameObject* shown = decal.Get();
        if (shown == nullptr) co_return;
        // Size and opacity rise together: a quarter of the way through, a size of 6 shows as 1.5
        // with alpha 0.25. A duration of zero skips the division and shows the full size for one
        // frame.
        const float a = duration > 0.0f ? counter / duration : 1.0f;
        shown->transform().SetLocalScale(engine::Vector3(a * size, a * size, depth));
        if (auto* renderer = shown->GetComponent<engine::Renderer>(); renderer != nullptr && renderer->material() != nullptr) {
            engine::Color color = renderer->material()->GetColor("_Color");
            color.a = a;
            renderer->material()->SetColor("_Color", color);
        }
        co_await engine::NextFrame{};
        counter += engine::Time::deltaTime();
    }
    if (engine::GameObject* shown = decal.Get()) shown->SetActive(false);
}

void EnemyParabolicRangedAttack::Reflect(engine::Fields<EnemyParabolicRangedAttack>& fields) {
    fields.Base<EnemyRangedAttack>();
    fields.Field("maxAirTime", &EnemyParabolicRangedAttack::maxAirTime);
    fields.Field("maxHeight", &EnemyParabolicRangedAttack::maxHeight);
    fields.Field("targetingDecal", &EnemyParabolicRangedAttack::targetingDecal);
}

}  // namespace gloam
