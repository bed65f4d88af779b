#include "engine/rendering/Material.h"

namespace engine {

bool Material::HasProperty(int id) const {
    return properties_.HasColor(id) || properties_.HasFloat(id) || properties_.HasTextureOffset(id);
}

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(name + " (Instance)");
    copy->properties_ = properties_;
    return copy;
}

}  // namespace engine
