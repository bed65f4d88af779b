#pragma once

#include "game/enemies/EnemyCharacter.h"

namespace gloam {

// A transition condition: the enemy's current state is a T whose query `done` holds.
template <class T>
auto CurrentStateQuery(const EnemyCharacter& enemy, bool (T::*done)() const) {
    return [&enemy, done] {
        const T* state = enemy.CurrentAs<T>();
        return state != nullptr && (state->*done)();
    };
}

}  // namespace gloam
