/*
 * Builds scene objects and keeps their active state, scene and change counters in step with the
 * transform tree. A switch runs in two passes: CollectActivityChanges settles the
 * activeInHierarchy_ flags down the subtree, then RefreshActiveInHierarchy runs the component
 * hooks of the objects that changed. MarkHierarchyChanged raises the version of an object and its
 * ancestors and tells SceneObjects. The static finders search SceneObjects::Active().
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObjects.h"

namespace engine {

GameObject::GameObject(std::string objectName, Scene& scene) : name(std::move(objectName)), scene_(&scene) {
    // The transform does not go through Attach: transform_ must be set before MarkHierarchyChanged
    // walks up from it, and gameObject_ and awoken_ are filled in by hand.
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform_ = transform.get();
    transform_->gameObject_ = this;
    transform_->awoken_ = true;
    components_.push_back(std::move(transform));
    scene.roots_.push_back(transform_);
    MarkHierarchyChanged();
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
    Application& app = Application::Current();
    return app.NewGameObject(std::move(name), app.sceneManager().GetActiveScene());
}

GameObject& GameObject::Create(std::string name, Transform& parent) {
    GameObject& object = Application::Current().NewGameObject(std::move(name), parent.gameObject().scene());
    // The object starts as a root of the parent's scene and is moved under the parent here.
    object.transform().SetParent(&parent, false);
    return object;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerMask::kLayerCount) {
        throw std::invalid_argument("Layer " + std::to_string(layer) + " of " + Path() + " is outside 0-31");
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    // Under an inactive parent a switch still stores activeSelf_, but the effective state stays
    // off, so no hooks run.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::MarkHierarchyChanged() {
    for (Transform* at = transform_; at != nullptr; at = at->parent_) ++at->gameObject().hierarchyVersion_;
    SceneObjects::Changed();
}

bool GameObject::ParentActive() const {
    const Transform* parent = transform_->parent();
    return parent == nullptr || parent->gameObject().activeInHierarchy_;
}

void GameObject::CollectActivityChanges(std::vector<GameObject*>& changed) {
    bool active = activeSelf_ && ParentActive();
    // Descendants depend on this object only through activeInHierarchy_, so if that stays the same
    // the walk can end here.
    if (active == activeInHierarchy_) return;
    // Set before the recursion, because each child reads it through ParentActive.
    activeInHierarchy_ = active;
    // MarkHierarchyChanged only walks upward, so objects below the switched one must raise their
    // own version here.
    ++hierarchyVersion_;
    changed.push_back(this);
    for (Transform* child : transform_->children_) child->gameObject().CollectActivityChanges(changed);
}

void GameObject::RefreshActiveInHierarchy() {
    // Flags first, for the whole subtree, so hooks see a consistent hierarchy.
    std::vector<GameObject*> changed;
    CollectActivityChanges(changed);
    if (!changed.empty()) MarkHierarchyChanged();
    // While the scene is being built only the flags are settled; Attach holds back activation in
    // the same way.
    if (scene_->building_) return;
    // Hooks may destroy objects later in the list, so each target is held as a Ref and looked up
    // again before use.
    std::vector<Ref<GameObject>> targets(changed.begin(), changed.end());
    for (const Ref<GameObject>& target : targets) {
        GameObject* object = target.Get();
        if (object == nullptr) continue;
        // Read afresh, since an earlier hook may have switched this object again.
        if (object->activeInHierarchy_) {
            object->ActivateComponents();
        } else {
            object->DeactivateComponents();
        }
    }
}

void GameObject::ActivateComponents() {
    // A hook may attach components or switch the object off, so the size and the flag are checked
    // again on each turn, and an index is used rather than an iterator.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) components_[i]->Activate();
}

void GameObject::DeactivateComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        component.Deactivate();
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviour->StopAllRoutines();
    }
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    components_.push_back(std::move(component));
    MarkHierarchyChanged();
    // Taken before Activate, whose hooks may attach more components and change what back() is.
    Component& attached = *components_.back();
    if (!scene_->building_ && activeInHierarchy_) attached.Activate();
    return attached;
}

void GameObject::SetScene(Scene& scene) {
    scene_ = &scene;
    for (Transform* child : transform_->children_) child->gameObject().SetScene(scene);
}

std::string GameObject::Path() const {
    const Transform* parent = transform_->parent();
    // Recurses to the root, so Hand under Arm under Body gives "Body/Arm/Hand".
    return parent ? parent->gameObject().Path() + "/" + name : name;
}

GameObject* GameObject::Find(std::string_view objectName) {
    for (const Ref<GameObject>& entry : SceneObjects::Active()) {
        // Compares the bare name, not the path; with duplicates the first in the active list wins.
        if (GameObject* object = entry.Get(); object != nullptr && object->name == objectName) return object;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view value) {
    for (const Ref<GameObject>& entry : SceneObjects::Active()) {
        if (GameObject* object = entry.Get(); object != nullptr && object->tag == value) return object;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view value) {
    std::vector<GameObject*> found;
    for (const Ref<GameObject>& entry : SceneObjects::Active()) {
        if (GameObject* object = entry.Get(); object != nullptr && object->tag == value) found.push_back(object);
    }
    return found;
}

}  // namespace engine
