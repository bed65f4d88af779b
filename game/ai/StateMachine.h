#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/ai/IState.h"

namespace gloam {

// Plain states and the ordered transitions between them. Each step tries the any-transitions first, in
// the order they were added, then the current state's own; the first whose condition holds fires, and a
// transition with several targets draws one by its percentages from the shared generator. Then the current
// state ticks. Everything is built once at set-up; a step allocates nothing.
class StateMachine {
public:
    using Predicate = std::function<bool()>;

    // Immutable once made. Throws std::invalid_argument unless there is one non-negative percentage per
    // target and they sum to exactly 100.
    class Transition {
    public:
        Transition(std::vector<IState*> to, std::vector<int> probabilities, Predicate condition);

        const std::vector<IState*>& To() const { return to_; }
        const std::vector<int>& Probabilities() const { return probabilities_; }
        const Predicate& Condition() const { return condition_; }
        // The target a draw r in 0..99 picks.
        IState* Pick(int draw) const;

    private:
        std::vector<IState*> to_;
        std::vector<int> probabilities_;
        Predicate condition_;
    };

    bool IsPaused = false;

    // States live as long as the machine; the owner makes them here and wires them with transitions.
    template <class T, class... Args>
    T& Make(Args&&... args) {
        auto state = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *state;
        states_.push_back(std::move(state));
        return made;
    }

    void AddTransition(IState& from, IState& to, Predicate condition);
    void AddTransitionMultipleChoice(IState& from, std::vector<IState*> to, std::vector<int> probabilities,
                                     Predicate condition);
    void AddAnyTransition(IState& state, Predicate condition, std::vector<IState*> exceptions = {});

    // Exit of the current state, then entry of `state`: also when it is already current, also while paused.
    // An entry that throws leaves no state current (and the error goes on to the caller).
    void SetState(IState& state);
    void Tick();
    const Transition* GetTransition() const;
    // The state's own transitions, in the order added.
    const std::vector<Transition>& TransitionsFrom(const IState& state) const;
    IState* GetCurrentState() const { return _currentState; }

private:
    struct AnyTransition {
        Transition transition;
        std::vector<IState*> exceptions;
    };

    static const std::vector<Transition> EmptyTransitions;

    std::vector<std::unique_ptr<IState>> states_;
    IState* _currentState = nullptr;
    std::unordered_map<IState*, std::vector<Transition>> _transitions;
    std::vector<AnyTransition> _anyTransitions;
    const std::vector<Transition>* _currentTransitions = &EmptyTransitions;
};

}  // namespace gloam
