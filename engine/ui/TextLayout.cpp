/*
 * Turns a string into placed quads in three passes. Parser reads characters and tags into a flat
 * list of items, each with its colour and scaled advance. BreakLines walks that list and returns
 * the index at which each line starts. Build then trims, measures and aligns each line and places
 * its quads. Items are never reordered, so glyphs come out in text order.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/ui/Font.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// One thing on a line before placement: a character, an inline sprite, a space or a line break.
struct Item {
    // A Break keeps an advance of 0; the other kinds get theirs when parsed, already scaled by the
    // font size.
    enum class Kind { Glyph, Sprite, Space, Break } kind = Kind::Glyph;
    char32_t codepoint = 0;
    int spriteIndex = -1;
    Color color;
    float advance = 0.0f;
};

// Gives no colour for a malformed string, which makes ReadTag show the whole tag as text.
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    if (hex[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three passes and nine give four, so without alpha digits the fourth
    // channel keeps its 1.
    for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(hex.data() + 1 + i * 2, hex.data() + 3 + i * 2, value, 16);
        // from_chars stops quietly at the first character that is not a hex digit: "1G" would read
        // as 1, so the end must be checked too. A good pair such as "80" gives 128 / 255, about
        // 0.5.
        if (error != std::errc() || end != hex.data() + 3 + i * 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

// Keeps references to the font and settings, so it must not outlive the call that made it.
class Parser {
public:
    Parser(Font& font, const SpriteSheet* sprites, const TextSettings& settings)
        : font_(font), sprites_(sprites), settings_(settings), colors_{settings.color} {}

    std::vector<Item> Parse(std::string_view text, std::string& parsed) {
        std::vector<Item> items;
        for (std::size_t at = 0; at < text.size();) {
            // Either ReadTag or NextCodepoint moves `at` forward. A refused tag leaves it on the
            // '<', which is then read as an ordinary character.
            if (settings_.richText && text[at] == '<' && ReadTag(text, at, items)) continue;
            std::size_t start = at;
            char32_t codepoint = Utf8::NextCodepoint(text, at);
            // The source bytes are copied as they stand, line breaks included; tags, sprites among
            // them, add nothing here.
            parsed.append(text.substr(start, at - start));
            items.push_back(Character(codepoint));
        }
        return items;
    }

private:
    Item Character(char32_t codepoint) {
        Item item;
        item.codepoint = codepoint;
        item.color = colors_.back();
        if (codepoint == U'\n') {
            item.kind = Item::Kind::Break;
        } else {
            item.kind = (codepoint == U' ' || codepoint == U'\t') ? Item::Kind::Space : Item::Kind::Glyph;
            item.advance = font_.Glyph(codepoint).advance * settings_.fontSize;
        }
        return item;
    }

    // Reads the tag at `at` when it is one this layout knows; otherwise leaves `at` for plain text.
    bool ReadTag(std::string_view text, std::size_t& at, std::vector<Item>& items) {
        // Any later '>' closes the tag, even one far along the text; what lies between must then
        // match a known form exactly.
        std::size_t close = text.find('>', at);
        if (close == std::string_view::npos) return false;
        std::string_view tag = text.substr(at + 1, close - at - 1);
        if (tag.starts_with("sprite=")) {
            int index = 0;
            std::string_view number = tag.substr(7);
            auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
            // The whole rest of the tag must be a number, so "<sprite=3x>" stays text.
            if (error != std::errc() || end != number.data() + number.size()) return false;
            items.push_back(Sprite(index));
        } else if (tag.starts_with("color=")) {
            std::optional<Color> color = ParseHexColor(tag.substr(6));
            if (!color) return false;
            colors_.push_back(*color);
        } else if (tag == "/color") {
            // The bottom colour comes from the settings and is never popped, so a surplus end tag
            // is swallowed and `colors_.back()` stays valid.
            if (colors_.size() > 1) colors_.pop_back();
        } else if (tag != "b" && tag != "/b" && tag != "i" && tag != "/i") {
            return false;
        }
        at = close + 1;
        return true;
    }

    // An inline sprite stands on the baseline, as tall as the font's ascent and descent together.
    Item Sprite(int index) {
        Item item;
        item.kind = Item::Kind::Sprite;
        item.spriteIndex = index;
        // White in place of the text's colour: colour tags reach a sprite only through their
        // alpha.
        item.color = Color(1, 1, 1, colors_.back().a);
        // The descender is negative below the baseline, so subtracting it adds the depth. This
        // must match the quad height that Build gives sprites.
        float height = (font_.ascender() - font_.descender()) * settings_.fontSize;
        const SpriteSheet::Entry* entry = sprites_ ? sprites_->Find(index) : nullptr;
        float aspect = (entry && entry->size.y > 0) ? entry->size.x / entry->size.y : 1.0f;
        item.advance = height * aspect;
        return item;
    }

    Font& font_;
    const SpriteSheet* sprites_;
    const TextSettings& settings_;
    std::vector<Color> colors_;
};

// Breaks the items into lines of at most `width` (when wrapping), returning where each line starts.
std::vector<std::size_t> BreakLines(const std::vector<Item>& items, float width, bool wrap) {
    // The first start is there before any item, so an empty text still has one line.
    std::vector<std::size_t> starts{0};
    float x = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.kind == Item::Kind::Break) {
            // The break stays at the end of its own line. One that ends the text starts a last,
            // empty line.
            starts.push_back(i + 1);
            x = 0.0f;
            continue;
        }
        if (item.kind == Item::Kind::Space) {
            // Spaces never cause a wrap; they may run past the width, and Build trims them from
            // the line's end.
            x += item.advance;
            continue;
        }
        // A sprite starts a word even straight after a character, and the character after a sprite
        // starts another, so lines may break on either side of it.
        bool wordStart = i == 0 || items[i - 1].kind != Item::Kind::Glyph || item.kind == Item::Kind::Sprite;
        float wordWidth = item.advance;
        for (std::size_t j = i + 1; wordStart && j < items.size() && items[j].kind == Item::Kind::Glyph; ++j) {
            wordWidth += items[j].advance;
        }
        // The first item of a line is placed however wide it is; otherwise an item wider than the
        // rect would leave an empty line before it.
        bool lineEmpty = starts.back() == i;
        if (wrap && !lineEmpty) {
            // A whole word moves to the next line; a word wider than a line starts one and breaks where it
            // overflows.
            bool wordOverflows = wordStart && x + wordWidth > width;
            // With width 10 and advances of 4, "x abcd" reaches `a` at 8 and moves the 16-wide
            // word down; `c` would then end at 12, so it breaks again, giving "x ", "ab" and "cd".
            bool charOverflows = x + item.advance > width && (!wordStart || wordWidth > width);
            if (wordOverflows || charOverflows) {
                starts.push_back(i);
                x = 0.0f;
            }
        }
        x += item.advance;
    }
    return starts;
}

}  // namespace

TextLayout TextLayout::Build(std::string_view text, Font& font, const SpriteSheet* sprites, const TextSettings& settings,
                             Rect rect) {
    TextLayout layout;
    std::vector<Item> items = Parser(font, sprites, settings).Parse(text, layout.parsedText);
    std::vector<std::size_t> starts = BreakLines(items, rect.width, settings.wordWrapping);

    const float size = settings.fontSize;
    const float lineHeight = font.lineHeight() * size;
    const float ascent = font.ascender() * size;
    const float descent = -font.descender() * size;
    const int lineCount = static_cast<int>(starts.size());
    const float blockHeight = ascent + descent + lineHeight * static_cast<float>(lineCount - 1);
    Vector2 alignment = AnchorFractions(settings.alignment);
    // Y points up, so the block hangs down from `top`. When it is taller than the rect the slack
    // is negative, and the text spills over the edges away from its anchor.
    float top = rect.yMax() - (rect.height - blockHeight) * alignment.y;

    for (int line = 0; line < lineCount; ++line) {
        std::size_t begin = starts[static_cast<std::size_t>(line)];
        std::size_t end = line + 1 < lineCount ? starts[static_cast<std::size_t>(line) + 1] : items.size();
        // Trailing spaces and the break take no width.
        std::size_t last = end;
        while (last > begin && items[last - 1].kind != Item::Kind::Glyph && items[last - 1].kind != Item::Kind::Sprite) {
            --last;
        }
        float width = 0.0f;
        // Spaces before the last drawn item still count, leading ones included.
        for (std::size_t i = begin; i < last; ++i) width += items[i].advance;
        float baseline = top - ascent - lineHeight * static_cast<float>(line);
        layout.lines.push_back({width, baseline});
        layout.preferredSize.x = std::max(layout.preferredSize.x, width);

        float pen = rect.xMin() + (rect.width - width) * alignment.x;
        for (std::size_t i = begin; i < last; ++i) {
            const Item& item = items[i];
            if (item.kind == Item::Kind::Glyph) {
                const GlyphMetrics& metrics = font.Glyph(item.codepoint);
                // The vertical bearing reaches from the baseline up to the glyph's top, so its
                // height is taken off to get the quad's lower edge.
                Rect quad(pen + metrics.bearing.x * size, baseline + (metrics.bearing.y - metrics.size.y) * size,
                          metrics.size.x * size, metrics.size.y * size);
                // A glyph with no area gets no quad, yet the pen still moves past it below.
                if (quad.width > 0 && quad.height > 0) layout.glyphs.push_back({item.codepoint, -1, quad, item.color, line});
            } else if (item.kind == Item::Kind::Sprite) {
                Rect quad(pen, baseline - descent, item.advance, ascent + descent);
                layout.glyphs.push_back({0, item.spriteIndex, quad, item.color, line});
            }
            pen += item.advance;
        }
    }
    layout.preferredSize.y = blockHeight;
    return layout;
}

}  // namespace engine
