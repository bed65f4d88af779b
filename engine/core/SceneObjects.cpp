/*
 * Walks the loaded scenes into one shared flat list and reuses it until the version counter moves
 * or another scene manager is current.
 */
#include "engine/core/SceneObjects.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

const std::vector<Ref<GameObject>>& SceneObjects::Active() {
    const SceneManager& scenes = Application::Current().sceneManager();
    // The version counter is shared by the whole process, so the manager's address is compared as
    // well.
    if (builtVersion_ == version_ && builtFor_ == &scenes) return active_;
    active_.clear();
    scenes.ForEachLoadedScene([](const Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            root->VisitHierarchy(
                [](const GameObject& object) {
                    active_.emplace_back(const_cast<GameObject*>(&object));
                    return true;
                },
                false);
        }
    });
    builtVersion_ = version_;
    builtFor_ = &scenes;
    return active_;
}

}  // namespace engine
