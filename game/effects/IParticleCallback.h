#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gloam {

// A blast whose particles hurt and push the characters they touch, armed by an enemy's all-around attack each
// time it performs it: the provider is asked for the amount of every hit.
class IParticleCallback {
public:
    virtual void Setup(std::function<float()> dmgProvider, float pushbackForce, float pushbackTime, float armorPiercing,
                       float destroyDelay, engine::Ref<engine::GameObject> owner,
                       std::function<void()> additionalStopAction) = 0;

protected:
    ~IParticleCallback() = default;
};

}  // namespace gloam
