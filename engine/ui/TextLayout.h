#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;
class SpriteSheet;

// One drawn piece of a laid-out text: a character of the font or an inline sprite, as a quad in the text's
// own space (its rect's coordinates), with its colour.
struct TextGlyph {
    char32_t codepoint = 0;
    // The index of an inline sprite ("<sprite=N>"), or -1 for a character.
    int spriteIndex = -1;
    Rect quad;
    Color color = Color::white();
    int line = 0;
};

struct TextLine {
    float width = 0.0f;
    float baseline = 0.0f;
};

struct TextSettings {
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrapping = true;
    // Tags "<sprite=N>", "<color=#RRGGBB>" or "#RRGGBBAA" with "</color>", "<b>", "<i>" and their ends are read
    // as tags; other text in angle brackets is shown as it is. Off, every character is shown.
    bool richText = true;
    Color color = Color::white();
};

// Lays a text out in a rect with real glyph measures: words wrap at spaces (a word longer than the line
// breaks between characters), "\n" breaks the line, and lines align by the settings' anchor.
struct TextLayout {
    std::vector<TextGlyph> glyphs;
    std::vector<TextLine> lines;
    // The text without its tags.
    std::string parsedText;
    // The width of the longest line and the height of all lines.
    Vector2 preferredSize;

    static TextLayout Build(std::string_view text, Font& font, const SpriteSheet* sprites, const TextSettings& settings,
                            Rect rect);
};

}  // namespace engine
