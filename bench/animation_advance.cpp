/*
 * Measures whole application frames with many animators at work: 500 objects running an enemy-like
 * state machine, then 200 objects whose looping clip writes properties through curves. Each
 * benchmark parses its controller once from the JSON text here and shares it among its animators.
 * In the first, Driver changes the parameters from its Update, while the clips' events and the
 * states' behaviours give Dispatcher and BenchCounter their work. One tick runs before the timed
 * loop, and the reported items are animators times frames.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

// An enemy-like controller: locomotion driven by a float, an any-state hit reaction, an attack with
// events, and a behaviour on every state.
const char* kController = R"({
  "parameters": [
    {"name": "MoveSpeed", "type": "float"}, {"name": "TakeDamage", "type": "trigger"},
    {"name": "Attack", "type": "trigger"}, {"name": "IsInterruptible", "type": "bool", "default": true}
  ],
  "clips": [
    {"name": "Locomotion", "length": 0.8, "loop": true, "rootMotion": [0, 0, 1],
     "events": [{"time": 0.2, "function": "OnStep"}, {"time": 0.6, "function": "OnStep"}]},
    {"name": "Attack", "length": 0.9, "events": [
      {"time": 0.1, "function": "OnMovementLock", "int": 1}, {"time": 0.4, "function": "OnMeleeAttack"},
      {"time": 0.8, "function": "OnMovementLock", "int": 0}]},
    {"name": "Hit", "length": 0.4}
  ],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Move", "clip": "Locomotion", "speedParameter": "MoveSpeed", "behaviours": [{"class": "BenchCounter"}],
     "transitions": [{"to": "Attack", "duration": 0.1, "conditions": [{"parameter": "Attack", "mode": "if"}]}]},
    {"name": "Attack", "clip": "Attack", "behaviours": [{"class": "BenchCounter"}],
     "transitions": [{"to": "Move", "exitTime": 0.95, "duration": 0.1}]},
    {"name": "Hit", "clip": "Hit", "transitions": [{"to": "Move", "exitTime": 1.0}]}],
    "anyStateTransitions": [{"to": "Hit", "canTransitionToSelf": false, "conditions": [
      {"parameter": "TakeDamage", "mode": "if"}, {"parameter": "IsInterruptible", "mode": "if"}]}]}]
})";

// The controller's JSON attaches this to the Move and Attack states by class name, so the name
// there and the registered one must agree.
class BenchCounter : public engine::StateMachineBehaviour {
public:
    static void Reflect(engine::Fields<BenchCounter>& fields) { fields.Base<engine::StateMachineBehaviour>(); }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        // Without this the compiler could drop the read of the time, and the hook would be an
        // empty call.
        benchmark::DoNotOptimize(info.normalizedTime);
    }
};

// The names registered here must match the "function" entries of the controller's clips.
class Dispatcher : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    Dispatcher() {
        RegisterAnimationEvent("OnStep", [this] { ++calls; });
        // The clip sends int 1 at 0.1 s and int 0 at 0.8 s to this bool. With 1 as true and 0 as
        // false, an Attack played to its end adds 1 + 1 + 2 = 4 with the melee event.
        RegisterAnimationEvent("OnMovementLock", [this](bool locked) { calls += locked ? 1 : 2; });
        RegisterAnimationEvent("OnMeleeAttack", [this] { ++calls; });
    }
    int calls = 0;
};

// Drives the parameters the way enemies do every frame.
class Driver : public engine::Behaviour {
public:
    void Update() override {
        ++frame_;
        // The remainder runs from 0 to 6, so the speed cycles between 0.5 and about 0.93: it
        // changes every frame and never stops the locomotion clip, whose speed it drives.
        animator->SetFloat(kMoveSpeed, 0.5f + 0.5f * static_cast<float>(frame_ % 7) / 7.0f);
        // Attacks are asked for on frames 90, 180, 270 and so on, hits on 150, 300 and 450; both
        // fall together every 450 frames. All drivers count from the same start, so the
        // transitions come in bursts across all the animators rather than spread out.
        if (frame_ % 90 == 0) animator->SetTrigger(kAttack);
        if (frame_ % 150 == 0) animator->SetTrigger(kTakeDamage);
    }
    // Must be set before the first Update, which uses it without a test.
    engine::Ref<engine::Animator> animator;

private:
    // The hashes are compile-time constants, so the frames measured do not include hashing
    // parameter names.
    static constexpr int kMoveSpeed = engine::Animator::StringToHash("MoveSpeed");
    static constexpr int kAttack = engine::Animator::StringToHash("Attack");
    static constexpr int kTakeDamage = engine::Animator::StringToHash("TakeDamage");
    int frame_ = 0;
};

void BM_FrameWith500Animators(benchmark::State& state) {
    // Comes before the parse, since the controller refers to the class by its name.
    GLOAM_REGISTER_RECORD(BenchCounter);
    engine::Application app;
    auto controller =
        engine::AnimatorControllerLoader::Parse(nlohmann::json::parse(kController), "Bench.json", "Bench");
    constexpr int kAnimators = 500;
    for (int i = 0; i < kAnimators; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Enemy");
        object.AddComponent<Dispatcher>();
        auto& animator = object.AddComponent<engine::Animator>();
        animator.SetRuntimeAnimatorController(controller);
        // Lets the locomotion clip's root motion move the object, so that work belongs to the
        // measured frame too.
        animator.applyRootMotion = true;
        object.AddComponent<Driver>().animator = animator;
    }
    // Takes the work of the objects' first frame out of the timing.
    app.Tick();
    for (auto _ : state) app.Tick();
    // One item is one animator for one frame, so the rate stays comparable if the number of
    // animators changes.
    state.SetItemsProcessed(state.iterations() * kAnimators);
}
BENCHMARK(BM_FrameWith500Animators);

// HUD-like clips: each animator pulses a group's alpha, an image's colour and its object's scale.
const char* kPulse = R"({
  "clips": [{"name": "Pulse", "length": 0.6, "loop": true, "curves": [
    {"component": "CanvasGroup", "field": "alpha", "keys": [[0, 0.5], [0.3, 1], [0.6, 0.5]]},
    {"path": "Face", "component": "Image", "field": "color", "channel": "a", "keys": [[0, 0], [0.6, 1]]},
    {"component": "Transform", "field": "localScale", "channel": "x", "keys": [[0, 1], [0.3, 1.1], [0.6, 1]]},
    {"component": "Transform", "field": "localScale", "channel": "y", "keys": [[0, 1], [0.3, 1.1], [0.6, 1]]}]}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Pulse", "clip": "Pulse"}]}]
})";

// Every clip has four curves (group alpha, image alpha, scale x and y), so a frame evaluates 800
// of them. No transitions, events or behaviours are involved, which leaves the property writes as
// the main difference from the benchmark above.
void BM_FrameWith200PropertyClips(benchmark::State& state) {
    engine::Application app;
    auto controller = engine::AnimatorControllerLoader::Parse(nlohmann::json::parse(kPulse), "Pulse.json", "Pulse");
    constexpr int kAnimators = 200;
    for (int i = 0; i < kAnimators; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Badge");
        object.AddComponent<engine::CanvasGroup>();
        // The name and the parent must fit the clip's "path": the colour curve looks for a child
        // called Face under the animator's object.
        engine::GameObject& face = engine::GameObject::Create("Face");
        face.transform().SetParent(object.transform());
        face.AddComponent<engine::Image>();
        object.AddComponent<engine::Animator>().SetRuntimeAnimatorController(controller);
    }
    app.Tick();
    for (auto _ : state) app.Tick();
    state.SetItemsProcessed(state.iterations() * kAnimators);
}
BENCHMARK(BM_FrameWith200PropertyClips);

}  // namespace
