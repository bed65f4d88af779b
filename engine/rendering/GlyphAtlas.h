#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/Rect.h"

namespace engine {

// Glyph pictures rendered by FreeType from a text's own font file, packed into one single-channel texture.
// Needs a current OpenGL context. When the texture is full it starts over.
class GlyphAtlas {
public:
    static constexpr int kSize = 1024;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    unsigned texture() const { return texture_; }
    // The glyph's place in the texture as UVs; an empty rect for a blank glyph or an unreadable font.
    Rect Find(const std::string& fontFile, char32_t codepoint, int pixelSize);

private:
    struct Library;
    Rect Render(const std::string& fontFile, char32_t codepoint, int pixelSize);
    void Clear();

    std::unique_ptr<Library> library_;
    unsigned texture_ = 0;
    std::map<std::tuple<std::string, char32_t, int>, Rect> placed_;
    int penX_ = 0;
    int penY_ = 0;
    int rowHeight_ = 0;
};

}  // namespace engine
