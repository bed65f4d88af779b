#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIColorEffect.h"
#include "game/progression/ActConfig.h"

namespace gloam {

// An act's best stars, lit in colour each time the counter shows. Without an act of its own it counts the
// act of the panel it sits on.
class UIActStarsCounter final : public engine::Behaviour {
public:
    std::shared_ptr<ActConfig> act;
    std::vector<engine::Ref<engine::UIColorEffect>> stars;
    engine::Ref<engine::GameObject> fullStarsYellowPanel;

    void Populate();

    void OnEnable() override;

    static void Reflect(engine::Fields<UIActStarsCounter>& fields);
};

}  // namespace gloam
