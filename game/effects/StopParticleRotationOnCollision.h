#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace gloam {

// A diagnostic: logs, as an error, each collision its particle system reports and keeps that collision's
// events. It changes nothing in the scene.
class StopParticleRotationOnCollision final : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> particles;
    std::vector<engine::ParticleSystem::CollisionEvent> collisionEvents;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::Fields<StopParticleRotationOnCollision>& fields);

private:
    void OnParticleCollision(engine::GameObject& other);

    engine::Ref<engine::ParticleSystem> _listened;
    int _listener = 0;
};

}  // namespace gloam
