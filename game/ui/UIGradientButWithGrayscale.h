#pragma once

#include <array>

#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace gloam {

// Colours a graphic's vertices with a gradient of two colours along a direction, or four over the corners,
// every colour first blended toward its grey by `grayscale`. The setters ask for a new mesh only when the
// value changes; `grayscale` is a plain field that shows at the graphic's next rebuild.
class UIGradientButWithGrayscale : public engine::BaseMeshEffect {
public:
    enum class Direction { Horizontal, Vertical, Angle, Diagonal };
    enum class GradientStyle { Rect, Fit, Split };
    enum ColorSpace { Uninitialized = -1, Gamma = 0, Linear = 1 };

    // The corners `Split` uses, by vertex index modulo 4.
    static constexpr std::array<engine::Vector2, 4> s_SplitedCharacterPosition{
        engine::Vector2(0, 1), engine::Vector2(1, 1), engine::Vector2(1, 0), engine::Vector2(0, 0)};

    float grayscale = 0.0f;
    Direction m_Direction = Direction::Horizontal;
    engine::Color m_Color1 = engine::Color::white();
    engine::Color m_Color2 = engine::Color::white();
    engine::Color m_Color3 = engine::Color::white();
    engine::Color m_Color4 = engine::Color::white();
    float m_Rotation = 0.0f;
    float m_Offset1 = 0.0f;
    float m_Offset2 = 0.0f;
    GradientStyle m_GradientStyle = GradientStyle::Rect;
    int m_ColorSpace = Uninitialized;
    bool m_IgnoreAspectRatio = true;

    Direction direction() const { return m_Direction; }
    void SetDirection(Direction value);
    engine::Color color1() const { return m_Color1; }
    void SetColor1(engine::Color value);
    engine::Color color2() const { return m_Color2; }
    void SetColor2(engine::Color value);
    engine::Color color3() const { return m_Color3; }
    void SetColor3(engine::Color value);
    engine::Color color4() const { return m_Color4; }
    void SetColor4(engine::Color value);
    // -90 for Horizontal, 0 for Vertical, else the stored rotation.
    float rotation() const;
    void SetRotation(float value);
    float offset() const { return m_Offset1; }
    void SetOffset(float value);
    // x is the second offset, y the first.
    engine::Vector2 offset2() const { return {m_Offset2, m_Offset1}; }
    void SetOffset2(engine::Vector2 value);
    GradientStyle gradientStyle() const { return m_GradientStyle; }
    void SetGradientStyle(GradientStyle value);
    int colorSpace() const { return m_ColorSpace; }
    void SetColorSpace(int value);
    bool ignoreAspectRatio() const { return m_IgnoreAspectRatio; }
    void SetIgnoreAspectRatio(bool value);

    void ModifyMesh(engine::VertexHelper& mesh) override;

    static void Reflect(engine::Fields<UIGradientButWithGrayscale>& fields);

private:
    engine::Rect ReferenceRect(const engine::VertexHelper& mesh) const;
    void SetColor(engine::Color& field, engine::Color value);
};

inline engine::EnumDescription<UIGradientButWithGrayscale::Direction> ReflectEnum(UIGradientButWithGrayscale::Direction) {
    using D = UIGradientButWithGrayscale::Direction;
    return {"UIGradientButWithGrayscale.Direction",
            {{"Horizontal", D::Horizontal}, {"Vertical", D::Vertical}, {"Angle", D::Angle}, {"Diagonal", D::Diagonal}}};
}

inline engine::EnumDescription<UIGradientButWithGrayscale::GradientStyle> ReflectEnum(
    UIGradientButWithGrayscale::GradientStyle) {
    using S = UIGradientButWithGrayscale::GradientStyle;
    return {"UIGradientButWithGrayscale.GradientStyle", {{"Rect", S::Rect}, {"Fit", S::Fit}, {"Split", S::Split}}};
}

}  // namespace gloam
