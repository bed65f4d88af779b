#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/effects/IParticleCallback.h"

namespace gloam {

class Character;

// A plain blast: once set up, a ring sweeps out from its object to `radius` over `duration`, hurting and
// pushing outward each character on `collidesWith` it reaches (once a blast, never its owner); when it has
// swept it runs the stop action and hides the ring after the destroy delay. It stays for the next blast.
class BlastRing final : public engine::Behaviour, public IParticleCallback {
public:
    float radius = 5.0f;
    float duration = 0.5f;
    int collidesWith = 0;
    // The look, a ring of radius 1 at scale 1: its scale across is the reach; shown from the set-up.
    engine::Ref<engine::GameObject> ring;

    void Setup(std::function<float()> dmgProvider, float pushbackForce, float pushbackTime, float armorPiercing,
               float destroyDelay, engine::Ref<engine::GameObject> owner,
               std::function<void()> additionalStopAction) override;
    bool IsSweeping() const { return _elapsed >= 0.0f; }

    void Update() override;

    static void Reflect(engine::Fields<BlastRing>& fields);

private:
    void Sweep(float reach);
    void Hit(Character& character);
    void ShowRing(float reach) const;
    void Stop();

    std::function<float()> _dmgProvider;
    float _pushbackForce = 0.0f;
    float _pushbackTime = 0.0f;
    float _armorPiercing = 0.0f;
    float _destroyDelay = 0.0f;
    engine::Ref<engine::GameObject> _owner;
    std::function<void()> _stopAction;
    // Seconds into the sweep; below 0 when none runs.
    float _elapsed = -1.0f;
    // Seconds until the ring hides; below 0 when it is hidden or sweeping.
    float _hideIn = -1.0f;
    std::vector<engine::Ref<Character>> _hit;
};

}  // namespace gloam
