#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/Bullet.h"

namespace gloam::testing {

// Makes the object a bullet tagged "Bullet" for counting: a 0.1 trigger sphere that flies at exactly its speed with no spread.
inline Bullet& AddStraightBullet(engine::GameObject& object) {
    object.tag = "Bullet";
    object.AddComponent<engine::Rigidbody>();
    auto& collider = object.AddComponent<engine::SphereCollider>();
    collider.SetRadius(0.1f);
    collider.SetIsTrigger(true);
    auto& bullet = object.AddComponent<Bullet>();
    bullet.projectileSpeedOffsetMax = 0.0f;
    bullet.projectileOffsetMax = 0.0f;
    return bullet;
}

}  // namespace gloam::testing
