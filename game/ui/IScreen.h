#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace gloam {

// The screen contract of the navigation stack. `source` is the object that caused the change (normally the
// pressed button) or none; `onDone` runs once the screen has finished appearing or disappearing.
class IScreen {
public:
    using OnDone = std::function<void()>;

    virtual ~IScreen() = default;
    virtual void Show(engine::GameObject* source, OnDone onDone) = 0;
    virtual void Hide(engine::GameObject* source, OnDone onDone) = 0;
};

}  // namespace gloam
