/*
 * Checks that pictures on disk reach the engine as sprites and textures. The fixture writes
 * picture headers and border files into the test's content, and the tests then load them by path,
 * directly or through prefab components. Bad content is expected to give a null sprite or a
 * reported problem that names the file and field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/assets/ContentValidator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/assets/ContentTest.h"

namespace assets_test {
namespace {

using engine::Sprite;

// What a picture's size is read from: the PNG signature and the IHDR chunk's start.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length is given because the literal starts with NUL bytes; built from a plain C string
    // it would be empty. The chunk length 0x0d is 13: four bytes of width, four of height and the
    // five appended at the end.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (std::uint32_t value : {width, height}) {
        // PNG stores integers with the high byte first, so a width of 48 becomes 00 00 00 30.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

class PictureFileTest : public ContentTest {
protected:
    void SetUp() override {
        Write("resources/ui/panel.png", PngHeader(48, 32));
        // The four numbers are left, bottom, right and top, as the first test reads them back.
        Write("resources/ui/panel.sprite", R"({"border": [12, 8, 10, 6]})");
        Write("resources/ui/wide.png", PngHeader(20, 20));
        // Left and right together take 12 + 12 = 24 pixels of a picture 20 wide, so this border
        // cannot fit.
        Write("resources/ui/wide.sprite", R"({"border": [12, 0, 12, 0]})");
        Write("resources/ui/noise.png", PngHeader(64, 64));
    }
};

TEST_F(PictureFileTest, SpritesCarryTheBorderOfTheirSpriteFile) {
    auto panel = engine::Resources::Load<Sprite>("ui/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->path, "resources/ui/panel");
    EXPECT_EQ(panel->rect.size(), engine::Vector2(48, 32));
    EXPECT_FLOAT_EQ(panel->border.left, 12);
    EXPECT_FLOAT_EQ(panel->border.bottom, 8);
    EXPECT_FLOAT_EQ(panel->border.right, 10);
    EXPECT_FLOAT_EQ(panel->border.top, 6);
    // A picture with no sprite file still loads as a sprite, just without a border. LoadSprite
    // takes the path with its "resources/" prefix, which Resources::Load leaves out.
    EXPECT_FALSE(assets().LoadSprite("resources/ui/noise")->hasBorder());

    // A border wider than its picture is an error naming the file and the field.
    EXPECT_EQ(engine::Resources::Load<Sprite>("ui/wide"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "resources/ui/wide.sprite: field \"border\": it is larger than the 20x20 picture"));
    log.Clear();
}

// Images name their sprites and raw images their textures and UV rects by path; bad names are reported with
// the file, the object and the field.
TEST_F(PictureFileTest, ImagesAndRawImagesNameTheirPicturesInPrefabs) {
    Write("prefabs/Panel.json", R"({"components": [{"class": "RectTransform"},
        {"class": "Image", "sprite": "resources/ui/panel", "type": "Sliced", "fillCenter": false}],
        "children": [{"name": "Noise", "components": [{"class": "RectTransform"},
        {"class": "RawImage", "texture": "resources/ui/noise", "uvRect": {"x": 0.5, "y": 0, "width": 2, "height": 1}}]}]})");
    // Nothing in the test loads this prefab; the validator has to find it by itself.
    Write("prefabs/Lost.json", R"({"components": [{"class": "RectTransform"}, {"class": "Image", "sprite": "resources/ui/gone"}]})");

    engine::GameObject& copy = engine::Instantiate(assets().LoadPrefab("prefabs/Panel"));
    auto* image = copy.GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite(), engine::Resources::Load<Sprite>("ui/panel"));
    EXPECT_EQ(image->type(), engine::Image::Type::Sliced);
    EXPECT_FALSE(image->fillCenter());
    auto* raw = copy.transform().GetChild(0).gameObject().GetComponent<engine::RawImage>();
    ASSERT_NE(raw, nullptr);
    ASSERT_NE(raw->texture, nullptr);
    EXPECT_EQ(raw->texture->width, 64);
    EXPECT_EQ(raw->texture->path, "resources/ui/noise");
    // A width of 2 goes past the picture's edge and is kept as given, not clamped to 1.
    EXPECT_EQ(raw->uvRect(), engine::Rect(0.5f, 0, 2, 1));

    engine::DataReport report = engine::ContentValidator::Validate(app());
    EXPECT_TRUE(report.Contains("prefabs/Lost.json: object 'Lost' (Image): field 'sprite': no sprite 'resources/ui/gone'"))
        << report.ToString();
    log.Clear();
}

}  // namespace
}  // namespace assets_test
