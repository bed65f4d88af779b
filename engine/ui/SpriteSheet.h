#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"

namespace engine {

template <class T>
class Fields;

// The pictures a text's "<sprite=N>" tags name by index (coins, keys, buttons), with their sizes for layout.
class SpriteSheet : public DataAsset {
public:
    struct Entry {
        std::string name;
        Vector2 size{1.0f, 1.0f};
        // What the tag draws; without one, a plain quad of the text's colour.
        std::shared_ptr<const Sprite> picture{};
        static void Reflect(Fields<Entry>& fields);
    };

    std::vector<Entry> sprites;

    // None for an index outside the sheet.
    const Entry* Find(int index) const;

    static void Reflect(Fields<SpriteSheet>& fields);
};

}  // namespace engine
