#pragma once

#include <functional>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "game/effects/IParticleCallback.h"

namespace gloam {

// A particle system whose particles hurt and push every character they touch, each touch a hit of its own,
// from an attack's set-up until the system stops; then it runs the stop action and, after the delay, puts the
// system away: switched off when it is part of another object, such as the enemy that carries it (so its next
// attack plays it again), destroyed when it stands alone. The system's own settings (playing when switched on, colliding) are its data.
class ParticleCallback final : public engine::Behaviour, public IParticleCallback {
public:
    void Setup(std::function<float()> dmgProvider, float pushbackForce, float pushbackTime, float armorPiercing,
               float destroyDelay, engine::Ref<engine::GameObject> owner,
               std::function<void()> additionalStopAction) override;

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<ParticleCallback>& fields);

private:
    void OnParticleCollision(engine::ParticleSystem& system, engine::GameObject& other);
    void OnParticleSystemStopped();
    static engine::Routine PutAway(engine::Ref<engine::GameObject> object, float delay);

    std::function<float()> _dmgProvider;
    float _pushbackForce = 0.0f;
    float _pushbackTime = 0.0f;
    float _armorPiercing = 0.0f;
    float _destroyDelay = 0.0f;
    engine::Ref<engine::GameObject> _owner;
    std::function<void()> _stopAction;
    bool _armed = false;
    engine::Ref<engine::ParticleSystem> _system;
    int _collisionListener = 0;
    int _stopListener = 0;
};

}  // namespace gloam
