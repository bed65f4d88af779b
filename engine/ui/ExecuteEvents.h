#pragma once

#include "engine/core/ErrorBoundary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Delivers one UI event to the components of an object that handle it.
class ExecuteEvents {
public:
    // Calls `method` on every active and enabled handler of `target`, each inside the error boundary.
    // Returns whether there was one.
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& eventData, void (Handler::*method)(Data&)) {
        if (target == nullptr) return false;
        bool handled = false;
        for (Component* component : Handlers<Handler>(*target)) {
            auto* handler = ComponentCast<Handler>(component);
            handled = true;
            RunGuarded(component, "UI event", [&] { (handler->*method)(eventData); });
        }
        return handled;
    }

    // Sends the event to the first object from `root` up that handles it; returns that object.
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& eventData, void (Handler::*method)(Data&)) {
        GameObject* target = GetEventHandler<Handler>(root);
        Execute(target, eventData, method);
        return target;
    }

    // The first object from `root` up with an active and enabled handler of this kind.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* at = root ? &root->transform() : nullptr; at != nullptr; at = at->parent()) {
            if (CanHandle<Handler>(at->gameObject())) return &at->gameObject();
        }
        return nullptr;
    }

    template <class Handler>
    static bool CanHandle(const GameObject& target) {
        return !Handlers<Handler>(target).empty();
    }

private:
    template <class Handler>
    static std::vector<Component*> Handlers(const GameObject& target) {
        std::vector<Component*> result;
        if (!target.activeInHierarchy()) return result;
        for (const auto& component : target.components()) {
            if (ComponentCast<Handler>(component.get()) == nullptr || !component->isActiveAndEnabled()) continue;
            result.push_back(component.get());
        }
        return result;
    }
};

}  // namespace engine
