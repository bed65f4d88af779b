#pragma once

#include <memory>

#include "engine/assets/EnumDescription.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

template <class T>
class Fields;

// A UI picture: its sprite, its tint and how much of it is filled. Filled images cut their quad along the
// fill method from the fill origin; a radial fill is a fan about the centre (or a corner or an edge's middle).
// Sliced images keep the sprite's border unstretched and stretch the rest (nine slices); tiled images keep it
// too and repeat the middle at its own size from the lower-left corner. Both draw as simple without a sprite,
// and a border wider than the rect shrinks to fit.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<const Sprite> sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // Drawn in place of the sprite while set.
    std::shared_ptr<const Sprite> overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite);
    const Sprite* activeSprite() const { return overrideSprite_ ? overrideSprite_.get() : sprite_.get(); }

    Type type() const { return type_; }
    void SetType(Type type);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial 360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);

    float fillAmount() const { return fillAmount_; }
    // Kept within [0, 1].
    void SetFillAmount(float amount);

    // Sliced and tiled: whether the middle is drawn.
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);
    // Sliced and tiled: canvas units per sprite pixel of the border and the tiles; above 0.
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    static void Reflect(Fields<Image>& fields);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    void AddLinearFill(VertexHelper& mesh, Rect rect) const;
    void AddRadialFill(VertexHelper& mesh, Rect rect) const;
    void AddSlices(VertexHelper& mesh, const Sprite& sprite, bool tiled) const;

    std::shared_ptr<const Sprite> sprite_;
    std::shared_ptr<const Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool fillCenter_ = true;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

inline EnumDescription<Image::Type> ReflectEnum(Image::Type) {
    return {"Image.Type",
            {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Tiled", Image::Type::Tiled},
             {"Filled", Image::Type::Filled}}};
}

inline EnumDescription<Image::FillMethod> ReflectEnum(Image::FillMethod) {
    return {"Image.FillMethod",
            {{"Horizontal", Image::FillMethod::Horizontal}, {"Vertical", Image::FillMethod::Vertical},
             {"Radial90", Image::FillMethod::Radial90}, {"Radial180", Image::FillMethod::Radial180},
             {"Radial360", Image::FillMethod::Radial360}}};
}

}  // namespace engine
