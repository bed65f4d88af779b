/*
 * Rasterises glyphs on demand and packs them in rows into one texture. Find answers from placed_
 * when it can; otherwise Render draws the glyph, copies it in at the pen and moves the pen on. The
 * pen and placed_ describe the same texture, so Clear resets them together.
 */
#include "engine/rendering/GlyphAtlas.h"

#include <epoxy/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

namespace engine {

// Owns the FreeType handle and one open face per font file, kept until the atlas goes.
struct GlyphAtlas::Library {
    FT_Library library = nullptr;
    std::map<std::string, FT_Face> faces;

    Library() { FT_Init_FreeType(&library); }
    ~Library() {
        for (auto& [file, face] : faces) {
            // Faces belong to the library, so they are closed before it.
            if (face != nullptr) FT_Done_Face(face);
        }
        if (library != nullptr) FT_Done_FreeType(library);
    }
    // Null for a file FreeType cannot read; remembered either way.
    FT_Face Face(const std::string& file) {
        // A failed file stays in the map as null, so it is not opened again for each glyph.
        auto [it, added] = faces.try_emplace(file, nullptr);
        if (added && library != nullptr && FT_New_Face(library, file.c_str(), 0, &it->second) != 0) it->second = nullptr;
        return it->second;
    }
};

GlyphAtlas::GlyphAtlas() : library_(std::make_unique<Library>()) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    std::vector<unsigned char> blank(static_cast<std::size_t>(kSize) * kSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

Rect GlyphAtlas::Find(const std::string& fontFile, char32_t codepoint, int pixelSize) {
    // Clamped before the key is made, so sizes 300 and 256 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 256);
    auto key = std::make_tuple(fontFile, codepoint, pixelSize);
    if (auto it = placed_.find(key); it != placed_.end()) return it->second;
    Rect uv = Render(fontFile, codepoint, pixelSize);
    // Stored only after Render, which may empty placed_ to make room; an entry made earlier would
    // be lost. Empty rects are remembered as well.
    placed_[key] = uv;
    return uv;
}

void GlyphAtlas::Clear() {
    placed_.clear();
    penX_ = penY_ = rowHeight_ = 0;
}

Rect GlyphAtlas::Render(const std::string& fontFile, char32_t codepoint, int pixelSize) {
    FT_Face face = library_->Face(fontFile);
    if (face == nullptr || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Char(face, codepoint, FT_LOAD_RENDER) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    int width = static_cast<int>(bitmap.width);
    int height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0 || width > kSize || height > kSize) return {};
    // A glyph 30 wide with the pen at 1000 would end at 1030, past 1024, so it opens a new row
    // below the tallest glyph of this one.
    if (penX_ + width > kSize) {
        penX_ = 0;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + height > kSize) Clear();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Rows in FreeType's bitmap are pitch bytes apart, which may exceed the width, so they are
        // copied one by one into a tight array.
        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch, width,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Tight one-byte rows can have any width, while GL's default expects rows aligned to 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, width, height, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    // FreeType's rows run top down: v grows downwards in the texture, so the quad's top maps to yMin.
    Rect uv(static_cast<float>(penX_) / kSize, static_cast<float>(penY_) / kSize, static_cast<float>(width) / kSize,
            static_cast<float>(height) / kSize);
    // The spare texel keeps linear filtering from blending in the neighbouring glyph.
    penX_ += width + 1;
    rowHeight_ = std::max(rowHeight_, height);
    return uv;
}

}  // namespace engine
