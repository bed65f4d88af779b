/*
 * Builds single widgets on a bare canvas, sets their properties and checks what comes out: vertex
 * colours and positions, rects, graphic colours and text. Where a mesh is read straight away the
 * test calls Rebuild itself; where the number of rebuilds matters it steps frames and compares a
 * counter. Mesh corners are read in the order lower left, upper left, upper right, lower right.
 * Expected colours and slants are worked out in the tests from the same inputs the widgets get.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ColoredDotToggle.h"
#include "game/ui/GrayscaleGroup.h"
#include "game/ui/MultiText.h"
#include "game/ui/SkewedImage.h"
#include "game/ui/TrapezoidElement.h"
#include "game/ui/UIGradientButWithGrayscale.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using gloam::UIGradientButWithGrayscale;
using Direction = UIGradientButWithGrayscale::Direction;

// Needs no level or input, only a scene with one canvas that a test's graphics hang under.
class WidgetsTest : public gloam::testing::SceneFixture {
protected:
    // The canvas is a reference, so it must be bound here; the base fixture is already constructed
    // and can create objects.
    WidgetsTest() : canvas(Create("Canvas").AddComponent<engine::Canvas>()) {}

    // Without a parent the object goes under the canvas. The RectTransform is added and sized
    // before T, so T finds a rect on its object from the start.
    template <class T>
    T& Add(const std::string& name, engine::Vector2 size, engine::Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent ? *parent : canvas.transform());
        object.AddComponent<engine::RectTransform>().sizeDelta = size;
        return object.AddComponent<T>();
    }

    // A running total for the whole application, so only the difference between two readings means
    // anything.
    std::uint64_t Rebuilds() { return app().GetService<engine::CanvasRegistry>().meshRebuilds(); }

    engine::Canvas& canvas;
};

TEST_F(WidgetsTest, GradientCornersFollowDirectionOffsetsAndGrayscale) {
    const Color red = Color::red(), blue = Color::blue(), green = Color::green(), white = Color::white();
    const Color halfRed(1, 0, 0, 0.5f);
    // Horizontal runs from colour 1 on the left to colour 2 on the right, vertical from colour 1
    // at the top to colour 2 at the bottom. Diagonal gives each corner its own colour: 1 lower
    // left, 3 upper left, 4 upper right, 2 lower right. In the grey case pure red weighs 0.299, so
    // all three channels become 0.299.
    struct Case {
        const char* name;
        Direction direction;
        // Zero in each case here; the angled gradient has its own test.
        float rotation;
        float offset;
        float grayscale;
        Color c1, c2, c3, c4;
        // Expected at the lower-left, upper-left, upper-right and lower-right corners.
        Color corners[4];
    } cases[] = {
        {"horizontal", Direction::Horizontal, 0, 0, 0, red, blue, white, white, {red, red, blue, blue}},
        {"vertical", Direction::Vertical, 0, 0, 0, red, blue, white, white, {blue, red, red, blue}},
        {"diagonal", Direction::Diagonal, 0, 0, 0, red, blue, green, white, {red, green, white, blue}},
        // Half way at the bottom edge, and past colour 1 at the top (extrapolated at 1.5).
        {"offset", Direction::Vertical, 0, 0.5f, 0, white, Color::black(), white, white,
         {Color(0.5f, 0.5f, 0.5f), Color(1.5f, 1.5f, 1.5f), Color(1.5f, 1.5f, 1.5f), Color(0.5f, 0.5f, 0.5f)}},
        // Full grey is opaque, whatever the colour's own alpha.
        {"grey", Direction::Horizontal, 0, 0, 1, halfRed, halfRed, white, white,
         {Color(0.299f, 0.299f, 0.299f), Color(0.299f, 0.299f, 0.299f), Color(0.299f, 0.299f, 0.299f),
          Color(0.299f, 0.299f, 0.299f)}},
    };
    for (const Case& c : cases) {
        // A new image for each case, so no setting carries over from the case before.
        auto& image = Add<engine::Image>(c.name, {200, 100});
        auto& gradient = image.gameObject().AddComponent<UIGradientButWithGrayscale>();
        gradient.SetDirection(c.direction);
        gradient.SetRotation(c.rotation);
        gradient.SetOffset(c.offset);
        gradient.grayscale = c.grayscale;
        gradient.SetColor1(c.c1);
        gradient.SetColor2(c.c2);
        gradient.SetColor3(c.c3);
        gradient.SetColor4(c.c4);
        // The vertices are read without stepping a frame, so the mesh has to be rebuilt by hand
        // once all the values are set.
        image.Rebuild();
        for (int i = 0; i < 4; ++i) {
            // The expected colour goes through the same conversion as the vertex, so values beyond
            // 1, such as 1.5, are compared in their stored form.
            EXPECT_EQ(image.mesh().vertices()[static_cast<std::size_t>(i)].color, Color32::From(c.corners[i]))
                << c.name << " corner " << i;
        }
    }
}

TEST_F(WidgetsTest, AnAngledGradientCanHonourTheAspectAndSettersRebuildOnlyOnChange) {
    auto& image = Add<engine::Image>("Wide", {200, 100});
    auto& gradient = image.gameObject().AddComponent<UIGradientButWithGrayscale>();
    gradient.SetDirection(Direction::Angle);
    gradient.SetRotation(45);
    gradient.SetColor1(Color::white());
    gradient.SetColor2(Color::black());
    image.Rebuild();
    // At 45 degrees in the unit square the lower-right corner lies on the middle line: half way.
    EXPECT_EQ(image.mesh().vertices()[3].color, Color32::From(Color(0.5f, 0.5f, 0.5f)));
    gradient.SetIgnoreAspectRatio(false);
    image.Rebuild();
    // Corrected for a 2:1 rect: (c, s) = normalised(cos 45 / 2, sin 45), v = s * 0.5 - c * 0.5 + 0.5.
    float c = std::cos(0.7853982f) * 0.5f, s = std::sin(0.7853982f), n = std::sqrt(c * c + s * s);
    // In numbers: c / n is about 0.447 and s / n about 0.894, so v = 0.447 - 0.224 + 0.5 = 0.724.
    // The corner is thus clearly lighter than the half grey of the uncorrected gradient.
    float v = (s / n) * 0.5f - (c / n) * 0.5f + 0.5f;
    EXPECT_EQ(image.mesh().vertices()[3].color, Color32::From(Color(v, v, v)));

    // Lets rebuilds still pending from the setters above happen first, so they are not counted
    // below.
    StepFrames(1);
    std::uint64_t before = Rebuilds();
    gradient.SetColor1(Color::white());
    // Floats near 45 lie about 0.000004 apart, so this literal rounds to 45 itself and the setter
    // sees no change.
    gradient.SetRotation(45.000001f);
    gradient.grayscale = 1;  // shows only at the next rebuild
    StepFrames(1);
    EXPECT_EQ(Rebuilds(), before);
    gradient.SetColor1(Color::red());
    StepFrames(1);
    // Exactly one more: the new colour triggers it, and the greyscale set earlier comes along
    // without a rebuild of its own.
    EXPECT_EQ(Rebuilds(), before + 1);
}

TEST_F(WidgetsTest, GrayscaleGroupsClampAndRebuildTheirGraphicsOnlyWhenActive) {
    auto& root = Add<engine::Image>("Card", {100, 100});
    auto& icon = Add<engine::Image>("Icon", {50, 50}, &root.transform());
    // Blue has to be set before the greyscale component is added, because that is when the
    // component captures its base colour.
    icon.SetColor(Color(0, 0, 1, 1));
    icon.gameObject().AddComponent<gloam::UIImageGrayscale>();
    auto& gradient = root.gameObject().AddComponent<UIGradientButWithGrayscale>();
    // Added last, because the group's lists are expected to be filled before any frame runs: the
    // gradient on its own object and the image on the child.
    auto& group = root.gameObject().AddComponent<gloam::GrayscaleGroup>();
    ASSERT_EQ(group.uiGradients.size(), 1u);
    ASSERT_EQ(group.uiImages.size(), 1u);
    // Builds the meshes once, so a dirty mesh further down can only come from SetGrayscale.
    StepFrames(1);

    group.SetGrayscale(1.5f);
    EXPECT_FLOAT_EQ(group.grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(gradient.grayscale, 1.0f);
    // Full blue weighs 0.114 in grey, and the image keeps its alpha of 1.
    EXPECT_EQ(icon.color(), Color(0.114f, 0.114f, 0.114f, 1));
    EXPECT_TRUE(root.verticesDirty());  // switched off and on: built anew

    // The image greys from the colour captured when its greyscale was added.
    icon.SetColor(Color::red());
    // With the root inactive the values must still be applied, but the off-and-on switch that
    // forces a rebuild must not turn the card on.
    root.gameObject().SetActive(false);
    group.SetGrayscale(0.0f);
    // Greyscale 0 brings back the captured blue, not the red set just before.
    EXPECT_EQ(icon.color(), Color(0, 0, 1, 1));
    EXPECT_FALSE(root.gameObject().activeSelf());
}

TEST_F(WidgetsTest, SkewedImagesLeanTheirSidesAndTrapezoidsInsetTheirMaskAndShadow) {
    auto& background = Add<gloam::SkewedImage>("Background", {200, 100});
    background.options.angle = 60;
    background.Rebuild();
    // The sideways shift over the full height: 100 / tan 60 is about 57.7, so the top corners move
    // from -100 and 100 to about -42.3 and 42.3.
    const float lean = 100 / std::tan(60 * 0.017453292f);
    const auto& v = background.mesh().vertices();
    EXPECT_NEAR(v[0].position.x, -100, 1e-3f);         // bottom left stays
    EXPECT_NEAR(v[1].position.x, -100 + lean, 1e-3f);  // top left leans in
    EXPECT_NEAR(v[2].position.x, 100 - lean, 1e-3f);
    EXPECT_NEAR(v[3].position.x, 100, 1e-3f);

    // Stretched over its parent with no size of its own, the mask starts out as large as the 200 x
    // 100 background.
    auto& mask = Add<gloam::SkewedImage>("Mask", {0, 0}, &background.transform());
    auto& maskRect = *mask.rectTransform();
    maskRect.anchorMin = {0, 0};
    maskRect.anchorMax = {1, 1};
    // The shadow hangs under the canvas and not under the background; the trapezoid reaches it
    // only through the reference set below.
    auto& shadowObject = Add<engine::Image>("Shadow", {0, 0});
    shadowObject.rectTransform()->anchorMin = {0, 0};
    shadowObject.rectTransform()->anchorMax = {1, 1};
    auto& shadow = shadowObject.gameObject().AddComponent<gloam::TrapezoidShadow>();
    shadow.rectTransform = shadowObject.rectTransform();
    auto& trapezoid = background.gameObject().AddComponent<gloam::TrapezoidElement>();
    trapezoid.backgroundImage = &background;
    trapezoid.foregroundMask = &mask;
    trapezoid.shadow = &shadow;
    auto css = engine::DataAsset::Create<gloam::TrapezoidCSS>();
    css->maskOptions.angle = 60;
    css->maskOptions.inverted = true;
    css->backgroundColor = Color::red();
    trapezoid.ApplyCSS(css.get());

    // The mask is inset by 10 on each side: 200 - 20 = 180 wide and 100 - 20 = 80 high, around the
    // same centre.
    EXPECT_EQ(maskRect.rect(), engine::Rect(-90, -40, 180, 80));
    // The mask options reach the background as well, so both shapes lean the same way.
    EXPECT_TRUE(background.options.inverted);
    EXPECT_EQ(background.color(), Color::red());
    // Both side edges move inward by the lean of the 100-high background, about 57.7, although the
    // shadow itself stretches over the canvas.
    EXPECT_NEAR(shadow.rectTransform->offsetMin().x, lean, 1e-3f);
    EXPECT_NEAR(shadow.rectTransform->offsetMax().x, -lean, 1e-3f);
    // The new options show in the vertices only after a rebuild.
    background.Rebuild();
    EXPECT_NEAR(background.mesh().vertices()[0].position.x, -100 + lean, 1e-3f);  // inverted: narrow at the bottom
}

TEST_F(WidgetsTest, MultiTextKeepsSpritesOnItsWhiteLayerOnlyAndTogglesApplyTheirStyleOnce) {
    auto& box = Create("Price").AddComponent<gloam::MultiText>();
    auto& white = Add<engine::Text>("White", {100, 50});
    auto& colored = Add<engine::Text>("Colored", {100, 50});
    box.whiteText = &white;
    box.coloredText = &colored;
    // The coloured layer gets sprite 0 in place of sprite 5, while the box still reports the text
    // it was given.
    box.SetText("<sprite=5>12");
    EXPECT_EQ(white.text(), "<sprite=5>12");
    EXPECT_EQ(colored.text(), "<sprite=0>12");
    EXPECT_EQ(box.text(), "<sprite=5>12");
    box.SetText("12 coins");
    EXPECT_EQ(colored.text(), "12 coins");

    auto& dot = Add<engine::Image>("Dot", {40, 40});
    auto& element = dot.gameObject().AddComponent<gloam::ColoredDotElement>();
    element.backgroundImage = &dot;
    auto& toggle = dot.gameObject().AddComponent<gloam::ColoredDotToggle>();
    toggle.coloredDotElement = &element;
    toggle.selectedCss = engine::DataAsset::Create<gloam::ColoredDotCSS>();
    toggle.selectedCss->backgroundColor = Color::green();
    toggle.SetActive(true);
    EXPECT_EQ(dot.color(), Color::green());
    // Black acts as a marker: if the second SetActive(true) applied the style again, the dot would
    // turn green.
    dot.SetColor(Color::black());
    toggle.SetActive(true);  // the same value: nothing applied again
    EXPECT_EQ(dot.color(), Color::black());
}

}  // namespace
