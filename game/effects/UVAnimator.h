#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Renderer.h"

namespace gloam {

// Scrolls a texture of its renderer's own material every frame; the offset grows without wrapping.
class UVAnimator final : public engine::Behaviour {
public:
    bool isPlaying = true;
    std::string textureName;
    // Offset change per second.
    engine::Vector2 speed;
    engine::Ref<engine::Renderer> rend;
    engine::Vector2 currentUV;

    void Restart() { currentUV = engine::Vector2(); }

    void Update() override;

    static void Reflect(engine::Fields<UVAnimator>& fields);
};

}  // namespace gloam
