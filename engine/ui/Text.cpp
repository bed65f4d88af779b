/*
 * Holds a text's settings and turns them into a mesh. The setters mark the vertices dirty, and
 * those that compare first do so only on a real change. A mesh build then enters OnPopulateMesh,
 * which lays the text out, keeps the result for `layout()` and adds a quad per glyph.
 * ComputeLayout works from the current settings and stores nothing, so it can be asked for sizes
 * between builds.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteSheet.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
}

void Text::SetFontSize(float size) {
    // NaN never equals itself, so unless replaced it would pass the check below and dirty the mesh
    // on every call.
    if (!std::isfinite(size) || size < 0.0f) size = 0.0f;
    if (size == settings_.fontSize) return;
    settings_.fontSize = size;
    SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == settings_.alignment) return;
    settings_.alignment = alignment;
    SetVerticesDirty();
}

void Text::SetEnableWordWrapping(bool wrap) {
    if (wrap == settings_.wordWrapping) return;
    settings_.wordWrapping = wrap;
    SetVerticesDirty();
}

void Text::SetRichText(bool richText) {
    if (richText == settings_.richText) return;
    settings_.richText = richText;
    SetVerticesDirty();
}

std::shared_ptr<Font> Text::font() const { return font_ ? font_ : Font::Default(); }

void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    SetVerticesDirty();
}

TextLayout Text::ComputeLayout() const {
    TextSettings settings = settings_;
    // The graphic owns the colour, so it is copied in for each layout, as the base that colour
    // tags override.
    settings.color = color();
    return TextLayout::Build(text_, *font(), spriteAsset.get(), settings, meshRect());
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
    layout_ = ComputeLayout();
    for (const TextGlyph& glyph : layout_.glyphs) {
        Color32 tint = Color32::From(glyph.color);
        // Glyph quads are already in the rect's coordinates, so they go into the mesh without an
        // offset.
        const Rect& q = glyph.quad;
        mesh.AddUIVertexQuad({UIVertex{{q.xMin(), q.yMin(), 0}, tint, {0, 0}},
                              UIVertex{{q.xMin(), q.yMax(), 0}, tint, {0, 1}},
                              UIVertex{{q.xMax(), q.yMax(), 0}, tint, {1, 1}},
                              UIVertex{{q.xMax(), q.yMin(), 0}, tint, {1, 0}}});
    }
}

void Text::Reflect(Fields<Text>& fields) {
    fields.Base<Graphic>();
    fields.Property("text", &Text::text, &Text::SetText);
    fields.Property("fontSize", &Text::fontSize, &Text::SetFontSize);
    fields.Property("alignment", &Text::alignment, &Text::SetAlignment);
    fields.Property("enableWordWrapping", &Text::enableWordWrapping, &Text::SetEnableWordWrapping);
    fields.Property("richText", &Text::richText, &Text::SetRichText);
    fields.Field("spriteAsset", &Text::spriteAsset);
}

}  // namespace engine
