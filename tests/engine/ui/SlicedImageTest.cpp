#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Image;
using engine::Vector2;

class SlicedImageTest : public gloam::testing::SceneFixture {
protected:
    SlicedImageTest() : canvas(Create("Canvas").AddComponent<engine::Canvas>()) {}

    // A 40x40 sprite with a 10-pixel border on every side, in a rect of `size` from (0, 0).
    Image& MakeImage(Image::Type type, Vector2 size) {
        GameObject& object = engine::GameObject::Create("Panel", canvas.transform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.pivot = {0, 0};
        rect.sizeDelta = size;
        auto& image = object.AddComponent<Image>();
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "panel";
        sprite->rect = {0, 0, 40, 40};
        sprite->border = {10, 10, 10, 10};
        image.SetSprite(sprite);
        image.SetType(type);
        return image;
    }

    using GameObject = engine::GameObject;

    // The distinct x (or y) edges of the mesh's vertices, and the UVs along that axis at them.
    static std::set<float> Edges(const Image& image, bool x) {
        std::set<float> edges;
        for (const auto& v : image.mesh().vertices()) edges.insert(x ? v.position.x : v.position.y);
        return edges;
    }
    static std::set<float> Uvs(const Image& image, bool x) {
        std::set<float> uvs;
        for (const auto& v : image.mesh().vertices()) uvs.insert(x ? v.uv0.x : v.uv0.y);
        return uvs;
    }

    engine::Canvas& canvas;
};

TEST_F(SlicedImageTest, SlicedKeepsTheBorderAndStretchesTheMiddle) {
    Image& image = MakeImage(Image::Type::Sliced, {200, 100});
    StepFrames(1);
    EXPECT_EQ(image.mesh().vertices().size(), 9u * 4u);
    EXPECT_EQ(Edges(image, true), (std::set<float>{0, 10, 190, 200}));
    EXPECT_EQ(Edges(image, false), (std::set<float>{0, 10, 90, 100}));
    EXPECT_EQ(Uvs(image, true), (std::set<float>{0, 0.25f, 0.75f, 1}));

    // Without the middle, eight slices; twice the units per pixel, twice the border.
    image.SetFillCenter(false);
    image.SetPixelsPerUnitMultiplier(2);
    StepFrames(1);
    EXPECT_EQ(image.mesh().vertices().size(), 8u * 4u);
    EXPECT_EQ(Edges(image, true), (std::set<float>{0, 20, 180, 200}));

    // A rect narrower than the border shrinks both sides alike; the picture's UVs stay.
    image.SetPixelsPerUnitMultiplier(1);
    image.rectTransform()->sizeDelta = {10, 100};
    StepFrames(1);
    EXPECT_EQ(Edges(image, true), (std::set<float>{0, 5, 10}));
    EXPECT_EQ(Uvs(image, true), (std::set<float>{0, 0.25f, 0.75f, 1}));
}

TEST_F(SlicedImageTest, TiledRepeatsTheMiddleAtItsSizeAndCutsTheLastTile) {
    // The middle is 20x20 per tile; 70 wide between the borders is three whole tiles and half of one.
    Image& image = MakeImage(Image::Type::Tiled, {90, 40});
    StepFrames(1);
    EXPECT_EQ(Edges(image, true), (std::set<float>{0, 10, 30, 50, 70, 80, 90}));
    EXPECT_EQ(Edges(image, false), (std::set<float>{0, 10, 30, 40}));
    // At x 80 the cut tile ends half-way through the middle's UV span, and the right border starts.
    std::set<float> at80;
    for (const auto& v : image.mesh().vertices()) {
        if (v.position.x == 80) at80.insert(v.uv0.x);
    }
    EXPECT_EQ(at80, (std::set<float>{0.5f, 0.75f}));

    // Without a sprite both types draw as one plain quad.
    image.SetSprite(nullptr);
    StepFrames(1);
    EXPECT_EQ(image.mesh().vertices().size(), 4u);
}

TEST_F(SlicedImageTest, ATinySpriteNeverFloodsTheMesh) {
    Image& image = MakeImage(Image::Type::Tiled, {4000, 4000});
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, 1, 1};
    image.SetSprite(sprite);
    StepFrames(1);
    EXPECT_LE(image.mesh().vertices().size(), 4u * 4100u);
    EXPECT_GT(image.mesh().vertices().size(), 4u * 1000u);
}

}  // namespace
