#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

template <class T>
class Fields;
class Font;
class SpriteSheet;

// A text on a canvas: laid out in its rect with the font's real measures, inline sprites from its sprite
// sheet and colour tags. Its mesh is one quad per drawn character or sprite, in text order (the quad's
// corners lower left, upper left, upper right, lower right); a renderer draws each from `layout()`.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);

    float fontSize() const { return settings_.fontSize; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment);
    bool enableWordWrapping() const { return settings_.wordWrapping; }
    void SetEnableWordWrapping(bool wrap);
    bool richText() const { return settings_.richText; }
    void SetRichText(bool richText);

    // The default font when none is set.
    std::shared_ptr<Font> font() const;
    void SetFont(std::shared_ptr<Font> font);
    std::shared_ptr<const SpriteSheet> spriteAsset;

    // The layout of the last mesh build.
    const TextLayout& layout() const { return layout_; }
    // Laid out now in the current rect, whatever was built.
    TextLayout ComputeLayout() const;
    Vector2 preferredSize() const { return ComputeLayout().preferredSize; }

    static void Reflect(Fields<Text>& fields);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    std::string text_;
    TextSettings settings_;
    std::shared_ptr<Font> font_;
    TextLayout layout_;
};

}  // namespace engine
