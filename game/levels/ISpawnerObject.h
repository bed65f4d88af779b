#pragma once

namespace engine {
class GameObject;
}

namespace gloam {

// What enemies and bosses call on an in-world spawner they switch on.
class ISpawnerObject {
public:
    virtual void Activate(engine::GameObject* activator) = 0;

protected:
    ~ISpawnerObject() = default;
};

}  // namespace gloam
