#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/ClipBindings.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/animation/StatePlayback.h"
#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };
inline EnumDescription<AnimatorUpdateMode> ReflectEnum(AnimatorUpdateMode) {
    return {"AnimatorUpdateMode",
            {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}}};
}

// Plays a controller headlessly: parameters, the states of each layer and the transitions between them,
// clip events, state behaviours and root motion. Animators advance at the animation step of the frame
// (after routines, before LateUpdate), in the order they woke, while active and enabled.
//
// Each frame, per layer: a pending Play is applied; the current state (and the destination of a running
// transition) advance and the clip events they pass are sent to the object's AnimationEventReceivers; a
// running transition completes once its duration has passed, otherwise the any-state transitions and then
// the current state's are tested and the first that holds starts (consuming its triggers); last, the
// playing states' OnStateUpdate hooks run. A running transition cannot be interrupted by another. After
// every layer, the fields the playing clips animate are written (a transition's destination blended in
// over its duration), layer after layer.
class Animator final : public Behaviour {
public:
    static constexpr int StringToHash(std::string_view name) { return HashAnimatorName(name); }

    Animator() = default;
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // A different controller starts over: its parameter defaults and each layer's default state (entered at
    // the next advance). The states left get their OnStateExit, with the new controller already in place.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    // Multiplies all playback; a negative speed holds still. Throws std::invalid_argument unless finite.
    float speed() const { return speed_; }
    void SetSpeed(float speed);

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Moves the transform by the clips' root motion, unless a RootMotionReceiver on the object takes it over.
    bool applyRootMotion = false;
    // Otherwise deactivating the object sends every layer back to its default state and every parameter
    // to its default.
    bool keepAnimatorStateOnDisable = false;

    // A parameter the controller lacks, or of another type, is ignored with a warning (once per controller
    // and name). Triggers stay set until a transition that tests them fires, or ResetTrigger.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int id) const { return GetFloat(id, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int id) const { return GetInteger(id, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    // Also reads whether a trigger is set.
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int id) const { return GetBool(id, {}); }
    void SetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), true, name); }
    void SetTrigger(int id) { SetTriggerValue(id, true, {}); }
    void ResetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), false, name); }
    void ResetTrigger(int id) { SetTriggerValue(id, false, {}); }

    // Switches to a state at the animator's next advance (this frame's animation step when called before
    // it). `layer` -1 is the first layer that has the state. Without a normalized time, a state already
    // playing goes on (a transition out of it is dropped) and another starts at 0. A transition's
    // destination completes the transition. Otherwise the state enters, then the states left exit.
    // An unknown state is ignored with a warning; a layer out of range throws std::invalid_argument.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = Mathf::NegativeInfinity) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateNameHash, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // -1 when there is no such layer.
    int GetLayerIndex(std::string_view layerName) const;
    bool HasState(int layer, int stateNameHash) const;

    // During a transition the current state is its source and the next state its destination; the
    // destination becomes current when the transition completes. Without a controller these are empty;
    // with one, a layer out of range throws std::invalid_argument.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Root motion of the last advance, from the base layer (blended across a transition), in world space.
    Vector3 deltaPosition() const { return deltaPosition_; }
    // Where the root would be: the object's position at the last advance plus deltaPosition.
    Vector3 rootPosition() const { return rootPosition_; }

    // Engine side: one frame of animation (AnimatorSystem calls it at the animation step).
    void Advance();

    void Awake() override;
    void OnDisable() override;

    // Stored: enabled, runtimeAnimatorController (a path, "animators/Hero"), speed, updateMode,
    // applyRootMotion, keepAnimatorStateOnDisable.
    static void Reflect(Fields<Animator>& fields);

private:
    struct ParameterValue {
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };
    struct PlayRequest {
        int state;
        std::optional<float> normalizedTime;
    };
    using BehaviourList = std::vector<std::shared_ptr<StateMachineBehaviour>>;
    struct Layer {
        StatePlayback current;
        StatePlayback next;  // while `transition` is set
        const AnimatorStateTransition* transition = nullptr;
        double transitionElapsed = 0.0;
        bool entered = false;  // the current state's OnStateEnter has run
        int step = 0;
        std::optional<PlayRequest> pendingPlay;
        std::vector<BehaviourList> behaviours;  // per state
    };
    struct Binding {
        std::shared_ptr<const AnimatorController> controller;
        std::vector<Layer> layers;
    };
    using Hook = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int);
    struct PassedEvent {
        const AnimationClip* clip;
        const AnimationEvent* event;
    };

    void Bind(std::shared_ptr<const AnimatorController> controller);
    static std::vector<Layer> MakeLayers(const AnimatorController& controller);
    void ResetParameters();

    bool AdvanceLayer(int index, double seconds, std::uint64_t generation, Vector3* rootMotion);
    bool ApplyPlay(int index, std::uint64_t generation);
    const AnimatorStateTransition* FindTransition(int index) const;
    bool Holds(int index, const AnimatorStateTransition& transition, const StatePlayback& playback) const;
    bool Holds(const AnimatorCondition& condition) const;
    bool StartTransition(int index, const AnimatorStateTransition& transition, std::uint64_t generation);
    bool CompleteTransition(int index, std::uint64_t generation);
    bool UpdateStates(int index, std::uint64_t generation);
    bool FireEvents(std::uint64_t generation);
    void SendEvent(const AnimationClip& clip, const AnimationEvent& event);
    void MoveRoot(Vector3 localMotion);
    void ApplyProperties(std::uint64_t generation);
    void ApplyProperties(int layer, const StatePlayback& playback, float weight);

    const AnimatorState& StateOf(int layer, const StatePlayback& playback) const;
    double StateSpeed(const AnimatorState& state) const;
    Vector3 RootMotion(const Layer& layer, double seconds) const;
    AnimatorStateInfo StateInfo(int layer, const StatePlayback& playback) const;
    bool CallHooks(int layer, StatePlayback playback, Hook hook, std::uint64_t generation);
    bool CallHooks(BehaviourList& behaviours, const AnimatorStateInfo& info, int layer, Hook hook,
                   std::uint64_t generation);
    void RetireOrDrop(Binding binding);
    void CheckLayer(int layer) const;

    int FindParameter(int id, AnimatorControllerParameterType type, std::string_view name) const;
    void WarnParameter(int id, AnimatorControllerParameterType type, std::string_view name) const;
    void SetFloat(int id, float value, std::string_view name);
    float GetFloat(int id, std::string_view name) const;
    void SetInteger(int id, int value, std::string_view name);
    int GetInteger(int id, std::string_view name) const;
    void SetBool(int id, bool value, std::string_view name);
    bool GetBool(int id, std::string_view name) const;
    void SetTriggerValue(int id, bool value, std::string_view name);
    bool HasController() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Layer> layers_;
    std::vector<ParameterValue> parameters_;
    // Bindings replaced while a callback was running; their behaviours may still be on the call stack.
    std::vector<Binding> retired_;
    std::vector<PassedEvent> passedEvents_;
    ClipBindings clipBindings_;
    bool clipBindingsStale_ = true;  // a rebind drops them before the next write, never during one
    std::uint64_t generation_ = 0;  // bumped by every rebind, so a step notices one made by a callback
    int callbackDepth_ = 0;
    float speed_ = 1.0f;
    Vector3 deltaPosition_;
    Vector3 rootPosition_;
    mutable bool warnedNoController_ = false;
};

}  // namespace engine
