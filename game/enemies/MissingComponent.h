#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/enemies/EnemyCharacter.h"

namespace gloam {

// The component of type T on the enemy's object; throws the set-up error naming it when it is absent.
template <class T>
T& RequireComponent(EnemyCharacter& enemy, std::string_view componentName) {
    if (T* found = enemy.GetComponent<T>()) return *found;
    throw std::invalid_argument("Character (" + std::to_string(enemy.characterID) + ") is missing " +
                                std::string(componentName) + " component but uses it in state machine.");
}

}  // namespace gloam
