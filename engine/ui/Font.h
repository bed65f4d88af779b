#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Vector2.h"

namespace engine {

// A glyph's measures at one unit of font size (multiply by the size in canvas units): how far the pen moves,
// where the glyph's box starts from the pen (x right, y up from the baseline to its top) and its size.
struct GlyphMetrics {
    float advance = 0.0f;
    Vector2 bearing;
    Vector2 size;
};

// A scalable font read through FreeType. Measures come from the font's own units, so layouts are the same
// at every size and headless runs measure exactly as a window draws.
class Font {
public:
    // The game's text face, from the Debian package fonts-dejavu-core.
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // A std::runtime_error naming the file when it cannot be read as a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    // The default face, loaded once; when it is missing every glyph measures as a fixed box, with a warning.
    static std::shared_ptr<Font> Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    // Per unit of font size; a character the font lacks measures as the font's missing-glyph box.
    const GlyphMetrics& Glyph(char32_t codepoint);
    float ascender() const { return ascender_; }
    // Below the baseline, negative.
    float descender() const { return descender_; }
    float lineHeight() const { return lineHeight_; }

private:
    struct Face;
    Font() = default;

    std::string path_;
    std::unique_ptr<Face> face_;
    float ascender_ = 0.8f;
    float descender_ = -0.2f;
    float lineHeight_ = 1.2f;
    std::unordered_map<char32_t, GlyphMetrics> glyphs_;
};

}  // namespace engine
