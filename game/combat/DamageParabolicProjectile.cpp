/*
 * Resolves the impact of an arcing projectile: finds up to two player colliders in the area,
 * damages each hero once, then switches the projectile off and plays an impact sound.
 */
#include "game/combat/DamageParabolicProjectile.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/combat/Character.h"
#include "game/combat/PushbackData.h"

namespace gloam {

namespace {
constexpr float kImpactVolume = 0.65f;
}

engine::Routine DamageParabolicProjectile::ProcessHit(engine::Ref<engine::GameObject> directHitObject) {
    // Works on a copy, so dmg keeps the full amount as the reference for each target.
    auto hit = std::make_shared<Damage>(*dmg);
    std::array<engine::Ref<engine::Collider>, 2> found;
    const int count = engine::Physics::OverlapSphereNonAlloc(transform().position(), aoeRadius, found,
                                                             engine::LayerMask::GetMask({"Player"}));
    // The hero may carry several colliders: one shot hits it once.
    std::vector<const Character*> struck;
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = found[static_cast<std::size_t>(i)].Get();
        if (collider == nullptr) continue;
        // The same hit object serves every target, so the amount is reset here; otherwise the area
        // multiplier would build up from one hero to the next.
        hit->Amount = dmg->Amount;
        Character* hero = collider->gameObject().GetComponent<Character>();
        if (hero == nullptr || !IsHero(*hero)) continue;
        if (std::find(struck.begin(), struck.end(), hero) != struck.end()) continue;
        struck.push_back(hero);
        // With an amount of 40 and a multiplier of 0.5, a hero caught only by the area takes 20.
        if (&collider->gameObject() != directHitObject.Get()) hit->Amount *= aoeDmgMultiplier;
        hero->TakeDamage(hit, PushbackData(engine::Vector3::down(), PushbackForceFactor, PushbackTimeFactor), 0.0f);
    }
    gameObject().SetActive(false);
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(onImpactSFX, kImpactVolume);
    // Nothing above waits, so the whole impact is resolved in one step.
    co_return;
}

void DamageParabolicProjectile::Reflect(engine::Fields<DamageParabolicProjectile>& fields) {
    fields.Base<ArcGroundTargetProjectile>();
    fields.Field("onImpactSFX", &DamageParabolicProjectile::onImpactSFX);
}

}  // namespace gloam
