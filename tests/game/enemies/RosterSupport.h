#pragma once

#include <memory>
#include <vector>

#include "game/ai/StateMachine.h"
#include "game/combat/Damage.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam::testing {

template <class T>
bool In(const EnemyCharacter& enemy) {
    return enemy.CurrentAs<T>() != nullptr;
}

// Makes the test hero's body cover its whole height, where shots aimed at its upper body fly.
inline void TallBody(PlayerCharacter& hero) {
    auto* body = hero.GetComponent<engine::SphereCollider>();
    body->SetCenter(engine::Vector3(0, 1, 0));
    body->SetRadius(1.0f);
}

inline std::shared_ptr<Damage> Hit(float amount, bool reaction = true) {
    return std::make_shared<Damage>(amount, false, AttackType::Melee, engine::Ref<engine::GameObject>{}, 0.0f, nullptr, reaction);
}

// The percentages of the state's first choice among its own transitions, or none.
inline std::vector<int> ChoiceShares(const EnemyCharacter& enemy, const IState& from) {
    for (const StateMachine::Transition& transition : enemy.StateMachine.TransitionsFrom(from)) {
        if (transition.To().size() > 1) return transition.Probabilities();
    }
    return {};
}

// The targets of the state's first choice, each tested as T.
template <class... T>
bool ChoiceTargetsAre(const EnemyCharacter& enemy, const IState& from) {
    for (const StateMachine::Transition& transition : enemy.StateMachine.TransitionsFrom(from)) {
        if (transition.To().size() != sizeof...(T)) continue;
        std::size_t i = 0;
        return ((dynamic_cast<T*>(transition.To()[i++]) != nullptr) && ...);
    }
    return false;
}

}  // namespace gloam::testing
