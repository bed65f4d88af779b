#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObjects.h"

namespace engine {

// Scene-wide searches over every loaded scene, in hierarchy order (roots in order, then pre-order).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    if (!includeInactive) {
        for (const Ref<GameObject>& entry : SceneObjects::Active()) {
            if (GameObject* object = entry.Get(); object != nullptr && (found = object->GetComponent<T>())) return found;
        }
        return nullptr;
    }
    Application::Current().sceneManager().ForEachLoadedScene([&](const Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (found != nullptr) return;
            found = root->GetComponentInChildren<T>(true);
        }
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    if (!includeInactive) {
        for (const Ref<GameObject>& entry : SceneObjects::Active()) {
            GameObject* object = entry.Get();
            if (object == nullptr) continue;
            for (const auto& component : object->components()) {
                if (T* match = ComponentCast<T>(component.get())) found.push_back(match);
            }
        }
        return found;
    }
    Application::Current().sceneManager().ForEachLoadedScene([&](const Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            for (T* match : root->GetComponentsInChildren<T>(true)) found.push_back(match);
        }
    });
    return found;
}

}  // namespace engine
