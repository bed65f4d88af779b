#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace gloam {

// Switches a canvas, its canvas group's input and a set of behaviours and objects on or off together.
class CanvasEnabler : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<engine::Behaviour>> behaviours;
    std::vector<engine::Ref<engine::GameObject>> gameObjects;

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool enabled);
    void SetInteractable(bool interactable);
    // Takes on the animators, shiny elements and back buttons of the object and all its children.
    void Add(engine::GameObject& object);

    void Awake() override;

    static void Reflect(engine::Fields<CanvasEnabler>& fields);

private:
    bool isEnabled_ = false;
};

}  // namespace gloam
