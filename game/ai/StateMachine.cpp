/*
 * Chooses and runs an owner's states. Transitions are filed under the address of the state they
 * leave, and SetState keeps a pointer to the new state's list, so a tick needs no lookup. Tick
 * asks GetTransition for the first one that holds, switches through SetState, then ticks whichever
 * state is current. Add a state's transitions before making it current: if it has none at that
 * moment, the shared empty list stays in use until the next SetState.
 */
#include "game/ai/StateMachine.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "game/foundation/UtilityFunctions.h"

namespace gloam {

// Stands in for a missing list, so _currentTransitions is never null.
const std::vector<StateMachine::Transition> StateMachine::EmptyTransitions;

StateMachine::Transition::Transition(std::vector<IState*> to, std::vector<int> probabilities, Predicate condition)
    : to_(std::move(to)), probabilities_(std::move(probabilities)), condition_(std::move(condition)) {
    // The sign is checked apart from the sum, since 150 and -50 also make 100. The checks read the
    // members because the parameters have been moved from.
    if (to_.empty() || to_.size() != probabilities_.size() ||
        std::any_of(probabilities_.begin(), probabilities_.end(), [](int p) { return p < 0; })) {
        throw std::invalid_argument("Multiple choice transitions need one non-negative probability per target");
    }
    if (std::accumulate(probabilities_.begin(), probabilities_.end(), 0) != 100) {
        throw std::invalid_argument("Multiple choice transitions but probabilities don't sum up to 100");
    }
    if (!condition_) throw std::invalid_argument("A transition needs a condition");
}

// Walks the running sum: with 30 and 70, draws 0 to 29 pick the first target and 30 to 99 the
// second. A target at 0 is never picked by a draw in range.
IState* StateMachine::Transition::Pick(int draw) const {
    int sum = 0;
    for (std::size_t i = 0; i < to_.size(); ++i) {
        sum += probabilities_[i];
        if (draw < sum) return to_[i];
    }
    return to_.back();
}

void StateMachine::AddTransition(IState& from, IState& to, Predicate condition) {
    _transitions[&from].emplace_back(std::vector<IState*>{&to}, std::vector<int>{100}, std::move(condition));
}

void StateMachine::AddTransitionMultipleChoice(IState& from, std::vector<IState*> to, std::vector<int> probabilities,
                                               Predicate condition) {
    // Built before the map is touched, so a rejected transition adds no entry for `from`.
    Transition transition(std::move(to), std::move(probabilities), std::move(condition));
    _transitions[&from].push_back(std::move(transition));
}

void StateMachine::AddAnyTransition(IState& state, Predicate condition, std::vector<IState*> exceptions) {
    _anyTransitions.push_back({Transition({&state}, {100}, std::move(condition)), std::move(exceptions)});
}

void StateMachine::SetState(IState& state) {
    if (_currentState != nullptr) _currentState->OnExit();
    // Set between exit and entry: OnExit still sees the old state as current, OnEnter already the
    // new one.
    _currentState = &state;
    auto found = _transitions.find(&state);
    _currentTransitions = found != _transitions.end() ? &found->second : &EmptyTransitions;
    try {
        state.OnEnter();
    } catch (...) {
        _currentState = nullptr;
        _currentTransitions = &EmptyTransitions;
        throw;
    }
}

const std::vector<StateMachine::Transition>& StateMachine::TransitionsFrom(const IState& state) const {
    // The cast only matches the map's key type; the state is not changed.
    auto found = _transitions.find(const_cast<IState*>(&state));
    return found != _transitions.end() ? found->second : EmptyTransitions;
}

const StateMachine::Transition* StateMachine::GetTransition() const {
    for (const AnyTransition& any : _anyTransitions) {
        // An any-transition is always built with a single target, so the front is the whole
        // choice.
        IState* target = any.transition.To().front();
        if (target == _currentState && _currentState != nullptr && !_currentState->CanTransitionIntoSelf()) continue;
        if (std::find(any.exceptions.begin(), any.exceptions.end(), _currentState) != any.exceptions.end()) continue;
        // The first pair of parentheses fetches the predicate, the second calls it. This can fire
        // with no state current.
        if (any.transition.Condition()()) return &any.transition;
    }
    for (const Transition& transition : *_currentTransitions) {
        if (transition.Condition()()) return &transition;
    }
    return nullptr;
}

void StateMachine::Tick() {
    if (IsPaused) return;
    if (const Transition* transition = GetTransition()) {
        // A single target skips the draw, so it does not advance the shared random sequence.
        const bool single = transition->To().size() == 1;
        SetState(*(single ? transition->To().front() : transition->Pick(UtilityFunctions::NextInt(100))));
    }
    // A state entered just above gets its first tick in the same step.
    if (_currentState != nullptr) _currentState->Tick();
}

}  // namespace gloam
