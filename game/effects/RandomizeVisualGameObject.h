#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gloam {

// Shows one of several looks, picked at random before the first frame; the rest are switched off.
class RandomizeVisualGameObject final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> visuals;
    // The look shown; none until chosen, or with no looks to choose from.
    engine::Ref<engine::GameObject> activeVisual;

    void Start() override;

    static void Reflect(engine::Fields<RandomizeVisualGameObject>& fields);
};

}  // namespace gloam
