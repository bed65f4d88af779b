#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

// State behaviour classes by the names controller files use. Registered once at start-up; registering
// the same class under the same name again is harmless.
class StateBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    template <class T>
    static void Register(std::string className) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>,
                      "A state behaviour derives from StateMachineBehaviour");
        Add(std::move(className), std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
    }

    static bool Contains(std::string_view className);
    // Throws std::invalid_argument for a name nobody registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view className);

private:
    static void Add(std::string className, std::type_index type, Factory factory);
};

}  // namespace engine
