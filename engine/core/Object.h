#pragma once

#include <string>

#include "engine/core/HandleTable.h"

namespace engine {

class GameObject;

// Base of everything the engine owns and hands out by `Ref`.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    Handle handle() const { return handle_; }

    // For error messages: the object's name and class.
    virtual std::string DebugName() const;

    // Deferred to the end of the frame; with a delay, after that much scaled time.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void Destroy(Object& object, float delaySeconds = 0.0f) { Destroy(&object, delaySeconds); }
    static void DontDestroyOnLoad(GameObject& object);

private:
    int instanceId_;
    Handle handle_;
};

std::string TypeName(const Object& object);

}  // namespace engine
