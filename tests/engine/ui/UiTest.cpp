/*
 * Builds small scenes of UI elements and checks their rects, their parent and canvas lookup, the
 * clamping of alpha and fill, and where world-space canvases land on screen. Rects and lookups are
 * read straight after a change, with a frame stepped just for the destroyed component. Screen
 * placement and meshes follow from CanvasRegistry::UpdateCanvases, so the world canvas tests move
 * an object, call it, and then compare with what the camera itself projects.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

class UiTest : public gloam::testing::SceneFixture {};

TEST_F(UiTest, RectFollowsAnchorsPivotAndTheParentsSize) {
    auto& canvas = Create("Canvas").AddComponent<RectTransform>();
    canvas.sizeDelta = {800, 600};
    auto& panelObject = engine::GameObject::Create("Panel", canvas.transform());
    auto& panel = panelObject.AddComponent<RectTransform>();

    // Stretched over the left half, 20 units narrower, pivot at the lower-left corner.
    panel.anchorMin = {0, 0};
    panel.anchorMax = {0.5f, 1};
    panel.pivot = {0, 0};
    // Added to the anchored span: half of 800 less 20 is 380 wide, and the full 600 plus 0 is 600
    // high.
    panel.sizeDelta = {-20, 0};
    panel.anchoredPosition = {10, 0};
    // rect() is measured from the panel's own pivot, here its lower-left corner, so it starts at
    // zero.
    EXPECT_EQ(panel.rect(), Rect(0, 0, 380, 600));
    // Measured from the parent's centre: the left edge is at -400, and the anchored position moves
    // it by 10 to -390.
    EXPECT_EQ(panel.RectInParent(), Rect(-390, -300, 380, 600));

    // Centred fixed size: the rect is centred on the pivot whatever the parent.
    panel.anchorMin = panel.anchorMax = panel.pivot = {0.5f, 0.5f};
    panel.sizeDelta = {100, 50};
    EXPECT_EQ(panel.rect(), Rect(-50, -25, 100, 50));
    // The anchored position of {10, 0} still applies, so the left edge is -50 + 10 = -40.
    EXPECT_EQ(panel.RectInParent(), Rect(-40, -25, 100, 50));
}

// Elements keep what is above them between hierarchy changes: each kind of change must show at once.
TEST_F(UiTest, ElementsFindTheirParentAndCanvasAgainAfterAnyHierarchyChange) {
    auto& outer = Create("Outer").AddComponent<engine::Canvas>();
    auto& other = Create("Other").AddComponent<engine::Canvas>();
    auto& panel = engine::GameObject::Create("Panel", outer.transform()).AddComponent<RectTransform>();
    panel.sizeDelta = {200, 100};
    // Has no RectTransform yet, so the element's search for a parent has to pass over it to the
    // panel.
    engine::GameObject& plain = engine::GameObject::Create("Plain", panel.transform());
    auto& element = engine::GameObject::Create("Element", plain.transform()).AddComponent<RectTransform>();
    // Stretched over its parent with no size of its own, so the element's size tells which parent
    // it was laid out against.
    element.anchorMin = Vector2::zero();
    element.anchorMax = Vector2::one();
    element.sizeDelta = Vector2::zero();
    EXPECT_EQ(element.parentElement(), &panel);
    EXPECT_EQ(element.canvas(), &outer);
    EXPECT_EQ(element.rect().size(), Vector2(200, 100));

    auto& middle = plain.AddComponent<RectTransform>();
    middle.sizeDelta = {50, 40};
    EXPECT_EQ(element.parentElement(), &middle) << "a rect added between";
    EXPECT_EQ(element.rect().size(), Vector2(50, 40));

    plain.transform().SetParent(&other.transform(), false);
    EXPECT_EQ(element.canvas(), &other) << "moved to another canvas";
    EXPECT_TRUE(other.isRootCanvas());

    // The chain is now Outer, Panel, Other, Plain, Element.
    other.transform().SetParent(&panel.transform(), false);
    EXPECT_FALSE(other.isRootCanvas()) << "a canvas moved into another";
    EXPECT_EQ(&other.rootCanvas(), &outer);
    // With canvases nested, the element reports the root one, not the nearest, which would be
    // Other.
    EXPECT_EQ(element.canvas(), &outer);

    // Plain loses its rect again, so the next one up is that of the canvas object Other. The check
    // comes after a frame step, so the destruction need not show at once.
    engine::Object::Destroy(middle);
    StepFrames(1);
    EXPECT_EQ(element.parentElement(), other.GetComponent<RectTransform>()) << "the rect between destroyed";
}

TEST_F(UiTest, AlphaAndFillStayWithinZeroAndOne) {
    auto& group = Create().AddComponent<engine::CanvasGroup>();
    auto& image = Create().AddComponent<engine::Image>();
    // Paired by index with the expected values; the loop's bound must grow with them. NaN compares
    // false with every number, so a plain range test could let it through; it has to come out as
    // 0.
    const float inputs[] = {-0.5f, 0.25f, 1.5f, std::nanf("")};
    const float expected[] = {0.0f, 0.25f, 1.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        group.SetAlpha(inputs[i]);
        image.SetFillAmount(inputs[i]);
        EXPECT_FLOAT_EQ(group.alpha(), expected[i]) << inputs[i];
        EXPECT_FLOAT_EQ(image.fillAmount(), expected[i]) << inputs[i];
    }
}

// A world canvas is drawn where the main camera sees its object, its units the size of world units there.
TEST_F(UiTest, AWorldCanvasSitsWhereTheCameraSeesItsObjectAndHidesBehindTheCamera) {
    auto& eye = Create("Eye");
    eye.tag = "MainCamera";
    auto& camera = eye.AddComponent<engine::Camera>();
    auto& label = Create("Label");
    label.SetActive(false);  // its mode set before it wakes, as a data file sets it
    auto& rect = label.AddComponent<RectTransform>();
    rect.sizeDelta = {2, 1};
    // Gives the canvas something to show; a canvas with nothing visible is not placed, as the next
    // test checks.
    label.AddComponent<engine::Image>();
    auto& canvas = label.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
    label.SetActive(true);
    auto& registry = app().GetService<engine::CanvasRegistry>();

    label.transform().SetPosition({1, 2, 10});
    registry.UpdateCanvases();
    ASSERT_TRUE(canvas.isOnScreen());
    engine::Vector3 seen = camera.WorldToScreenPoint({1, 2, 10});
    EXPECT_EQ(rect.LocalToScreen({0, 0}), Vector2(seen.x, seen.y)) << "its pivot on its object";
    EXPECT_EQ(rect.rect(), Rect(-1, -0.5f, 2, 1)) << "it keeps its own size";
    // A point one world unit to the right at the same depth, so its distance from the first point
    // on screen is the expected length of one canvas unit.
    engine::Vector3 right = camera.WorldToScreenPoint({2, 2, 10});
    EXPECT_NEAR(rect.LocalToScreen({1, 0}).x, right.x, 0.01f) << "one unit of it is one world unit there";

    // The camera stands at z 0, so the depth goes from 10 to 20 and perspective halves the size on
    // screen.
    label.transform().SetPosition({0, 0, 20});
    registry.UpdateCanvases();
    EXPECT_NEAR(rect.LocalToScreen({1, 0}).x - rect.LocalToScreen({0, 0}).x, (right.x - seen.x) / 2, 0.01f)
        << "half the size twice as far";

    label.transform().SetPosition({0, 0, -5});
    registry.UpdateCanvases();
    EXPECT_FALSE(canvas.isOnScreen()) << "behind the camera";
    eye.SetActive(false);
    // Back to the place where it was on screen before, so that the missing camera alone can
    // account for the result.
    label.transform().SetPosition({1, 2, 10});
    registry.UpdateCanvases();
    EXPECT_FALSE(canvas.isOnScreen()) << "no camera";
}

// Bars over an enemy stay hidden until its first hit: their canvas is not placed nor laid out meanwhile, and
// shows in the right place, with fresh meshes, on the frame its bar comes on.
TEST_F(UiTest, AWorldCanvasWithItsBarsHiddenWaitsAndShowsInPlaceOnTheFrameTheyShow) {
    auto& eye = Create("Eye");
    eye.tag = "MainCamera";
    auto& camera = eye.AddComponent<engine::Camera>();
    auto& holder = Create("Bars");
    holder.SetActive(false);
    auto& rect = holder.AddComponent<RectTransform>();
    rect.sizeDelta = {2, 0.2f};
    auto& canvas = holder.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
    auto& barObject = engine::GameObject::Create("Bar", holder.transform());
    auto& bar = barObject.AddComponent<RectTransform>();
    // The bar fills its canvas, so its rect at the end is the canvas size of 2 by 0.2 around a
    // centred pivot.
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 1};
    bar.sizeDelta = {0, 0};
    auto& fill = barObject.AddComponent<engine::Image>();
    holder.SetActive(true);
    auto& registry = app().GetService<engine::CanvasRegistry>();

    holder.transform().SetPosition({1, 2, 10});
    registry.UpdateCanvases();
    Vector2 shownAt = rect.LocalToScreen({0, 0});
    // Switches off the bar but not the canvas object, which stays active with nothing to draw.
    barObject.SetActive(false);
    EXPECT_TRUE(canvas.showsNothing());
    holder.transform().SetPosition({-1, 0, 10});
    // Taken after the first build, so a later difference comes from the updates below.
    std::uint64_t rebuilds = registry.meshRebuilds();
    registry.UpdateCanvases();
    EXPECT_EQ(rect.LocalToScreen({0, 0}), shownAt) << "hidden, it keeps its last place";
    EXPECT_EQ(registry.meshRebuilds(), rebuilds);

    barObject.SetActive(true);
    // Changed after the bar comes back and before the update, so the one call below has to both
    // place the canvas and build the new mesh.
    fill.SetFillAmount(0.5f);
    registry.UpdateCanvases();
    EXPECT_FALSE(canvas.showsNothing());
    engine::Vector3 seen = camera.WorldToScreenPoint({-1, 0, 10});
    EXPECT_EQ(rect.LocalToScreen({0, 0}), Vector2(seen.x, seen.y)) << "shown, it is where its object is now";
    EXPECT_GT(registry.meshRebuilds(), rebuilds) << "its bar's mesh is built on the frame it shows";
    EXPECT_EQ(fill.rectTransform()->rect(), Rect(-1, -0.1f, 2, 0.2f));
}

}  // namespace
