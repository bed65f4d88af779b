/*
 * Plays a controller's state machines on one object: each Advance steps the layers in order, then
 * writes the clips' animated fields and last moves the root. A layer's step enters a state or
 * applies a pending Play, advances clip times, fires the events passed, settles transitions and
 * runs the update hooks. Handlers and hooks may call back into the animator, so Bind raises
 * generation_ and the step functions return false once it differs from the value Advance started
 * with. callbackDepth_ tells whether a replaced binding can be freed at once or has to wait in
 * retired_.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/AnimationEventDispatch.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/RootMotionReceiver.h"
#include "engine/assets/Json.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using ParameterType = AnimatorControllerParameterType;

const char* TypeLabel(ParameterType type) {
    switch (type) {
        case ParameterType::Float: return "float";
        case ParameterType::Int: return "int";
        case ParameterType::Bool: return "bool";
        case ParameterType::Trigger: return "trigger";
    }
    return "";
}

// Null when there is no current application or it has no animator system; the warning code then
// stays silent instead of failing.
AnimatorSystem* System() {
    return Application::HasCurrent() ? Application::Current().FindService<AnimatorSystem>() : nullptr;
}

}  // namespace

Animator::~Animator() = default;

// The controller and the speed go through their setters, so a value set by reflection is bound or
// checked like one set in code. The plain fields need no such step.
void Animator::Reflect(Fields<Animator>& fields) {
    fields.Base<Behaviour>();
    fields.Property("runtimeAnimatorController", &Animator::runtimeAnimatorController,
                    &Animator::SetRuntimeAnimatorController);
    fields.Property("speed", &Animator::speed, &Animator::SetSpeed);
    fields.Field("updateMode", &Animator::updateMode);
    fields.Field("applyRootMotion", &Animator::applyRootMotion);
    fields.Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable);
}

void Animator::Awake() { Application::Current().GetService<AnimatorSystem>().Register(*this); }

void Animator::OnDisable() {
    // Deactivating the object (not just switching the animator off) starts the controller over.
    if (keepAnimatorStateOnDisable || gameObject().activeInHierarchy() || !controller_) return;
    // Calls Bind directly because SetRuntimeAnimatorController returns early for the controller
    // already in use. The rebind restores default parameters, makes new behaviours and drops a
    // pending Play.
    Bind(controller_);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    if (controller == controller_) return;
    Bind(std::move(controller));
}

// Builds the new layers, notes the states being left, swaps everything in and only then runs the
// exit hooks, which therefore find the animator on its new controller with default parameters. A
// null controller leaves it without layers.
void Animator::Bind(std::shared_ptr<const AnimatorController> controller) {
    // Everything that can fail comes before the first change.
    std::vector<Layer> layers = controller ? MakeLayers(*controller) : std::vector<Layer>{};
    struct Exit {
        BehaviourList* behaviours;
        AnimatorStateInfo info;
        int layer;
    };
    std::vector<Exit> exits;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        Layer& layer = layers_[i];
        // A layer that has not taken a step has run no OnStateEnter, so it gets no OnStateExit
        // either.
        if (!layer.entered) continue;
        int index = static_cast<int>(i);
        // During a transition both states have been entered, so both are left, the incoming one
        // first. Their infos are taken now because StateInfo reads controller_ and layers_, which
        // are about to be replaced.
        if (layer.transition != nullptr) {
            exits.push_back(
                {&layer.behaviours[static_cast<std::size_t>(layer.next.state())], StateInfo(index, layer.next), index});
        }
        exits.push_back({&layer.behaviours[static_cast<std::size_t>(layer.current.state())],
                         StateInfo(index, layer.current), index});
    }

    ++generation_;
    // Moving a vector leaves its elements where they are, so the list pointers in exits stay valid
    // for as long as old lives.
    Binding old{std::move(controller_), std::move(layers_)};
    controller_ = std::move(controller);
    layers_ = std::move(layers);
    ResetParameters();
    // Only a flag is set here: a Bind that happens while fields are being written must not reset
    // the bindings in use.
    clipBindingsStale_ = true;
    deltaPosition_ = Vector3::zero();
    rootPosition_ = transform().position();

    std::uint64_t generation = generation_;
    for (const Exit& exit : exits) {
        // If an exit hook binds yet another controller, the remaining exits of this one are
        // skipped.
        if (!CallHooks(*exit.behaviours, exit.info, exit.layer, &StateMachineBehaviour::OnStateExit, generation)) break;
    }
    RetireOrDrop(std::move(old));
}

// Gives each state its own copies of the controller's behaviours, since the controller is shared
// and const while hooks may change their behaviour's fields. The default state is only noted here;
// it is entered in the layer's first step.
std::vector<Animator::Layer> Animator::MakeLayers(const AnimatorController& controller) {
    std::vector<Layer> layers(controller.layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const AnimatorControllerLayer& source = controller.layers[i];
        layers[i].current = StatePlayback(source.defaultState, 0.0, 0);
        layers[i].behaviours.resize(source.states.size());
        for (std::size_t s = 0; s < source.states.size(); ++s) {
            CopyReflectedFields(source.states[s].behaviours, layers[i].behaviours[s]);
        }
    }
    return layers;
}

// Keeps parameters_ in the order of controller_->parameters, so one index, such as a condition's
// parameter, serves both lists.
void Animator::ResetParameters() {
    parameters_.clear();
    if (!controller_) return;
    for (const AnimatorControllerParameter& parameter : controller_->parameters) {
        parameters_.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
    }
}

void Animator::RetireOrDrop(Binding binding) {
    // Inside a callback, the caller may be a behaviour of the binding being replaced.
    if (callbackDepth_ > 0) {
        retired_.push_back(std::move(binding));
        return;
    }
    // At depth zero no hook is on the stack, so the parked bindings go now and the one passed in
    // goes when this function returns.
    retired_.clear();
}

// Rejects NaN and infinities before anything changes. A negative speed is stored as given, but
// Advance clamps it: at speed -1 a step lasts 0 seconds, and hooks and transitions without an exit
// time still work.
void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed)) throw std::invalid_argument("Animator speed must be a finite number");
    speed_ = speed;
}

void Animator::Advance() {
    if (callbackDepth_ == 0) retired_.clear();
    if (!controller_) return;
    // States, clips and transitions are used by reference throughout the step, so the controller
    // is held here in case a callback binds another.
    std::shared_ptr<const AnimatorController> keepAlive = controller_;
    float frameSeconds = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    double seconds = static_cast<double>(frameSeconds) * std::max(0.0f, speed_);
    std::uint64_t generation = generation_;
    Vector3 rootMotion;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // Only the first layer reports root motion. On false a callback has rebound the animator,
        // and the rest of the step, fields and root included, is dropped; the new controller
        // starts with the next Advance.
        if (!AdvanceLayer(static_cast<int>(i), seconds, generation, i == 0 ? &rootMotion : nullptr)) return;
    }
    ApplyProperties(generation);
    if (generation_ != generation) return;
    MoveRoot(rootMotion);
}

void Animator::ApplyProperties(std::uint64_t generation) {
    if (clipBindingsStale_) {
        clipBindings_.Reset(controller_->clips.size());
        clipBindingsStale_ = false;
    }
    for (std::size_t i = 0; i < layers_.size() && generation_ == generation; ++i) {
        const Layer& layer = layers_[i];
        int index = static_cast<int>(i);
        // The playbacks and the weight are copied out before the first write, because layer must
        // not be read again if that write leads to a Bind.
        StatePlayback current = layer.current;
        if (layer.transition == nullptr) {
            ApplyProperties(index, current, 1.0f);
            continue;
        }
        StatePlayback next = layer.next;
        float duration = layer.transition->duration;
        // The share of the incoming state: 0.2 s into a 0.5 s transition gives 0.4. The outgoing
        // state is written first at full weight and the incoming one after it at this weight, so
        // the order matters.
        float weight = duration > 0 ? Mathf::Clamp01(static_cast<float>(layer.transitionElapsed / duration)) : 1.0f;
        ApplyProperties(index, current, 1.0f);
        if (generation_ == generation) ApplyProperties(index, next, weight);
    }
}

void Animator::ApplyProperties(int layer, const StatePlayback& playback, float weight) {
    const AnimatorState& state = StateOf(layer, playback);
    const AnimationClip* clip = controller_->ClipOf(state);
    if (clip == nullptr || clip->tracks.empty()) return;
    double time = playback.time();
    // The state's loop flag decides, not the clip's. At 2.5 s in a clip of 1 s, a looping state
    // samples 0.5 s and any other state holds the end at 1 s.
    time = state.loop ? std::fmod(time, static_cast<double>(clip->length)) : std::min(time, double{clip->length});
    clipBindings_.Apply(gameObject(), *clip, static_cast<std::size_t>(state.clip), time, weight, System());
}

// Runs one layer's step and returns false as soon as a callback has rebound the animator; the
// caller must then not touch layers_ or controller_ on behalf of the old step.
bool Animator::AdvanceLayer(int index, double seconds, std::uint64_t generation, Vector3* rootMotion) {
    Layer* layer = &layers_[static_cast<std::size_t>(index)];
    // Counts this layer's steps. A playback remembers the step in which it was entered, which lets
    // UpdateStates hold back its first update.
    ++layer->step;
    if (!layer->entered) {
        layer->entered = true;
        // A Play made before the first step replaces the default state, which then is never
        // entered. The request is taken out before the hook runs, so a Play from OnStateEnter is
        // kept for the next step.
        std::optional<PlayRequest> request = std::exchange(layer->pendingPlay, std::nullopt);
        layer->current = StatePlayback(request ? request->state : layer->current.state(), 0.0, layer->step);
        if (request)
            layer->current.SetNormalizedTime(StateOf(index, layer->current), request->normalizedTime.value_or(0.0f));
        if (!CallHooks(index, layer->current, &StateMachineBehaviour::OnStateEnter, generation)) return false;
    } else if (layer->pendingPlay && !ApplyPlay(index, generation)) {
        return false;
    }

    // Events are gathered from both states first and fired afterwards, so no handler runs while
    // the playbacks are half advanced. Those of the current state come before those of the
    // incoming one.
    passedEvents_.clear();
    const AnimatorState& current = StateOf(index, layer->current);
    std::vector<const AnimationEvent*> passed;
    layer->current.Advance(seconds * StateSpeed(current), current, controller_->ClipOf(current), passed);
    for (const AnimationEvent* event : passed) passedEvents_.push_back({controller_->ClipOf(current), event});
    if (layer->transition != nullptr) {
        const AnimatorState& next = StateOf(index, layer->next);
        passed.clear();
        layer->next.Advance(seconds * StateSpeed(next), next, controller_->ClipOf(next), passed);
        for (const AnimationEvent* event : passed) passedEvents_.push_back({controller_->ClipOf(next), event});
        // Transition time follows the animator's speed but not the states' speeds: a 0.5 s
        // transition takes 0.5 s of animator time even between states that play at half speed.
        layer->transitionElapsed += seconds;
    }
    if (rootMotion != nullptr) *rootMotion = RootMotion(*layer, seconds);
    // Events fire before the search for a transition, so a trigger set by a handler can start one
    // within the same step.
    if (!FireEvents(generation)) return false;

    layer = &layers_[static_cast<std::size_t>(index)];
    // A running transition is only completed, never interrupted by another one, and after
    // completing it the layer waits a step before it looks for the next. With steps of 0.1 s, a
    // 0.25 s transition completes in the third step after its start, at 0.3 s.
    if (layer->transition != nullptr) {
        if (layer->transitionElapsed >= layer->transition->duration && !CompleteTransition(index, generation))
            return false;
    } else if (const AnimatorStateTransition* transition = FindTransition(index)) {
        if (!StartTransition(index, *transition, generation)) return false;
    }
    return UpdateStates(index, generation);
}

// Carries out a Play on a layer that has already been entered. The three cases are the state being
// blended to, the current state without a given time, and everything else.
bool Animator::ApplyPlay(int index, std::uint64_t generation) {
    Layer& layer = layers_[static_cast<std::size_t>(index)];
    const PlayRequest request = *layer.pendingPlay;
    // Cleared before any hook runs, so that a Play made by a hook is not lost.
    layer.pendingPlay.reset();
    const AnimatorState& state =
        controller_->layers[static_cast<std::size_t>(index)].states[static_cast<std::size_t>(request.state)];
    // The target was entered when the transition started, so it is not entered again: the blend is
    // cut short and only the old state is left.
    if (layer.transition != nullptr && request.state == layer.next.state()) {
        if (request.normalizedTime) layer.next.SetNormalizedTime(state, *request.normalizedTime);
        return CompleteTransition(index, generation);
    }
    // Playing the current state without a time does not restart it. It only cancels a running
    // transition, and the incoming state, already entered, has to be left.
    if (request.state == layer.current.state() && !request.normalizedTime) {
        if (layer.transition == nullptr) return true;
        layer.transition = nullptr;
        return CallHooks(index, layer.next, &StateMachineBehaviour::OnStateExit, generation);
    }
    StatePlayback played(request.state, 0.0, layer.step);
    played.SetNormalizedTime(state, request.normalizedTime.value_or(0.0f));
    std::optional<StatePlayback> dropped;
    if (layer.transition != nullptr) dropped = layer.next;
    layer.transition = nullptr;
    // The new state is entered before the others are left, and layer.current is still the old
    // state during this hook. Playing the current state with a time, such as 0.5, also comes here,
    // so that state gets both an enter and an exit.
    if (!CallHooks(index, played, &StateMachineBehaviour::OnStateEnter, generation)) return false;
    StatePlayback left = std::exchange(layers_[static_cast<std::size_t>(index)].current, played);
    // The incoming state of a cancelled transition is left before the state that was current.
    if (dropped && !CallHooks(index, *dropped, &StateMachineBehaviour::OnStateExit, generation)) return false;
    return CallHooks(index, left, &StateMachineBehaviour::OnStateExit, generation);
}

// Returns the first transition that holds, so the order in the controller is the priority, and
// any-state transitions go before those of the current state. The pointer leads into the
// controller and lives only as long as that does.
const AnimatorStateTransition* Animator::FindTransition(int index) const {
    const Layer& layer = layers_[static_cast<std::size_t>(index)];
    const AnimatorControllerLayer& source = controller_->layers[static_cast<std::size_t>(index)];
    for (const AnimatorStateTransition& transition : source.anyStateTransitions) {
        if (!transition.canTransitionToSelf && transition.destination == layer.current.state()) continue;
        if (Holds(index, transition, layer.current)) return &transition;
    }
    for (const AnimatorStateTransition& transition : StateOf(index, layer.current).transitions) {
        if (Holds(index, transition, layer.current)) return &transition;
    }
    return nullptr;
}

// The exit time, if there is one, and all conditions must hold together. A transition with neither
// holds at once, because all_of is true for an empty list.
bool Animator::Holds(int index, const AnimatorStateTransition& transition, const StatePlayback& playback) const {
    if (transition.exitTime && !playback.PassedExitTime(StateOf(index, playback), *transition.exitTime)) return false;
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) { return Holds(condition); });
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const ParameterValue& value = parameters_[static_cast<std::size_t>(condition.parameter)];
    bool isFloat = controller_->parameters[static_cast<std::size_t>(condition.parameter)].type == ParameterType::Float;
    // Greater and Less compare as floats, for int parameters too, while Equals and NotEqual
    // compare integers exactly. Triggers share boolValue with bools, so If works for both.
    float number = isFloat ? value.floatValue : static_cast<float>(value.intValue);
    switch (condition.mode) {
        case AnimatorConditionMode::If: return value.boolValue;
        case AnimatorConditionMode::IfNot: return !value.boolValue;
        case AnimatorConditionMode::Greater: return number > condition.threshold;
        case AnimatorConditionMode::Less: return number < condition.threshold;
        case AnimatorConditionMode::Equals: return value.intValue == condition.intThreshold;
        case AnimatorConditionMode::NotEqual: return value.intValue != condition.intThreshold;
    }
    return false;
}

// Enters the destination and begins the blend. The current state stays current until
// CompleteTransition, so both states advance in between.
bool Animator::StartTransition(int index, const AnimatorStateTransition& transition, std::uint64_t generation) {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (controller_->parameters[static_cast<std::size_t>(condition.parameter)].type == ParameterType::Trigger) {
            // Only the triggers that this transition tests are used up; others stay set. This
            // comes before the enter hook, so a trigger set again there survives for a later
            // transition.
            parameters_[static_cast<std::size_t>(condition.parameter)].boolValue = false;
        }
    }
    Layer& layer = layers_[static_cast<std::size_t>(index)];
    layer.next = StatePlayback(transition.destination, 0.0, layer.step);
    layer.next.SetNormalizedTime(StateOf(index, layer.next), transition.offset);
    layer.transition = &transition;
    layer.transitionElapsed = 0.0;
    if (!CallHooks(index, layer.next, &StateMachineBehaviour::OnStateEnter, generation)) return false;
    // Without a duration the switch happens in this same step: enter for the new state, then exit
    // for the old one. It also means that no later step blends over a duration of zero.
    if (transition.duration > 0) return true;
    return CompleteTransition(index, generation);
}

// Makes the incoming state current before the exit hook runs, so a hook that asks for the current
// state gets the new one. The old playback is kept aside to report its final time.
bool Animator::CompleteTransition(int index, std::uint64_t generation) {
    Layer& layer = layers_[static_cast<std::size_t>(index)];
    StatePlayback left = std::exchange(layer.current, layer.next);
    layer.transition = nullptr;
    return CallHooks(index, left, &StateMachineBehaviour::OnStateExit, generation);
}

bool Animator::UpdateStates(int index, std::uint64_t generation) {
    const Layer& layer = layers_[static_cast<std::size_t>(index)];
    const int step = layer.step;
    StatePlayback current = layer.current;
    std::optional<StatePlayback> next;
    if (layer.transition != nullptr) next = layer.next;
    // A state entered in this step has just had OnStateEnter; its first OnStateUpdate comes one
    // step later. When a transition starts, the outgoing state is therefore updated and the
    // incoming one is not.
    if (current.enteredStep() != step &&
        !CallHooks(index, current, &StateMachineBehaviour::OnStateUpdate, generation)) {
        return false;
    }
    if (next && next->enteredStep() != step)
        return CallHooks(index, *next, &StateMachineBehaviour::OnStateUpdate, generation);
    return true;
}

// Stops at the first handler that rebinds the animator; the events still waiting belong to the old
// controller and are dropped.
bool Animator::FireEvents(std::uint64_t generation) {
    for (std::size_t i = 0; i < passedEvents_.size(); ++i) {
        PassedEvent passed = passedEvents_[i];
        // While the depth is above zero, a Bind parks the old binding instead of freeing what the
        // caller is still using.
        ++callbackDepth_;
        SendEvent(*passed.clip, *passed.event);
        --callbackDepth_;
        if (generation_ != generation) return false;
    }
    return true;
}

void Animator::SendEvent(const AnimationClip& clip, const AnimationEvent& event) {
    if (DeliverAnimationEvent(gameObject(), event) > 0) return;
    if (AnimatorSystem* system = System()) {
        // The key holds the controller, clip and function but not the object, so animators that
        // share a controller share one warning.
        system->WarnOnce(fmt::format("event/{}/{}/{}", controller_->name(), clip.name, event.functionName),
                         fmt::format("Animation event '{}' of clip '{}' has no receiver on {}", event.functionName,
                                     clip.name, gameObject().DebugName()));
    }
}

// Turns the motion from the object's own space into world space and publishes the step and its
// target before any receiver runs. Receivers are called even when the motion is zero.
void Animator::MoveRoot(Vector3 localMotion) {
    deltaPosition_ = transform().rotation() * localMotion;
    rootPosition_ = transform().position() + deltaPosition_;
    bool takenOver = false;
    for (std::size_t i = 0; i < gameObject().components().size(); ++i) {
        Component* component = gameObject().components()[i].get();
        auto* receiver = ComponentCast<RootMotionReceiver>(component);
        if (receiver == nullptr || !component->isActiveAndEnabled()) continue;
        // One active receiver is enough to take over: the transform is then left to it, whatever
        // applyRootMotion says.
        takenOver = true;
        ++callbackDepth_;
        RunGuarded(component, "OnAnimatorMove", [&] { receiver->OnAnimatorMove(*this); });
        --callbackDepth_;
    }
    if (!takenOver && applyRootMotion && deltaPosition_.sqrMagnitude() > 0) transform().SetPosition(rootPosition_);
}

// Blends the two states' motion by transition progress. At a quarter of the way from 2 to 4 units
// per second, a step of 0.1 s moves 0.25 units. StateOf gets layer 0 because only that layer asks
// for motion.
Vector3 Animator::RootMotion(const Layer& layer, double seconds) const {
    auto motionOf = [&](const StatePlayback& playback) {
        const AnimatorState& state = StateOf(0, playback);
        const AnimationClip* clip = controller_->ClipOf(state);
        if (clip == nullptr) return Vector3::zero();
        return clip->rootVelocity * static_cast<float>(seconds * StateSpeed(state));
    };
    Vector3 current = motionOf(layer.current);
    if (layer.transition == nullptr) return current;
    float weight = layer.transition->duration > 0
                       ? Mathf::Clamp01(static_cast<float>(layer.transitionElapsed / layer.transition->duration))
                       : 1.0f;
    return Vector3::LerpUnclamped(current, motionOf(layer.next), weight);
}

const AnimatorState& Animator::StateOf(int layer, const StatePlayback& playback) const {
    return controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(playback.state())];
}

double Animator::StateSpeed(const AnimatorState& state) const {
    double speed = state.speed;
    if (state.speedParameter >= 0) {
        // A negative multiplier counts as zero, so a parameter can stop a state but not run it
        // backwards.
        speed *= std::max(0.0f, parameters_[static_cast<std::size_t>(state.speedParameter)].floatValue);
    }
    return speed;
}

// Takes a snapshot of a playback from the present controller and parameters, so it must be called
// before either is replaced. The multiplier is the raw parameter value, without StateSpeed's lower
// limit of zero.
AnimatorStateInfo Animator::StateInfo(int layer, const StatePlayback& playback) const {
    const AnimatorState& state = StateOf(layer, playback);
    AnimatorStateInfo info;
    info.shortNameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    info.tagHash = state.tagHash;
    info.normalizedTime = playback.NormalizedTime(state);
    info.length = state.length;
    info.speed = state.speed;
    if (state.speedParameter >= 0)
        info.speedMultiplier = parameters_[static_cast<std::size_t>(state.speedParameter)].floatValue;
    info.loop = state.loop;
    return info;
}

// Looks up the state's behaviours in the present layers. The playback comes by value, since a hook
// may change the layer it was read from. Bind uses the other overload, because its lists belong to
// layers already replaced.
bool Animator::CallHooks(int layer, StatePlayback playback, Hook hook, std::uint64_t generation) {
    BehaviourList& behaviours =
        layers_[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(playback.state())];
    if (behaviours.empty()) return true;
    return CallHooks(behaviours, StateInfo(layer, playback), layer, hook, generation);
}

bool Animator::CallHooks(BehaviourList& behaviours, const AnimatorStateInfo& info, int layer, Hook hook,
                         std::uint64_t generation) {
    // All behaviours of the state get the same info, taken before the first hook. A hook that
    // rebinds ends the loop; the list itself still exists then, because the raised depth made Bind
    // park it.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        StateMachineBehaviour* behaviour = behaviours[i].get();
        ++callbackDepth_;
        RunGuarded(this, "State behaviour", [&] { (behaviour->*hook)(*this, info, layer); });
        --callbackDepth_;
        if (generation_ != generation) return false;
    }
    return true;
}

// Only records a request, which the layer's next step carries out; until then the state queries
// report the old state. A second Play on the same layer before that step replaces the first.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    // Negative infinity passes because it stands for no time given. The check comes before
    // HasController, so a bad time throws even without a controller.
    if (std::isnan(normalizedTime) || normalizedTime == Mathf::Infinity) {
        throw std::invalid_argument("Play needs a finite normalized time");
    }
    if (!HasController()) return;
    if (layer < -1 || layer >= layerCount()) {
        throw std::invalid_argument(
            fmt::format("Play: layer {} is out of range (the controller has {})", layer, layerCount()));
    }
    int first = layer < 0 ? 0 : layer;
    int last = layer < 0 ? layerCount() - 1 : layer;
    // Layer -1 tries the layers from the first one up and plays the state only on the first that
    // has it.
    for (int i = first; i <= last; ++i) {
        int state = controller_->layers[static_cast<std::size_t>(i)].FindState(stateNameHash);
        if (state < 0) continue;
        std::optional<float> time;
        // No value means that the state is not restarted if it already plays, whereas an explicit
        // 0 restarts it. Other negative times count as 0.
        if (normalizedTime != Mathf::NegativeInfinity) time = std::max(0.0f, normalizedTime);
        layers_[static_cast<std::size_t>(i)].pendingPlay = PlayRequest{state, time};
        return;
    }
    if (AnimatorSystem* system = System()) {
        system->WarnOnce(fmt::format("state/{}/{}/{}", controller_->name(), layer, stateNameHash),
                         fmt::format("Animator on {}: controller '{}' has no state with hash {} on layer {}",
                                     gameObject().DebugName(), controller_->name(), stateNameHash, layer));
    }
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller_ ? controller_->FindLayer(layerName) : -1;
}

bool Animator::HasState(int layer, int stateNameHash) const {
    if (!controller_) return false;
    CheckLayer(layer);
    return controller_->layers[static_cast<std::size_t>(layer)].FindState(stateNameHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!controller_) return {};
    CheckLayer(layer);
    return StateInfo(layer, layers_[static_cast<std::size_t>(layer)].current);
}

// The layer's next playback keeps old values after a transition ends, so outside a transition an
// empty info is returned.
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!controller_) return {};
    CheckLayer(layer);
    const Layer& state = layers_[static_cast<std::size_t>(layer)];
    return state.transition != nullptr ? StateInfo(layer, state.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    if (!controller_) return false;
    CheckLayer(layer);
    return layers_[static_cast<std::size_t>(layer)].transition != nullptr;
}

// Unlike Play, the queries take no -1. They test for a controller first, so without one they
// return an empty answer for any layer instead of throwing.
void Animator::CheckLayer(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        throw std::invalid_argument(
            fmt::format("Animator layer {} is out of range (the controller has {})", layer, layerCount()));
    }
}

bool Animator::HasController() const {
    if (controller_) return true;
    // Warns once per animator rather than on every call, as Play and the parameter methods may run
    // each frame.
    if (!warnedNoController_) {
        warnedNoController_ = true;
        Log::Warning(fmt::format("Animator on {} has no controller", gameObject().DebugName()));
    }
    return false;
}

// Returns an index valid for both parameters_ and the controller's list, or -1 after a warning if
// the parameter is absent or of another type.
int Animator::FindParameter(int id, ParameterType type, std::string_view name) const {
    if (!HasController()) return -1;
    int index = controller_->FindParameter(id);
    ParameterType found = index < 0 ? type : controller_->parameters[static_cast<std::size_t>(index)].type;
    // A trigger passes as a bool so that GetBool can read it; SetBool turns it away itself.
    bool fits = found == type || (type == ParameterType::Bool && found == ParameterType::Trigger);
    if (index >= 0 && fits) return index;
    WarnParameter(id, type, name);
    return -1;
}

void Animator::WarnParameter(int id, ParameterType type, std::string_view name) const {
    AnimatorSystem* system = System();
    if (system == nullptr) return;
    std::string label = name.empty() ? fmt::format("with hash {}", id) : fmt::format("'{}'", name);
    system->WarnOnce(fmt::format("parameter/{}/{}/{}", controller_->name(), id, TypeLabel(type)),
                     fmt::format("Animator on {}: controller '{}' has no {} parameter {}", gameObject().DebugName(),
                                 controller_->name(), TypeLabel(type), label));
}

void Animator::SetFloat(int id, float value, std::string_view name) {
    int index = FindParameter(id, ParameterType::Float, name);
    if (index >= 0) parameters_[static_cast<std::size_t>(index)].floatValue = value;
}

float Animator::GetFloat(int id, std::string_view name) const {
    int index = FindParameter(id, ParameterType::Float, name);
    return index >= 0 ? parameters_[static_cast<std::size_t>(index)].floatValue : 0.0f;
}

void Animator::SetInteger(int id, int value, std::string_view name) {
    int index = FindParameter(id, ParameterType::Int, name);
    if (index >= 0) parameters_[static_cast<std::size_t>(index)].intValue = value;
}

int Animator::GetInteger(int id, std::string_view name) const {
    int index = FindParameter(id, ParameterType::Int, name);
    return index >= 0 ? parameters_[static_cast<std::size_t>(index)].intValue : 0;
}

void Animator::SetBool(int id, bool value, std::string_view name) {
    int index = FindParameter(id, ParameterType::Bool, name);
    if (index < 0) return;
    // FindParameter let the trigger through without a warning, so it is given here and the value
    // stays as it was. Triggers change through SetTriggerValue.
    if (controller_->parameters[static_cast<std::size_t>(index)].type == ParameterType::Trigger) {
        WarnParameter(id, ParameterType::Bool, name);
        return;
    }
    parameters_[static_cast<std::size_t>(index)].boolValue = value;
}

bool Animator::GetBool(int id, std::string_view name) const {
    int index = FindParameter(id, ParameterType::Bool, name);
    return index >= 0 && parameters_[static_cast<std::size_t>(index)].boolValue;
}

// Sets or clears a trigger. Once set, it stays so until a transition that tests it starts, it is
// cleared here, or a Bind restores the defaults.
void Animator::SetTriggerValue(int id, bool value, std::string_view name) {
    int index = FindParameter(id, ParameterType::Trigger, name);
    if (index >= 0) parameters_[static_cast<std::size_t>(index)].boolValue = value;
}

}  // namespace engine
