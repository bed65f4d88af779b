/*
 * Lookup of a sheet's entries by index, and the names under which its data is described for
 * reflection.
 */
#include "engine/ui/SpriteSheet.h"

#include "engine/assets/Reflection.h"

namespace engine {

const SpriteSheet::Entry* SpriteSheet::Find(int index) const {
    // The index may come straight from a tag, so negative and too large values both end here.
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return &sprites[static_cast<std::size_t>(index)];
}

void SpriteSheet::Entry::Reflect(Fields<Entry>& fields) {
    fields.Field("name", &Entry::name);
    fields.Field("size", &Entry::size);
    fields.Field("picture", &Entry::picture);
}

void SpriteSheet::Reflect(Fields<SpriteSheet>& fields) { fields.Field("sprites", &SpriteSheet::sprites); }

}  // namespace engine
