/*
 * Lays out short texts with the default font and compares the outcome with expected lines, quads,
 * colours and baselines. Wrapping and tag cases go through Lines(), which folds the glyph list
 * back into strings so that a whole layout compares as text. The sprite and alignment tests read
 * glyph quads directly. Font metrics are fractions of the em, so the tests multiply them by the
 * size of 36 to get layout units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/TextLayout.h"

namespace {

using engine::Font;
using engine::Rect;
using engine::TextLayout;
using engine::TextSettings;

// What a layout shows per line: characters as themselves, sprites as [N].
std::vector<std::string> Lines(const TextLayout& layout) {
    // Sized from the layout's own lines, so a line without glyphs still yields an empty string.
    // Each glyph's line must be a valid index, as the access below is unchecked.
    std::vector<std::string> lines(layout.lines.size());
    for (const engine::TextGlyph& glyph : layout.glyphs) {
        std::string& line = lines[static_cast<std::size_t>(glyph.line)];
        if (glyph.spriteIndex >= 0) {
            line += "[" + std::to_string(glyph.spriteIndex) + "]";
        } else {
            // The cast keeps one byte, so the expected texts must stay within ASCII. Spaces have
            // no glyph, which is why the expected lines run their words together.
            line += static_cast<char>(glyph.codepoint);
        }
    }
    return lines;
}

TEST(TextLayoutTest, MeasuresWithTheRealFont) {
    auto font = Font::Default();
    // Stops here on another font, since the advance of W below holds for this one.
    ASSERT_EQ(font->path(), Font::kDefaultPath);
    // DejaVu Sans: "i" is narrower than "W", and the em is 2048 units.
    EXPECT_LT(font->Glyph(U'i').advance, font->Glyph(U'W').advance);
    EXPECT_NEAR(font->Glyph(U'W').advance, 2025.0f / 2048.0f, 1e-4f);
    EXPECT_GT(font->ascender(), 0.0f);
    EXPECT_LT(font->descender(), 0.0f);
}

TEST(TextLayoutTest, TagsWrapsAndBreaks) {
    auto font = Font::Default();
    engine::SpriteSheet sheet;
    sheet.sprites = {{"coin", {1, 1}}, {"key", {2, 1}}};
    float wide = 10000;
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"UNLOCK AT <sprite=0> 12", wide, {"UNLOCKAT[0]12"}},
        {"<sprite=5>12", wide, {"[5]12"}},
        {"<color=#FF0000>red</color> plain", wide, {"redplain"}},
        {"a <unknown> tag", wide, {"a<unknown>tag"}},
        {"<sprite=x>", wide, {"<sprite=x>"}},
        {"one\ntwo", wide, {"one", "two"}},
        // At 36 units a word is about 60 to 110 wide: two words fit in 150, not three.
        {"aaa bbb ccc", 150, {"aaabbb", "ccc"}},
        // A word wider than the line breaks between its characters.
        {"wwwwwwwwww", 100, {"www", "www", "www", "w"}},
        // After another word it starts a line of its own first.
        {"a wwwwwwwwww", 100, {"a", "www", "www", "www", "w"}},
    };
    for (const Case& c : cases) {
        TextLayout layout = TextLayout::Build(c.text, *font, &sheet, TextSettings{}, Rect(0, 0, c.width, 500));
        EXPECT_EQ(Lines(layout), c.lines) << c.text;
    }
}

TEST(TextLayoutTest, SpritesTakeTheirSheetAspectAndColoursFollowTags) {
    auto font = Font::Default();
    engine::SpriteSheet sheet;
    sheet.sprites = {{"coin", {1, 1}}, {"key", {2, 1}}};
    TextSettings settings;
    settings.color = engine::Color::white();
    TextLayout layout =
        TextLayout::Build("<sprite=0><sprite=1><color=#00FF0080>g</color>", *font, &sheet, settings, Rect(0, 0, 1000, 100));
    // Tags leave no glyph of their own: two sprites and one letter. The indexing below needs all
    // three.
    ASSERT_EQ(layout.glyphs.size(), 3u);
    const Rect& coin = layout.glyphs[0].quad;
    const Rect& key = layout.glyphs[1].quad;
    EXPECT_FLOAT_EQ(coin.width, coin.height);
    EXPECT_FLOAT_EQ(key.width, 2 * key.height);
    EXPECT_FLOAT_EQ(key.x, coin.x + coin.width);
    // Hex 80 is 128 of 255, so the tag's alpha of about 0.5 replaces the opaque white of the
    // settings.
    EXPECT_EQ(layout.glyphs[2].color, engine::Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(layout.parsedText, "g");
}

TEST(TextLayoutTest, LinesAlignInTheirRect) {
    auto font = Font::Default();
    Rect rect(-100, -50, 200, 100);
    TextSettings settings;
    settings.alignment = engine::TextAnchor::UpperLeft;
    TextLayout left = TextLayout::Build("Hi", *font, nullptr, settings, rect);
    settings.alignment = engine::TextAnchor::MiddleCenter;
    TextLayout centre = TextLayout::Build("Hi", *font, nullptr, settings, rect);
    settings.alignment = engine::TextAnchor::LowerRight;
    TextLayout right = TextLayout::Build("Hi", *font, nullptr, settings, rect);

    float width = left.lines[0].width;
    // A quad starts at the pen plus the glyph's bearing; taking the scaled bearing off gives the
    // pen's start, the rect's left edge.
    EXPECT_NEAR(left.glyphs[0].quad.x - font->Glyph(U'H').bearing.x * 36, -100, 1e-3f);
    // Both quads carry the same bearing, so it cancels out and the free width is left: half of it
    // when centred, all of it when right-aligned.
    EXPECT_NEAR(centre.glyphs[0].quad.x - left.glyphs[0].quad.x, (200 - width) / 2, 1e-3f);
    EXPECT_NEAR(right.glyphs[0].quad.x - left.glyphs[0].quad.x, 200 - width, 1e-3f);
    EXPECT_NEAR(left.lines[0].baseline, 50 - font->ascender() * 36, 1e-3f);
    // The descender is negative, so the last baseline lies above the bottom edge: a descender of
    // -0.25 would put it at -50 + 9 = -41.
    EXPECT_NEAR(right.lines[0].baseline, -50 - font->descender() * 36, 1e-3f);
}

}  // namespace
