#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gloam {

// Keeps its object on a moving target, every frame while following.
class ParticleFollowTarget final : public engine::Behaviour {
public:
    bool isFollowing = false;
    engine::Ref<engine::Transform> target;

    void Update() override;

    static void Reflect(engine::Fields<ParticleFollowTarget>& fields);
};

}  // namespace gloam
