#pragma once

#include "engine/rendering/MaterialProperties.h"

namespace engine {

// Per-renderer overrides of material values; they change what one renderer shows without copying its material.
class MaterialPropertyBlock : public MaterialProperties {
public:
    bool isEmpty() const { return empty(); }
    Color GetColor(int id) const { return FindColor(id).value_or(Color(0, 0, 0, 0)); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    float GetFloat(int id) const { return FindFloat(id).value_or(0.0f); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
};

}  // namespace engine
