/*
 * Records what animators call back as lines of text in one shared journal, which tests compare
 * with an expected list. Behaviours attached to states and a receiver beside the animator append
 * to it. A second shared map, filled while a controller is parsed, turns state hashes back into
 * names. The fixture empties both when it is constructed, and reading the journal empties it
 * again, so a test sees the lines written since its last read.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {

// What the test hooks saw, in order.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// State names by hash, so hooks can say which state they ran for.
inline std::map<int, std::string>& StateNames() {
    static std::map<int, std::string> names;
    return names;
}

inline std::string NameOf(int hash) {
    // Looks up with find, because operator[] would add an empty name for each unknown hash.
    auto found = StateNames().find(hash);
    return found == StateNames().end() ? "?" : found->second;
}

// Writes "Enter B [current A, in transition]" and the like.
class HookRecorder : public engine::StateMachineBehaviour {
public:
    static void Reflect(engine::Fields<HookRecorder>& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override {
        Note("Enter", animator, info, layer);
    }
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override {
        Note("Update", animator, info, layer);
    }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override {
        Note("Exit", animator, info, layer);
    }

private:
    static void Note(const char* hook, engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) {
        // The first name comes from the info handed to the hook, the second is asked of the
        // animator at that moment. They differ when a hook runs for a state that is not the
        // current one.
        std::string entry = std::string(hook) + " " + NameOf(info.shortNameHash) + " [current " +
                            NameOf(animator.GetCurrentAnimatorStateInfo(layer).shortNameHash);
        if (animator.IsInTransition(layer)) entry += ", in transition";
        Journal().push_back(entry + "]");
    }
};

// Adds `step` on every update and writes "Actor 5"; each animator has its own count.
class StepCounter : public engine::StateMachineBehaviour {
public:
    int step = 1;
    static void Reflect(engine::Fields<StepCounter>& fields);
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        // With a step of 3, the first three updates write 3, 6 and 9.
        count_ += step;
        Journal().push_back(animator.name() + " " + std::to_string(count_));
    }

private:
    // Not among the reflected fields, so a controller's JSON can set the step but not the starting
    // count.
    int count_ = 0;
};

// Receives the test clips' events and writes "OnHit@3" (the frame it came in).
class EventRecorder : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    EventRecorder() {
        RegisterAnimationEvent("OnHit", &EventRecorder::OnHit);
        RegisterAnimationEvent("OnInt", [this](int value) { Note("OnInt(" + std::to_string(value) + ")"); });
        // The handler's parameter type decides how the argument arrives: an event with the int 1
        // is written as OnFlag(true).
        RegisterAnimationEvent("OnFlag", [this](bool value) { Note(value ? "OnFlag(true)" : "OnFlag(false)"); });
        // std::to_string prints six decimals, so 2.5 appears as 2.500000 in the expected lines.
        RegisterAnimationEvent("OnFloat", [this](float value) { Note("OnFloat(" + std::to_string(value) + ")"); });
        RegisterAnimationEvent("OnItem", [this](const std::string& item) { Note("OnItem(" + item + ")"); });
    }

    void OnHit() { Note("OnHit"); }

private:
    void Note(const std::string& what) { Journal().push_back(what + "@" + std::to_string(engine::Time::frameCount())); }
};

class AnimatorFixture : public SceneFixture {
protected:
    static constexpr float kStep = 0.1f;  // frame time of these tests, so clip times read plainly

    explicit AnimatorFixture(std::string contentPath = {}) : SceneFixture(1234, std::move(contentPath)) {
        // Both containers are static and outlive a test, so lines and names of an earlier test
        // would otherwise show up in this one.
        Journal().clear();
        StateNames().clear();
    }

    static std::shared_ptr<const engine::AnimatorController> Controller(const std::string& text) {
        auto controller = engine::AnimatorControllerLoader::Parse(nlohmann::json::parse(text), "Test.json", "Test");
        // NameOf answers "?" for states that were never entered here, which includes those of
        // controllers loaded through the asset database.
        for (const auto& layer : controller->layers) {
            for (const auto& state : layer.states) StateNames()[state.nameHash] = state.name;
        }
        return controller;
    }

    // An object with an animator playing `text`, and an event recorder beside it.
    engine::Animator& MakeAnimator(const std::string& text, const std::string& name = "Actor") {
        engine::GameObject& object = Create(name);
        object.AddComponent<EventRecorder>();
        auto& animator = object.AddComponent<engine::Animator>();
        animator.SetRuntimeAnimatorController(Controller(text));
        return animator;
    }

    // Ten frames make one second. A test that needs another frame length calls StepFrames itself.
    void Step(int frames = 1) { StepFrames(frames, kStep); }

    static std::string Current(const engine::Animator& animator, int layer = 0) {
        return NameOf(animator.GetCurrentAnimatorStateInfo(layer).shortNameHash);
    }

    // Leaves an empty journal behind, so a second call without a step in between returns no lines.
    static std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }
};

using Lines = std::vector<std::string>;

}  // namespace gloam::testing
