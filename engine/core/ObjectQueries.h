#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// Scene-wide searches over every loaded scene, in hierarchy order (roots in order, then pre-order).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Application::Current().sceneManager().ForEachLoadedScene([&](const Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (found != nullptr) return;
            found = root->GetComponentInChildren<T>(includeInactive);
        }
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    Application::Current().sceneManager().ForEachLoadedScene([&](const Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            for (T* match : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(match);
        }
    });
    return found;
}

}  // namespace engine
