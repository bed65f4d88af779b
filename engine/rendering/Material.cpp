/*
 * Copies a material's values and converts them between property ids, used in memory, and property
 * names, used by reflection. The by-name getters build fresh maps from the stored values, and the
 * by-name setters write each entry back through the name-based setters.
 */
#include "engine/rendering/Material.h"

#include "engine/assets/Reflection.h"

namespace engine {

Material::Material(std::string name) { SetIdentity(std::move(name), "", -1); }

bool Material::HasProperty(int id) const {
    return properties_.HasColor(id) || properties_.HasFloat(id) || properties_.HasTextureOffset(id);
}

std::shared_ptr<Material> Material::Instantiate() const {
    // The copy gets its own value maps, so later changes to either material leave the other as it
    // was.
    auto copy = std::make_shared<Material>(name() + " (Instance)");
    copy->properties_ = properties_;
    return copy;
}

std::map<std::string, Color> Material::ColorsByName() const {
    std::map<std::string, Color> result;
    properties_.ForEachColor([&](int id, Color value) { result[Shader::PropertyName(id)] = value; });
    return result;
}

void Material::SetColorsByName(std::map<std::string, Color> colors) {
    // Merges into the current values: a colour whose name is not in the map stays as it was.
    for (const auto& [name, value] : colors) properties_.SetColor(name, value);
}

std::map<std::string, float> Material::FloatsByName() const {
    std::map<std::string, float> result;
    properties_.ForEachFloat([&](int id, float value) { result[Shader::PropertyName(id)] = value; });
    return result;
}

void Material::SetFloatsByName(std::map<std::string, float> floats) {
    for (const auto& [name, value] : floats) properties_.SetFloat(name, value);
}

void Material::Reflect(Fields<Material>& fields) {
    fields.Property("colors", &Material::ColorsByName, &Material::SetColorsByName);
    fields.Property("floats", &Material::FloatsByName, &Material::SetFloatsByName);
}

}  // namespace engine
