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

// A pointer target that draws nothing, for layouts that need one.
class InvisibleGraphic : public engine::Graphic {
public:
    static void Reflect(engine::Fields<InvisibleGraphic>& fields);

protected:
    void OnPopulateMesh(engine::VertexHelper&) override {}
};

}  // namespace gloam
