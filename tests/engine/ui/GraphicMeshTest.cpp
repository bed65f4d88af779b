/*
 * Checks the meshes that UI graphics generate: when they are rebuilt, what shape and colours they
 * get, and how scalers, layout groups and parents size and place them. Add puts a sized graphic on
 * the shared canvas, and stepping a frame brings its mesh up to date. Rebuilds reads a running
 * total from the canvas registry, so the tests save it after a first frame and compare later
 * counts with that start.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIColorEffect.h"
#include "engine/ui/UIGradient.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

class GraphicMeshTest : public gloam::testing::SceneFixture {
protected:
    // A reference has to be bound in the initialiser list. The base fixture is built before it, so
    // Create can already be used here.
    GraphicMeshTest() : canvas(Create("Canvas").AddComponent<engine::Canvas>()) {}

    template <class T>
    T& Add(const std::string& name, Vector2 size, engine::Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent ? *parent : canvas.transform());
        // The rect is added and sized before the component, so T finds its element in place. While
        // the anchors coincide, sizeDelta is the whole size; a stretched element uses it as an
        // offset from its parent's size.
        object.AddComponent<RectTransform>().sizeDelta = size;
        return object.AddComponent<T>();
    }

    std::uint64_t Rebuilds() { return app().GetService<engine::CanvasRegistry>().meshRebuilds(); }

    engine::Canvas& canvas;
};

TEST_F(GraphicMeshTest, MeshesRebuildOnlyWhenTheirLookOrSizeChanges) {
    auto& image = Add<engine::Image>("Bar", {200, 20});
    image.SetType(engine::Image::Type::Filled);
    image.SetFillMethod(engine::Image::FillMethod::Horizontal);
    auto& label = Add<engine::Text>("Label", {300, 50});
    label.SetText("12");
    StepFrames(1);
    // Taken after the first frame, so the initial builds of both graphics are already counted.
    std::uint64_t start = Rebuilds();

    StepFrames(5);
    EXPECT_EQ(Rebuilds(), start);

    image.SetFillAmount(0.25f);
    // Setting an equal text must not mark the label as changed, so the count below goes up by the
    // image alone.
    label.SetText("12");  // the same text
    StepFrames(1);
    EXPECT_EQ(Rebuilds(), start + 1);
    ASSERT_EQ(image.mesh().vertices().size(), 4u);
    // The bar spans -100 to 100, and a quarter of its 200 units is 50, so the filled part's right
    // edge is at -50.
    EXPECT_FLOAT_EQ(image.mesh().vertices()[2].position.x, -100 + 50);

    // Size and colour change in the same frame, and together they cost one rebuild.
    label.rectTransform()->sizeDelta = {400, 50};
    label.SetColor(engine::Color::red());
    StepFrames(1);
    EXPECT_EQ(Rebuilds(), start + 2);
    EXPECT_EQ(label.mesh().vertices()[0].color, Color32(255, 0, 0, 255));
}

TEST_F(GraphicMeshTest, RadialFillCoversItsShareOfTheRect) {
    auto& image = Add<engine::Image>("Cooldown", {100, 100});
    image.SetType(engine::Image::Type::Filled);
    image.SetFillAmount(0.5f);
    StepFrames(1);
    // Half a clockwise turn from the bottom: the left half of the square, as a fan about the centre.
    float area = 0;
    const auto& v = image.mesh().vertices();
    const auto& idx = image.mesh().indices();
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        auto a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // Half the cross product of two edges is the triangle's area. The absolute value makes the
        // sum independent of the winding.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        EXPECT_LE(std::max({a.x, b.x, c.x}), 0.001f);
    }
    // Half of the 100 by 100 square is 5000. Together with the bound on x this shows that the left
    // half is filled, without fixing how many triangles the fan has.
    EXPECT_NEAR(area, 5000, 1);
}

TEST_F(GraphicMeshTest, EffectsRewriteTheFreshMesh) {
    auto& image = Add<engine::Image>("Card", {100, 50});
    auto& gradient = image.gameObject().AddComponent<engine::UIGradient>();
    gradient.direction = engine::UIGradient::Direction::Horizontal;
    gradient.color1 = engine::Color::red();
    gradient.color2 = engine::Color::blue();
    StepFrames(1);
    const auto& v = image.mesh().vertices();
    EXPECT_EQ(v[0].color, Color32(255, 0, 0, 255));  // lower left
    EXPECT_EQ(v[2].color, Color32(0, 0, 255, 255));  // upper right

    // Added after the gradient and working on its colours: at full strength the red corner turns
    // grey.
    auto& tone = image.gameObject().AddComponent<engine::UIColorEffect>();
    tone.SetEffectFactor(1.0f);
    StepFrames(1);
    // Pure red weighs 0.299 in the grey value, about 76 of 255. The same conversion is used for
    // the expected value, so rounding cannot differ.
    std::uint8_t grey = Color32::From(engine::Color(0.299f, 0.299f, 0.299f)).r;
    EXPECT_EQ(image.mesh().vertices()[0].color, Color32(grey, grey, grey, 255));
    tone.SetEnabled(false);
    StepFrames(1);
    // The red is back because the mesh is built anew and the remaining effects run on that. An
    // effect applied to the old result would have left the corner grey.
    EXPECT_EQ(image.mesh().vertices()[0].color, Color32(255, 0, 0, 255));
}

TEST_F(GraphicMeshTest, ScalerAndLayoutGroupsPlaceChildren) {
    auto& scaler = canvas.gameObject().AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {960, 1080};
    // Zero matches the width alone: 1920 / 960 = 2. One matches the height alone: 1080 / 1080 = 1.
    scaler.SetMatchWidthOrHeight(0.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
    scaler.SetMatchWidthOrHeight(1.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);

    auto& row = Add<engine::HorizontalLayoutGroup>("Row", {400, 100});
    row.padding = {10, 10, 5, 5};
    row.spacing = 20;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& a = Add<engine::Image>("A", {50, 40}, &row.transform());
    auto& b = Add<engine::Image>("B", {100, 40}, &row.transform());
    StepFrames(1);
    // 170 wide in 380 inside: starts 10 + 105 in from the group's left edge (-200), centred vertically.
    EXPECT_EQ(a.rectTransform()->RectInParent(), Rect(-85, -20, 50, 40));
    // B follows A's 50 units of width and the spacing of 20: -85 + 50 + 20 = -15.
    EXPECT_EQ(b.rectTransform()->RectInParent(), Rect(-15, -20, 100, 40));

    auto& grid = Add<engine::GridLayoutGroup>("Grid", {300, 300});
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    // The cells' own size of 1 by 1 does not count; the grid gives them its cell size.
    for (int i = 0; i < 3; ++i) Add<engine::Image>("Cell", {1, 1}, &grid.transform());
    StepFrames(1);
    // Two columns fit in 300: the third cell starts the second row.
    auto& third = *grid.transform().GetChild(2).gameObject().GetComponent<RectTransform>();
    // Two columns take 210 units and a third would need 320. The top edge is at 150; one row and
    // its gap take 60, and the cell's own height of 50 leads down to its lower edge at y = 40.
    EXPECT_EQ(third.RectInParent(), Rect(-150, 150 - 60 - 50, 100, 50));
}

// The canvas's graphics are walked once and kept until its subtree changes: one added, moved in or switched
// back on later still gets its mesh.
TEST_F(GraphicMeshTest, GraphicsAddedMovedInOrSwitchedOnLaterGetTheirMeshes) {
    Add<engine::Image>("First", {10, 10});
    StepFrames(1);
    std::uint64_t start = Rebuilds();
    auto& later = Add<engine::Image>("Later", {10, 10});
    StepFrames(1);
    // One more and not two: First keeps the mesh it has.
    EXPECT_EQ(Rebuilds(), start + 1);
    EXPECT_EQ(later.mesh().vertices().size(), 4u);

    later.gameObject().SetActive(false);
    StepFrames(1);
    later.gameObject().SetActive(true);
    StepFrames(1);
    // Switching off costs no rebuild and switching on costs one, so the total for the pair is one.
    EXPECT_EQ(Rebuilds(), start + 2);

    GameObject& outside = Create("Outside");
    outside.AddComponent<RectTransform>().sizeDelta = {20, 20};
    auto& moved = outside.AddComponent<engine::Image>();
    StepFrames(1);
    EXPECT_EQ(Rebuilds(), start + 2) << "a graphic on no canvas is not updated";
    // The object itself is unchanged by the move, so the rebuild below comes from its arrival
    // under the canvas.
    outside.transform().SetParent(&canvas.transform(), false);
    StepFrames(1);
    EXPECT_EQ(Rebuilds(), start + 3);
    EXPECT_EQ(moved.mesh().vertices().size(), 4u);
}

// A stretched graphic takes its size from the elements above it, through objects without a rect between.
TEST_F(GraphicMeshTest, AGraphicFollowsTheSizeOfTheElementsAboveIt) {
    GameObject& panel = GameObject::Create("Panel", canvas.transform());
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.sizeDelta = {200, 100};
    GameObject& plain = GameObject::Create("Plain", panel.transform());
    // The anchors set next stretch the image over its parent, which turns the negative size into
    // an inset: 200 - 10 = 190 wide. Plain has no rect, so the size must come from Panel.
    auto& fill = Add<engine::Image>("Fill", {-10, -20}, &plain.transform());
    fill.rectTransform()->anchorMin = Vector2::zero();
    fill.rectTransform()->anchorMax = Vector2::one();
    auto width = [&] { return fill.mesh().vertices()[2].position.x - fill.mesh().vertices()[0].position.x; };
    StepFrames(1);
    std::uint64_t start = Rebuilds();
    EXPECT_FLOAT_EQ(width(), 190);

    // The graphic and its own rect stay untouched here. The rebuild has to come from noticing that
    // an element further up has changed.
    panelRect.sizeDelta = {300, 100};
    StepFrames(1);
    EXPECT_EQ(Rebuilds(), start + 1);
    EXPECT_FLOAT_EQ(width(), 290);
    EXPECT_EQ(fill.rectTransform()->rect(), Rect(-145, -40, 290, 80));

    StepFrames(2);
    // Idle frames afterwards add nothing, so the new size was remembered and is not seen as a
    // change again.
    EXPECT_EQ(Rebuilds(), start + 1);
}

}  // namespace
