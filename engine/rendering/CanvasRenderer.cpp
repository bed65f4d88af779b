/*
 * Draws the on-screen canvases over the frame, back to front, as one stream of triangles in screen
 * pixels. Render walks the canvases, AddGraphic and AddText append vertices to vertices_, and
 * Flush draws what has gathered. Every texture change during the walk goes through Use, which
 * flushes first, so batching never alters the painting order. Picture textures are cached by file
 * path for the renderer's lifetime. Construction, rendering and destruction all need the OpenGL
 * context to be current.
 */
#include "engine/rendering/CanvasRenderer.h"

#include "engine/ui/SpriteSheet.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PngFile.h"
#include "engine/rendering/GlProgram.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Positions arrive in pixels from the bottom left: on a 1280 wide screen x 640 maps to 0 and x
// 1280 to 1. The attributes must match the order in which Push writes its floats.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aCoverage;
uniform vec2 uScreen;
out vec4 vColor;
out vec2 vUv;
out float vCoverage;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vColor = aColor;
    vUv = aUv;
    vCoverage = aCoverage;
}
)";

// Above 0.5, aCoverage makes the texture's red channel an opacity for the vertex colour, as glyphs
// need; otherwise texel and colour are multiplied. One program for both lets text and pictures
// follow each other without a switch.
constexpr const char* kFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
in float vCoverage;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    fragColor = vCoverage > 0.5 ? vec4(vColor.rgb, vColor.a * texel.r) : vColor * texel;
}
)";

unsigned MakeTexture(int width, int height, const unsigned char* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Only level 0 is uploaded. OpenGL's default minifying filter expects mipmaps, and without
    // this setting the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Nine floats per vertex: position, colour, UV, coverage. Changing them means changing the
// shader's inputs and the layout stream_ draws with.
void Push(std::vector<float>& out, Vector2 p, Color c, Vector2 uv, float coverage) {
    out.insert(out.end(), {p.x, p.y, c.r, c.g, c.b, c.a, uv.x, uv.y, coverage});
}

// The inherited alpha scales only the opacity: a byte of 128 at alpha 0.5 gives about 0.251.
Color Faded(Color32 c, float alpha) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f * alpha}; }

}  // namespace

CanvasRenderer::CanvasRenderer() : program_(std::make_unique<GlProgram>(kVertex, kFragment)) {
    // Multiplying by white leaves the vertex colour unchanged, so graphics without a picture use
    // the same shader.
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, white);
}

CanvasRenderer::~CanvasRenderer() {
    for (auto& [file, texture] : pictures_) {
        // Zero marks a file that could not be read and has no texture to delete.
        if (texture != 0) glDeleteTextures(1, &texture);
    }
    glDeleteTextures(1, &white_);
}

void CanvasRenderer::Render(int screenWidth, int screenHeight) {
    drawCalls_ = graphicsDrawn_ = 0;
    if (!Application::HasCurrent()) return;
    auto& canvases = Application::Current().GetService<CanvasRegistry>();
    canvases.UpdateCanvases();
    glViewport(0, 0, screenWidth, screenHeight);
    // Painting order alone decides what covers what, so depth testing is off. Culling is off
    // because a mirrored rectangle reverses its triangles' winding.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    EnableAlphaBlending();
    program_->Use();
    glUniform2f(program_->Uniform("uScreen"), static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    glUniform1i(program_->Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    // Set directly, not through Use: the last Render ended with a flush, so no vertices are
    // waiting.
    currentTexture_ = white_;
    for (Canvas* canvas : canvases.LayersBackToFront()) {
        if (!canvas->rootCanvas().isOnScreen()) continue;
        canvas->VisitDrawnObjects([&](const GameObject& object) {
            for (const auto& component : object.components()) {
                auto* graphic = dynamic_cast<const Graphic*>(component.get());
                if (graphic != nullptr && graphic->enabled()) AddGraphic(*graphic);
            }
        });
    }
    // No texture change follows the last batch, so it has to be drawn here.
    Flush();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void CanvasRenderer::AddGraphic(const Graphic& graphic) {
    float alpha = graphic.InheritedAlpha();
    const RectTransform* rect = graphic.rectTransform();
    // Fully faded graphics leave before any texture lookup, so their picture is not read from disk
    // until they show.
    if (alpha <= 0.0f || rect == nullptr) return;
    ++graphicsDrawn_;
    if (auto* text = dynamic_cast<const Text*>(&graphic)) {
        AddText(*text, alpha);
        return;
    }
    // Has to come before the vertices are added, or they would be drawn with the previous texture.
    Use(TextureOf(graphic));
    const VertexHelper& mesh = graphic.mesh();
    const auto& vertices = mesh.vertices();
    // Indices are expanded because the stream takes plain triangles: a quad with 4 vertices and 6
    // indices adds 6 vertices, or 54 floats.
    for (int index : mesh.indices()) {
        const UIVertex& v = vertices[static_cast<std::size_t>(index)];
        Push(vertices_, rect->LocalToScreen({v.position.x, v.position.y}), Faded(v.color, alpha), v.uv0, 0.0f);
    }
}

// The text's mesh holds one quad per glyph of its layout, in order: each takes that glyph's picture.
void CanvasRenderer::AddText(const Text& text, float alpha) {
    const auto& glyphs = text.layout().glyphs;
    const auto& vertices = text.mesh().vertices();
    const RectTransform* rect = text.rectTransform();
    Canvas* canvas = rect->canvas();
    float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    // Glyphs are requested at their size on screen: font size 20 at scale 1.5 asks for 30 pixels.
    int pixels = static_cast<int>(std::lround(text.fontSize() * scale));
    std::string font = text.font()->path();
    // The second test stops at the last complete quad: with 10 vertices only glyphs 0 and 1 are
    // drawn, whatever the layout holds.
    for (std::size_t i = 0; i < glyphs.size() && (i + 1) * 4 <= vertices.size(); ++i) {
        const UIVertex* quad = &vertices[i * 4];
        Vector2 corners[4];
        for (int c = 0; c < 4; ++c) corners[c] = rect->LocalToScreen({quad[c].position.x, quad[c].position.y});
        Vector2 uv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
        float coverage = 0.0f;
        // A negative sprite index means a font character; others name an inline sprite.
        if (glyphs[i].spriteIndex < 0) {
            Rect place = glyphs_.Find(font, glyphs[i].codepoint, pixels);
            // Nothing to draw, and skipping before Use avoids a needless flush.
            if (place.width <= 0.0f) continue;
            Use(glyphs_.texture());
            coverage = 1.0f;
            // Lower left, upper left, upper right, lower right; the atlas holds rows top down.
            uv[0] = {place.xMin(), place.yMax()};
            uv[1] = {place.xMin(), place.yMin()};
            uv[2] = {place.xMax(), place.yMin()};
            uv[3] = {place.xMax(), place.yMax()};
        } else {
            // Fills uv as well. Coverage stays 0, so the sprite keeps its own colours, tinted by
            // the quad's.
            Use(SpriteTexture(text, glyphs[i].spriteIndex, uv));
        }
        // Two triangles sharing the diagonal from corner 0 to corner 2.
        for (int c : {0, 1, 2, 2, 3, 0}) Push(vertices_, corners[c], Faded(quad[c].color, alpha), uv[c], coverage);
    }
}

// An inline sprite's picture over the whole quad, in the order of the quad's corners.
unsigned CanvasRenderer::SpriteTexture(const Text& text, int index, Vector2 (&uv)[4]) {
    const SpriteSheet::Entry* entry = text.spriteAsset != nullptr ? text.spriteAsset->Find(index) : nullptr;
    // The caller's UVs stay at zero here, which is harmless since the white texture is the same
    // everywhere.
    if (entry == nullptr || entry->picture == nullptr || entry->picture->file.empty()) return white_;
    uv[0] = {0, 0};
    uv[1] = {0, 1};
    uv[2] = {1, 1};
    uv[3] = {1, 0};
    return PictureTexture(entry->picture->file);
}

unsigned CanvasRenderer::TextureOf(const Graphic& graphic) {
    if (auto* image = dynamic_cast<const Image*>(&graphic)) {
        const Sprite* sprite = image->activeSprite();
        if (sprite != nullptr && !sprite->file.empty()) return PictureTexture(sprite->file);
    }
    if (auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        if (raw->texture != nullptr && !raw->texture->file.empty()) return PictureTexture(raw->texture->file);
    }
    // Reached by an Image without a usable sprite and by other graphics that carry no picture.
    return white_;
}

// Read once; a picture that cannot be read draws as its colour alone, with one warning.
unsigned CanvasRenderer::PictureTexture(const std::string& file) {
    // The zero entry goes in before the read, so if reading throws it stays behind and later calls
    // return white without touching the disk or warning again.
    auto [it, added] = pictures_.try_emplace(file, 0);
    if (!added) return it->second != 0 ? it->second : white_;
    try {
        Picture picture = PngFile::Read(file);
        // Texture rows run bottom up, as UVs do.
        std::size_t row = static_cast<std::size_t>(picture.width) * 4;
        std::vector<unsigned char> flipped(picture.rgba.size());
        for (int y = 0; y < picture.height; ++y) {
            // At height 4, texture row 0 comes from picture row 3.
            std::memcpy(flipped.data() + static_cast<std::size_t>(y) * row,
                        picture.rgba.data() + static_cast<std::size_t>(picture.height - 1 - y) * row, row);
        }
        it->second = MakeTexture(picture.width, picture.height, flipped.data());
    } catch (const std::runtime_error& e) {
        Log::Warning(e.what());
        return white_;
    }
    return it->second;
}

void CanvasRenderer::Use(unsigned texture) {
    if (texture == currentTexture_) return;
    // Flush binds currentTexture_, so the waiting vertices must be drawn before it changes.
    Flush();
    currentTexture_ = texture;
}

void CanvasRenderer::Flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, currentTexture_);
    stream_.DrawTriangles(vertices_);
    ++drawCalls_;
    // Clearing keeps the vector's capacity, so later batches rarely allocate.
    vertices_.clear();
}

}  // namespace engine
