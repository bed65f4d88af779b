#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SerializableInterface.h"
#include "game/ui/IProgressBar.h"
#include "game/ui/ShinyElement.h"

namespace gloam {

// The pieces of one currency display of the main menu, held for the menu's controller.
class UICurrency final : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> selfRectTransform;
    SerializableInterface<IProgressBar> progressBar;
    engine::Ref<ShinyElement> shinyElement;

    static void Reflect(engine::Fields<UICurrency>& fields);
};

}  // namespace gloam
