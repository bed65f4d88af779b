#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/rendering/GlVertexStream.h"
#include "engine/rendering/GlyphAtlas.h"

namespace engine {

class GlProgram;
class Graphic;
class Text;

// Draws the UI over the picture: every enabled root canvas, back to front, each graphic of it in hierarchy
// order with the mesh it built (mesh effects' vertex colours included), faded by its canvas groups. Images and
// raw images show their picture files; texts show FreeType glyphs of their own font at their laid-out places,
// and inline sprites as quads of their colour. Needs a current OpenGL 3.3 context.
class CanvasRenderer {
public:
    CanvasRenderer();
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    void Render(int screenWidth, int screenHeight);
    int drawCalls() const { return drawCalls_; }
    int graphicsDrawn() const { return graphicsDrawn_; }

private:
    void AddGraphic(const Graphic& graphic);
    void AddText(const Text& text, float alpha);
    unsigned TextureOf(const Graphic& graphic);
    unsigned PictureTexture(const std::string& file);
    unsigned SpriteTexture(const Text& text, int index, Vector2 (&uv)[4]);
    void Use(unsigned texture);
    void Flush();

    std::unique_ptr<GlProgram> program_;
    GlyphAtlas glyphs_;
    // Screen position, colour, texture coordinates, and 1 where the texture is a glyph's coverage.
    GlVertexStream stream_{2, 4, 2, 1};
    unsigned white_ = 0;
    std::unordered_map<std::string, unsigned> pictures_;
    std::vector<float> vertices_;
    unsigned currentTexture_ = 0;
    int drawCalls_ = 0;
    int graphicsDrawn_ = 0;
};

}  // namespace engine
