#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace gloam {

class Character;
class PlayerCharacter;

// An object that circles the hero and hurts what it touches; its collider is a trigger.
class Orbital : public engine::Behaviour {
public:
    float damagePerHit = 3.0f;
    float armorPiercing = 0.0f;
    engine::Ref<PlayerCharacter> owner;
    int interactableLayers = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    // What the kind adds to a hit on an enemy.
    virtual void OnHitEnemy(Character& /*enemy*/) {}

    static void Reflect(engine::Fields<Orbital>& fields);
};

}  // namespace gloam
