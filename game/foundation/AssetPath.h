#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace gloam {

// A resource path typed by the kind of resource T it names (sprites, effect templates).
template <class T>
struct AssetPath {
    std::string path;

    const std::string& ToString() const { return path; }

    static void Reflect(engine::Fields<AssetPath>& fields) { fields.Field("path", &AssetPath::path); }
};

}  // namespace gloam
