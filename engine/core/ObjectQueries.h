#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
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

namespace detail {

// Which of Ts a class of component is, one bit per type in order, asked once per class: a walk that looks
// for many types at once reads one number per component instead of casting it to every type.
template <class... Ts>
std::uint64_t TypeMatches(Component& component) {
    static_assert(sizeof...(Ts) < 64);
    constexpr std::uint64_t kUnknown = std::uint64_t{1} << 63;
    static std::vector<std::uint64_t> matches;
    const std::uint32_t number = component.typeNumber();
    if (number >= matches.size()) matches.resize(number + 1, kUnknown);
    std::uint64_t& match = matches[number];
    if (match == kUnknown) {
        match = 0;
        std::size_t bit = 0;
        ((match |= (dynamic_cast<Ts*>(&component) != nullptr ? std::uint64_t{1} : 0) << bit++), ...);
    }
    return match;
}

}  // namespace detail

// What FindObjectsOfType<T>() answers for each of Ts, found in one walk of the active objects.
template <class... Ts>
std::tuple<std::vector<Ts*>...> FindObjectsOfTypes() {
    std::tuple<std::vector<Ts*>...> found;
    for (const Ref<GameObject>& entry : SceneObjects::Active()) {
        GameObject* object = entry.Get();
        if (object == nullptr) continue;
        for (const auto& component : object->components()) {
            const std::uint64_t match = detail::TypeMatches<Ts...>(*component);
            if (match == 0) continue;
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                ((match & (std::uint64_t{1} << I) ? std::get<I>(found).push_back(ComponentCast<Ts>(component.get()))
                                                  : void()),
                 ...);
            }(std::index_sequence_for<Ts...>{});
        }
    }
    return found;
}

}  // namespace engine
