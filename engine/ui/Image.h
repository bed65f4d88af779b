#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A UI picture: its sprite, its tint and how much of it is filled.
class Image final : public Behaviour {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    std::shared_ptr<const Sprite> sprite;
    Color color = Color::white();
    Type type = Type::Simple;
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    // Kept within [0, 1].
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
