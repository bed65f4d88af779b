/*
 * Turns a particle system's events into damage and clean-up. Awake subscribes to the collision and
 * stop events, but touches count only after Setup has armed the component with an attack's values.
 * The stop event disarms it again, so every further attack needs a new Setup. The delayed clean-up
 * runs on the shared routine runner and works from the object's reference, not from this
 * component.
 */
#include "game/effects/ParticleCallback.h"

#include <memory>

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "game/combat/Character.h"
#include "game/combat/Damage.h"
#include "game/combat/PushbackData.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {

void ParticleCallback::Setup(std::function<float()> dmgProvider, float pushbackForce, float pushbackTime,
                             float armorPiercing, float destroyDelay, engine::Ref<engine::GameObject> owner,
                             std::function<void()> additionalStopAction) {
    _dmgProvider = std::move(dmgProvider);
    _pushbackForce = pushbackForce;
    _pushbackTime = pushbackTime;
    _armorPiercing = armorPiercing;
    _destroyDelay = destroyDelay;
    _owner = owner;
    _stopAction = std::move(additionalStopAction);
    _armed = true;
}

void ParticleCallback::Awake() {
    auto* system = GetComponent<engine::ParticleSystem>();
    if (system == nullptr) return;
    _system = system;
    engine::Ref<ParticleCallback> self(this);
    // The listener captures a checked reference, so an event that arrives after this component is
    // gone does nothing.
    _collisionListener = system->collided.Add([self](engine::ParticleSystem& hitting, engine::GameObject& other) {
        if (ParticleCallback* live = self.Get()) live->OnParticleCollision(hitting, other);
    });
    _stopListener = system->stopped.Add([self](engine::ParticleSystem&) {
        if (ParticleCallback* live = self.Get()) live->OnParticleSystemStopped();
    });
}

void ParticleCallback::OnDestroy() {
    engine::ParticleSystem* system = _system.Get();
    if (system == nullptr) return;
    system->collided.Remove(_collisionListener);
    system->stopped.Remove(_stopListener);
}

void ParticleCallback::OnParticleCollision(engine::ParticleSystem& system, engine::GameObject& other) {
    auto* character = other.GetComponent<Character>();
    if (!_armed || character == nullptr) return;
    // The provider is asked on every hit, so a changed damage value counts from the next touch;
    // with no provider the amount is 0 but the push is still passed on.
    const float amount = _dmgProvider ? _dmgProvider() : 0.0f;
    auto damage = std::make_shared<Damage>(amount, false, AttackType::Ability, _owner, _armorPiercing, nullptr, false);
    character->TakeDamage(damage, PushbackData(system.transform().forward(), _pushbackForce, _pushbackTime), 0.0f);
}

void ParticleCallback::OnParticleSystemStopped() {
    // The action runs before disarming. A second stop without a new Setup skips it, yet still
    // schedules the putting away.
    if (_armed && _stopAction) _stopAction();
    _armed = false;
    CoroutineRunner::Instance()->StartRoutine(PutAway(engine::Ref<engine::GameObject>(&gameObject()), _destroyDelay));
}

engine::Routine ParticleCallback::PutAway(engine::Ref<engine::GameObject> object, float delay) {
    // The object may be destroyed during the wait, so the reference is resolved only afterwards.
    co_await engine::WaitForSeconds{delay};
    engine::GameObject* live = object.Get();
    if (live == nullptr) co_return;
    if (live->transform().parent() != nullptr) {
        live->SetActive(false);
        co_return;
    }
    engine::Object::Destroy(*live);
}

void ParticleCallback::Reflect(engine::Fields<ParticleCallback>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
