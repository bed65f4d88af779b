/*
 * Makes a copy of an object's hierarchy and returns the counterpart of what was passed in: the
 * root for an object, the matching component for a component. The scene is marked as building
 * while HierarchyCopy works and the copy is placed; after that the copy is woken, unless the scene
 * was building already.
 */
#include "engine/assets/Instantiate.h"

#include <fmt/format.h>

#include "engine/assets/DataError.h"
#include "engine/assets/HierarchyCopy.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine::detail {
namespace {

// The copy waits with Awake and OnEnable until it is whole; a scene that was building already (a load in
// progress, or the templates) wakes its objects itself.
class BuildingScope {
public:
    explicit BuildingScope(Scene& scene) : scene_(scene), wasBuilding_(scene.isBuilding()) { scene.SetBuilding(true); }
    // Puts back the earlier state, also when copying throws, so nested scopes do not end an outer
    // build.
    ~BuildingScope() { scene_.SetBuilding(wasBuilding_); }
    BuildingScope(const BuildingScope&) = delete;
    BuildingScope& operator=(const BuildingScope&) = delete;
    bool wasBuilding() const { return wasBuilding_; }

private:
    Scene& scene_;
    bool wasBuilding_;
};

const GameObject& ObjectOf(const Object& original) {
    if (const auto* object = dynamic_cast<const GameObject*>(&original)) return *object;
    if (const auto* component = dynamic_cast<const Component*>(&original)) return component->gameObject();
    throw std::invalid_argument(fmt::format("Instantiate needs a scene object or component, not {}",
                                            original.DebugName()));
}

// A given pose wins over worldSpace. With neither, the copied transform fields stay as they are,
// relative to the parent.
void Place(GameObject& copy, const GameObject& original, const Placement& placement) {
    Transform& transform = copy.transform();
    if (placement.hasPose) {
        transform.SetPositionAndRotation(placement.position, placement.rotation);
    } else if (placement.worldSpace) {
        transform.SetPositionAndRotation(original.transform().position(), original.transform().rotation());
    }
}

}  // namespace

Object& InstantiateCopy(const Object& original, const Placement& placement) {
    const GameObject& source = ObjectOf(original);
    Application& app = Application::Current();
    Scene& scene = placement.parent != nullptr ? placement.parent->gameObject().scene()
                                               : app.sceneManager().GetActiveScene();
    // Held as a Ref and a Handle, not pointers, because waking the copy may destroy it.
    Ref<GameObject> root;
    Handle counterpart;
    bool awake = false;
    {
        BuildingScope building(scene);
        HierarchyCopy copy(source, scene, placement.parent);
        Place(copy.root(), source, placement);
        root = &copy.root();
        if (Object* copied = copy.CopyOf(original)) counterpart = copied->handle();
        awake = !building.wasBuilding();
    }
    // Runs after the scope has ended, when the scene is no longer marked as building.
    if (awake && root) app.AwakeHierarchy(*root);
    Object* result = HandleTable::Resolve(counterpart);
    // Reached, for instance, when the original is a component of an unregistered class, which
    // HierarchyCopy skips.
    if (result == nullptr) throw DataError(fmt::format("Instantiate: {} was not copied", original.DebugName()));
    return *result;
}

}  // namespace engine::detail
