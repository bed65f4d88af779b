/*
 * Copies a live hierarchy in two passes. CreateObjects makes the objects and components and
 * records source and copy in remap_; CopyFields then copies the reflected fields, using remap_ to
 * redirect references into the copy. The constructor does all the work, so the accessors can be
 * used as soon as it returns.
 */
#include "engine/assets/HierarchyCopy.h"

#include <fmt/format.h>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

HierarchyCopy::HierarchyCopy(const GameObject& original, Scene& scene, Transform* parent) {
    // Parented last: the parent may be inside the original, whose children must not grow while being copied.
    CreateObjects(original, scene, nullptr);
    CopyFields();
    if (parent != nullptr) root().transform().SetParent(parent, false);
}

std::vector<GameObject*> HierarchyCopy::objects() const {
    std::vector<GameObject*> result;
    result.reserve(objects_.size());
    for (const auto& pair : objects_) result.push_back(pair.second);
    return result;
}

Object* HierarchyCopy::CopyOf(const Object& source) const {
    auto it = remap_.find(&source);
    return it == remap_.end() ? nullptr : it->second;
}

// Every object and component first, so that the fields copied next can point anywhere in the copy.
void HierarchyCopy::CreateObjects(const GameObject& source, Scene& scene, Transform* parent) {
    GameObject& copy = Application::Current().NewGameObject(source.name, scene);
    if (parent != nullptr) copy.transform().SetParent(parent, false);
    objects_.emplace_back(&source, &copy);
    remap_[&source] = &copy;
    // The transform comes with the new object, so it is mapped here and skipped in the loop below.
    remap_[&source.transform()] = &copy.transform();
    for (const auto& owned : source.components()) {
        const Component* component = owned.get();
        if (component == &source.transform()) continue;
        const ClassInfo* info = ClassRegistry::Find(std::type_index(typeid(*component)));
        // A skipped component gets no entry in remap_, so CopyOf returns null for it.
        if (info == nullptr || !info->addComponent) {
            Log::Error(fmt::format("Instantiate: {} is not a registered component and was not copied",
                                   component->DebugName()));
            continue;
        }
        Component& added = info->addComponent(copy);
        remap_[component] = &added;
        components_.push_back({component, &added, info});
    }
    // Recursing after the object is recorded gives pre-order: a root with children A and B, where
    // A has a child C, yields root, A, C, B. HierarchyBuilder derives stable ids from these
    // positions, so another order would change them.
    for (int i = 0; i < source.transform().childCount(); ++i) {
        CreateObjects(source.transform().GetChild(i).gameObject(), scene, &copy.transform());
    }
}

void HierarchyCopy::CopyFields() {
    CopyContext context{&remap_};
    for (const auto& [source, copy] : objects_) {
        detail::CopyFields(DescriptionOf<GameObject>(), source, copy, context);
        detail::CopyFields(DescriptionOf<Transform>(), &source->transform(), &copy->transform(), context);
    }
    for (const ComponentPair& pair : components_) {
        // A component that fails keeps what was copied so far, and the others are still copied.
        try {
            detail::CopyFields(*pair.info, dynamic_cast<const void*>(pair.source), dynamic_cast<void*>(pair.copy),
                               context);
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Instantiate: copying {} failed: {}", pair.source->DebugName(), e.what()));
        }
    }
}

}  // namespace engine
