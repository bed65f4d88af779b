#pragma once

#include "engine/assets/EnumDescription.h"
#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

template <class T>
class Fields;

// Multiplies a graphic's vertex colours by a two-colour gradient over its rect: colour 1 on the left (or
// the top), colour 2 on the right (or the bottom); `offset` shifts the blend along the direction.
class UIGradient : public BaseMeshEffect {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Vertical;
    Color color1 = Color::white();
    Color color2 = Color::white();
    float offset = 0.0f;

    void ModifyMesh(VertexHelper& mesh) override;

    static void Reflect(Fields<UIGradient>& fields);
};

inline EnumDescription<UIGradient::Direction> ReflectEnum(UIGradient::Direction) {
    return {"UIGradient.Direction",
            {{"Horizontal", UIGradient::Direction::Horizontal}, {"Vertical", UIGradient::Direction::Vertical}}};
}

}  // namespace engine
