/*
 * Gives each object an instance number and a handle for its lifetime, and passes destroy and
 * keep-across-loads requests to the current Application.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), handle_(HandleTable::Acquire(this)) {}

// From here on, handles to this object resolve to null.
Object::~Object() { HandleTable::Release(handle_); }

std::string Object::DebugName() const { return TypeName(*this); }

void Object::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr) return;
    Application::Current().ScheduleDestroy(*object, delaySeconds);
}

void Object::DontDestroyOnLoad(GameObject& object) { Application::Current().sceneManager().KeepAcrossLoads(object); }

std::string TypeName(const Object& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // Falls back to the mangled name on failure; the text is copied into the returned string
    // before the buffer is freed.
    return status == 0 ? demangled.get() : mangled;
}

}  // namespace engine
