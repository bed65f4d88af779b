/*
 * Keeps a renderer's material slots and, in step with them, a flag per slot telling whether the
 * slot already holds the renderer's own copy. The shared setters replace slots and clear their
 * flags; material() and materials() swap a shared material for a copy through MakeInstance. After
 * that swap the shared getters return the copy too, as there is one list.
 */
#include "engine/rendering/Renderer.h"

#include "engine/assets/Reflection.h"

namespace engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
        return;
    }
    materials_.front() = std::move(material);
    instanced_.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

void Renderer::MakeInstance(std::size_t slot) {
    // The flag stops a second copy on later calls; an empty slot stays empty and unflagged.
    if (instanced_[slot] || materials_[slot] == nullptr) return;
    materials_[slot] = materials_[slot]->Instantiate();
    instanced_[slot] = true;
}

Material* Renderer::material() {
    if (materials_.empty()) return nullptr;
    MakeInstance(0);
    return materials_.front().get();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t slot = 0; slot < materials_.size(); ++slot) MakeInstance(slot);
    return materials_;
}

// With neither a block value nor a material, the answer is transparent black.
Color Renderer::ShownColor(int id) const {
    if (auto value = block_.FindColor(id)) return *value;
    const Material* shared = sharedMaterial();
    return shared ? shared->GetColor(id) : Color(0, 0, 0, 0);
}

float Renderer::ShownFloat(int id) const {
    if (auto value = block_.FindFloat(id)) return *value;
    const Material* shared = sharedMaterial();
    return shared ? shared->GetFloat(id) : 0.0f;
}

void Renderer::Reflect(Fields<Renderer>& fields) {
    fields.Base<Behaviour>();
    fields.Property("materials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials);
}

void MeshRenderer::Reflect(Fields<MeshRenderer>& fields) { fields.Base<Renderer>(); }

}  // namespace engine
