#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/DataAsset.h"
#include "engine/rendering/MaterialProperties.h"

namespace engine {

template <class T>
class Fields;

// A material: the properties its shader declares, with their values. Materials are shared between
// renderers; a renderer's own instance is a copy made on demand (Renderer::material()). Files hold the
// values by property name:
//
//   {"class": "Material", "colors": {"_BaseColor": [0.8, 0.2, 0.2, 1]}, "floats": {"_Dissolve": 0}}
class Material final : public DataAsset {
public:
    explicit Material(std::string name = "Material");

    // Declares a property (with its value) as part of the material's shader.
    MaterialProperties& properties() { return properties_; }
    const MaterialProperties& properties() const { return properties_; }

    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    // Missing properties read as their neutral value (black, 0, zero offset), as the shader would.
    Color GetColor(int id) const { return properties_.FindColor(id).value_or(Color(0, 0, 0, 0)); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    float GetFloat(int id) const { return properties_.FindFloat(id).value_or(0.0f); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    Vector2 GetTextureOffset(std::string_view name) const {
        return properties_.FindTextureOffset(Shader::PropertyToID(name)).value_or(Vector2());
    }
    void SetColor(int id, Color value) { properties_.SetColor(id, value); }
    void SetColor(std::string_view name, Color value) { properties_.SetColor(name, value); }
    void SetFloat(int id, float value) { properties_.SetFloat(id, value); }
    void SetFloat(std::string_view name, float value) { properties_.SetFloat(name, value); }
    void SetTextureOffset(std::string_view name, Vector2 value) { properties_.SetTextureOffset(name, value); }

    // "_Color", the main colour of the classic shaders.
    Color color() const { return GetColor("_Color"); }
    void SetColorMain(Color value) { SetColor("_Color", value); }

    std::shared_ptr<Material> Instantiate() const;
    std::string DebugName() const override { return "material '" + name() + "'"; }

    static void Reflect(Fields<Material>& fields);

private:
    std::map<std::string, Color> ColorsByName() const;
    void SetColorsByName(std::map<std::string, Color> colors);
    std::map<std::string, float> FloatsByName() const;
    void SetFloatsByName(std::map<std::string, float> floats);

    MaterialProperties properties_;
};

}  // namespace engine
