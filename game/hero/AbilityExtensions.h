#pragma once

#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "game/hero/Ability.h"

namespace gloam {

class PlayerCharacterAbility;

// Upgrades find the ability they tune by its exact class: a subclass of T does not count.
struct AbilityExtensions {
    template <class T, class A>
    static T* GetAbility(const std::vector<engine::Ref<A>>& list) {
        for (const engine::Ref<A>& entry : list) {
            A* ability = entry.Get();
            if (ability != nullptr && typeid(*ability) == typeid(T)) return static_cast<T*>(ability);
        }
        return nullptr;
    }
};

}  // namespace gloam
