#pragma once

#include <memory>

#include "engine/assets/EnumDescription.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

template <class T>
class Fields;

// A UI picture: its sprite, its tint and how much of it is filled.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;

    float fillAmount() const { return fillAmount_; }
    // Kept within [0, 1].
    void SetFillAmount(float amount);

    static void Reflect(Fields<Image>& fields);

private:
    float fillAmount_ = 1.0f;
};

inline EnumDescription<Image::Type> ReflectEnum(Image::Type) {
    return {"Image.Type",
            {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Tiled", Image::Type::Tiled},
             {"Filled", Image::Type::Filled}}};
}

}  // namespace engine
