/*
 * Registers the graphic with its base's fields and none of its own, as it has no settings to
 * author.
 */
#include "game/ui/InvisibleGraphic.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "game/ui/BackButton.h"
#include "game/ui/ShinyElement.h"

namespace gloam {

void InvisibleGraphic::Reflect(engine::Fields<InvisibleGraphic>& fields) { fields.Base<engine::Graphic>(); }

}  // namespace gloam
