#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
}

namespace gloam {

// A trigger that tells the level something reached it, such as the hero at the level's end. It filters
// nothing: the conditions that listen decide who counts.
class LevelEventCollider final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::Fields<LevelEventCollider>& fields);
};

}  // namespace gloam
