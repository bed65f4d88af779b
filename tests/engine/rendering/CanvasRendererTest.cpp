/*
 * Draws UI elements over a rendered scene in a real window and judges the result by counting
 * bright pixels in the captured picture. Add places an element by a rectangle in pixels from the
 * bottom-left corner, DrawUi renders and captures, and BrightPixels counts inside a rectangle
 * given in the same coordinates.
 */
#include <gtest/gtest.h>

#include "engine/rendering/CanvasRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/WindowFixture.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

class CanvasRendererTest : public gloam::testing::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip in the base SetUp ends only that function, so this one must stop by itself before
        // it makes a renderer.
        if (IsSkipped()) return;
        canvasRenderer_ = std::make_unique<engine::CanvasRenderer>();
        canvas = &Create("Canvas").AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        // The canvas renderer goes first, while the window fixture it draws with is still up.
        canvasRenderer_.reset();
        WindowFixture::TearDown();
    }

    // An element at a rect of the screen, in pixels from the bottom-left corner.
    template <class T>
    T& Add(Rect rect) {
        engine::GameObject& object = Create("Element");
        object.transform().SetParent(canvas->transform());
        auto& element = object.AddComponent<engine::RectTransform>();
        // With anchors and pivot all at the parent's bottom-left corner, anchoredPosition is the
        // element's own lower-left corner and sizeDelta its full size.
        element.anchorMin = element.anchorMax = element.pivot = {0, 0};
        element.anchoredPosition = rect.position();
        element.sizeDelta = rect.size();
        return object.AddComponent<T>();
    }

    engine::Picture DrawUi() {
        // The scene is drawn before the canvas so that the UI ends up on top, and the capture
        // comes last.
        renderer().Render(View({0, 0, -10}, {0, 0, 0}));
        canvasRenderer_->Render(window().width(), window().height());
        return Capture();
    }

    // Pixels brighter than the background inside a screen rect (from the bottom-left corner).
    static int BrightPixels(const engine::Picture& picture, Rect rect) {
        int count = 0;
        for (int y = static_cast<int>(rect.yMin()); y < static_cast<int>(rect.yMax()); ++y) {
            for (int x = static_cast<int>(rect.xMin()); x < static_cast<int>(rect.xMax()); ++x) {
                // Picture rows count from the top and y from the bottom, so y = 0 reads the last
                // row, height - 1.
                Color c = Pixel(picture, x, picture.height - 1 - y);
                // The channels add up to 3 for white; a pixel counts as bright above half of that.
                if (c.r + c.g + c.b > 1.5f) ++count;
            }
        }
        return count;
    }

    engine::Canvas* canvas = nullptr;
    std::unique_ptr<engine::CanvasRenderer> canvasRenderer_;
};

TEST_F(CanvasRendererTest, TextDrawsGlyphPixelsInsideItsRectOnly) {
    Rect box(40, 60, 220, 80);
    auto& text = Add<engine::Text>(box);
    text.SetText("Hello");
    text.SetFontSize(48);

    engine::Picture picture = DrawUi();
    int inside = BrightPixels(picture, box);
    EXPECT_GT(inside, 200) << "glyph strokes are drawn";
    // The box holds 220 * 80 = 17600 pixels, so fewer than 8800 may be bright.
    EXPECT_LT(inside, static_cast<int>(box.width * box.height) / 2) << "glyphs, not a filled box";
    EXPECT_EQ(BrightPixels(picture, Rect(0, 0, kWidth, box.yMin())), 0);
    EXPECT_EQ(BrightPixels(picture, Rect(box.xMax(), 0, kWidth - box.xMax(), kHeight)), 0);
}

TEST_F(CanvasRendererTest, ImagesShowTheirColourAndAHiddenCanvasGroupDrawsNothing) {
    auto& image = Add<engine::Image>(Rect(100, 100, 50, 50));
    image.SetColor(Color::white());
    engine::Picture shown = DrawUi();
    // The edges fall on whole pixels, so a white square fills exactly 50 * 50 = 2500.
    EXPECT_EQ(BrightPixels(shown, Rect(100, 100, 50, 50)), 2500);
    EXPECT_GE(canvasRenderer_->graphicsDrawn(), 1);

    // The group sits on the canvas object yet hides the image below it. The count of 0 shows that
    // the image is skipped, not drawn transparent.
    canvas->gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    engine::Picture hidden = DrawUi();
    EXPECT_EQ(BrightPixels(hidden, Rect(0, 0, kWidth, kHeight)), 0);
    EXPECT_EQ(canvasRenderer_->graphicsDrawn(), 0);
}

}  // namespace
