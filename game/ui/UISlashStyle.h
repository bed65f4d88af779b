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

// Marks a slash-styled element; it has no behaviour of its own.
class UISlashStyle : public engine::Behaviour {
public:
    static void Reflect(engine::Fields<UISlashStyle>& fields);
};

}  // namespace gloam
