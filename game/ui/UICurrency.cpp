/*
 * Registers the display's references with the engine's reflection, each under its member's own
 * name, after the base fields.
 */
#include "game/ui/UICurrency.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UICurrency::Reflect(engine::Fields<UICurrency>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("selfRectTransform", &UICurrency::selfRectTransform);
    fields.Field("progressBar", &UICurrency::progressBar);
    fields.Field("shinyElement", &UICurrency::shinyElement);
}

}  // namespace gloam
