/*
 * Holds three separate tables of values keyed by property id, one each for colours, floats and
 * texture offsets. Setters that take a name turn it into an id first and then share the path of
 * the id setters. Lookups go through one private helper that reports a missing entry as an empty
 * optional, so callers choose their own fallback.
 */
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Shader.h"

namespace engine {

// Named colour, float and texture-offset values; shared by materials and property blocks.
class MaterialProperties {
public:
    // Adds the entry or overwrites the one already under this id.
    void SetColor(int id, Color value) { colors_[id] = value; }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetTextureOffset(int id, Vector2 value) { offsets_[id] = value; }
    void SetTextureOffset(std::string_view name, Vector2 value) { SetTextureOffset(Shader::PropertyToID(name), value); }

    // An empty result means never set, which a caller can tell apart from a stored black or zero.
    std::optional<Color> FindColor(int id) const { return Find(colors_, id); }
    std::optional<float> FindFloat(int id) const { return Find(floats_, id); }
    std::optional<Vector2> FindTextureOffset(int id) const { return Find(offsets_, id); }

    // Visits in ascending id order, since the table is a std::map. The visitor must not clear this
    // object while the loop runs.
    template <class F>
    void ForEachColor(F&& visit) const {
        for (const auto& [id, value] : colors_) visit(id, value);
    }
    template <class F>
    void ForEachFloat(F&& visit) const {
        for (const auto& [id, value] : floats_) visit(id, value);
    }

    bool HasColor(int id) const { return colors_.contains(id); }
    bool HasFloat(int id) const { return floats_.contains(id); }
    bool HasTextureOffset(int id) const { return offsets_.contains(id); }
    bool empty() const { return colors_.empty() && floats_.empty() && offsets_.empty(); }
    void Clear() {
        colors_.clear();
        floats_.clear();
        offsets_.clear();
    }

private:
    // Returns a copy, so the result stays valid after the table changes.
    template <class Map>
    static std::optional<typename Map::mapped_type> Find(const Map& map, int id) {
        auto it = map.find(id);
        if (it == map.end()) return std::nullopt;
        return it->second;
    }

    // The tables are independent: one id may have an entry in several of them.
    std::map<int, Color> colors_;
    std::map<int, float> floats_;
    std::map<int, Vector2> offsets_;
};

}  // namespace engine
