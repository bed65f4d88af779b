/*
 * Reads a font through FreeType and serves its measures divided by the units per em. Load takes
 * the line measures once, while Glyph fetches a character at its first request and keeps it. A
 * font without a face still answers, with a fixed box and default line measures.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float unitsPerEm = 1.0f;

    // The face goes first, because closing the library also frees the faces opened from it.
    ~Face() {
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0) throw std::runtime_error("font '" + path + "': FreeType did not start");
    if (FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0) {
        throw std::runtime_error("font '" + path + "' cannot be read as a font");
    }
    if (!FT_IS_SCALABLE(face->face) || face->face->units_per_EM == 0) {
        throw std::runtime_error("font '" + path + "' is not a scalable font");
    }
    std::shared_ptr<Font> font(new Font());
    font->path_ = path;
    // With 2048 units per em, an ascender of 1536 is stored as 0.75.
    face->unitsPerEm = static_cast<float>(face->face->units_per_EM);
    font->ascender_ = static_cast<float>(face->face->ascender) / face->unitsPerEm;
    font->descender_ = static_cast<float>(face->face->descender) / face->unitsPerEm;
    font->lineHeight_ = static_cast<float>(face->face->height) / face->unitsPerEm;
    font->face_ = std::move(face);
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // A failed load is kept too: later calls return the same faceless font without trying again.
    static std::shared_ptr<Font> font = [] {
        try {
            return Load(kDefaultPath);
        } catch (const std::exception& e) {
            Log::Warning(std::string(e.what()) + "; texts measure every character as a fixed box");
            return std::shared_ptr<Font>(new Font());
        }
    }();
    return font;
}

const GlyphMetrics& Font::Glyph(char32_t codepoint) {
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
    GlyphMetrics metrics{0.6f, {0.05f, 0.7f}, {0.5f, 0.7f}};
    // FT_LOAD_NO_SCALE gives metrics in font units, so no pixel size has to be set first.
    if (face_ && FT_Load_Char(face_->face, codepoint, FT_LOAD_NO_SCALE) == 0) {
        const FT_Glyph_Metrics& m = face_->face->glyph->metrics;
        float em = face_->unitsPerEm;
        metrics.advance = static_cast<float>(m.horiAdvance) / em;
        metrics.bearing = {static_cast<float>(m.horiBearingX) / em, static_cast<float>(m.horiBearingY) / em};
        metrics.size = {static_cast<float>(m.width) / em, static_cast<float>(m.height) / em};
    }
    // References into an unordered_map survive later insertions, so the returned one stays valid
    // as more glyphs are added.
    return glyphs_.emplace(codepoint, metrics).first->second;
}

}  // namespace engine
