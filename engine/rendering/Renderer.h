#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"

namespace engine {

template <class T>
class Fields;

// Draws its object with materials. Headless, nothing is drawn: what it would show is state tests can read.
// Files list the shared materials by path: "materials": ["assets/materials/Hero"].
class Renderer : public Behaviour {
public:
    Material* sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front().get(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of its first material, made on first use and used from then on.
    Material* material();
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& materials();

    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    // What the renderer shows for a property of its first material: the block's value over the material's.
    Color ShownColor(int id) const;
    float ShownFloat(int id) const;

    static void Reflect(Fields<Renderer>& fields);

private:
    void MakeInstance(std::size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
    MaterialPropertyBlock block_;
};

// Draws the mesh of the MeshFilter beside it.
class MeshRenderer : public Renderer {
public:
    static void Reflect(Fields<MeshRenderer>& fields);
};

}  // namespace engine
