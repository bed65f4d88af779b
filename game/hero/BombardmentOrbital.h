#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/foundation/ShakeCSS.h"
#include "game/hero/Orbital.h"

namespace gloam {

class ParabolicProjectile;

// An orbital that hurts nothing itself: it scans for enemies around it and calls lobbed shots down on them.
class BombardmentOrbital : public Orbital {
public:
    static constexpr int kScanBuffer = 20;

    engine::Ref<engine::GameObject> skillShotDecal;
    float scanningInterval = 0.4f;
    float radius = 3.5f;
    // A lobbed shot; its copies come from the shared pool, or are destroyed after their flight without one.
    engine::Ref<engine::GameObject> projectilePrefab;
    float maxFireTimeDelay = 0.15f;
    float delayBetweenProjectilesPerEnemy = 0.1f;
    float maxTargetOffsetRadius = 2.5f;
    engine::Vector3 spawnPositionOffset{8.0f, 15.0f, 15.0f};
    float projectileSpeed = 2.5f;
    bool shouldShake = true;
    std::shared_ptr<ShakeCSS> shakeCSS;
    float pushbackForceFactor = 1.0f;
    float pushbackTimeFactor = 1.0f;
    int ProjectileCountPerEnemy = 1;

    // Its touch does nothing.
    void OnTriggerEnter(engine::Collider&) override {}
    void Start() override;

    // One shot landing near `position`.
    void FireAt(engine::Vector3 position);

    static void Reflect(engine::Fields<BombardmentOrbital>& fields);

protected:
    // A free copy of the template at the point, unrotated; none without a template.
    virtual ParabolicProjectile* SpawnProjectile(engine::Vector3 position);

private:
    static engine::Routine ScanRoutine(engine::Ref<BombardmentOrbital> self);
    void Scan();

    engine::Ref<engine::Transform> _skillShotDecalTransform;
    bool _shouldScan = false;
};

}  // namespace gloam
