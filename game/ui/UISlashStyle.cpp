/*
 * Passes on the base class's fields and adds none, so a UISlashStyle stores no data of its own.
 */
#include "game/ui/UISlashStyle.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "game/ui/BackButton.h"
#include "game/ui/ShinyElement.h"

namespace gloam {

void UISlashStyle::Reflect(engine::Fields<UISlashStyle>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
