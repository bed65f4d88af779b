#include "game/ui/UIFlow.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UIFlow::Reflect(engine::Fields<UIFlow>& fields) { fields.Base<engine::Behaviour>(); }

GLOAM_REGISTER_COMPONENT(UIFlow);

}  // namespace gloam
