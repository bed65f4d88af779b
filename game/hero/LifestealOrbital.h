#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/hero/Orbital.h"

namespace gloam {

class FloatingTextCSS;

// An orbital whose hits heal the hero by a share of their damage.
class LifestealOrbital final : public Orbital {
public:
    float lifestealPercentage = 0.0f;
    engine::Ref<engine::GameObject> lifestealFX;
    std::shared_ptr<FloatingTextCSS> lifestealTextCSS;

    void OnHitEnemy(Character& enemy) override;

    static void Reflect(engine::Fields<LifestealOrbital>& fields);
};

}  // namespace gloam
