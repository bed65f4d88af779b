#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/SerializableInterface.h"
#include "game/ui/IProgressBar.h"
#include "game/ui/IShieldBar.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {

using engine::Ref;

// A progress bar that remembers what it was set to.
class RecordingBar final : public engine::Behaviour, public IProgressBar {
public:
    // Every call is appended, so a test can check order and repeats, not just the last value. The
    // other setters leave no trace.
    void Set(float current, float max) override { calls.emplace_back(current, max); }
    float progress() const override { return 0.0f; }
    void SetProgress(float) override {}
    void SetText(float, float) override {}
    void SetText(const std::string&) override {}
    void SetSeparators(float) override {}
    std::vector<std::pair<float, float>> calls;
};

// A shield gauge's bar that remembers its fill and animations.
class RecordingShieldBar final : public engine::Behaviour, public IShieldBar {
public:
    void SetProgress(float value) override { progress = value; }
    void Show() override { ++shows; }
    void Break() override { ++breaks; }
    // A negative start value tells a bar that was never set from one that was set to empty.
    float progress = -1.0f;
    int shows = 0;
    int breaks = 0;
};

// The parameters and states a fighter's controller has.
inline std::shared_ptr<const engine::AnimatorController> FighterController() {
    // Parsed once and then shared by every animator, which the const pointee permits. Death is the
    // one parameter that drives a transition, and Dead has no way out.
    static const auto controller = engine::AnimatorControllerLoader::Parse(nlohmann::json::parse(R"({
        "class": "AnimatorController",
        "parameters": [
            {"name": "IsInterruptible", "type": "bool"}, {"name": "Shielded", "type": "bool"},
            {"name": "Death", "type": "trigger"}, {"name": "TakeDamage", "type": "trigger"},
            {"name": "MovementAnimationSpeed", "type": "float"}
        ],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "transitions": [{"to": "Dead", "conditions": [{"parameter": "Death", "mode": "if"}]}]},
            {"name": "Dead"}
        ]}]
    })"), "Fighter.json", "Fighter");
    return controller;
}

// A scene with its event bus and its sound player.
class CombatFixture : public SceneFixture {
protected:
    CombatFixture() {
        Create("EventManager").AddComponent<EventManager>();
        Create("AudioSettings").AddComponent<AudioSettings>();
        player_ = &Create("AudioClipPlayer").AddComponent<AudioClipPlayer>();
    }

    // Each call allocates a new clip, so two clips made with the same name still count as
    // different ones in Playing.
    static AudioClipPlayer::Clip MakeClip(std::string name) {
        return std::make_shared<const engine::AudioClip>(engine::AudioClip{std::move(name), 0.5f});
    }

    // Sources of the sound player now playing the clip.
    int Playing(const AudioClipPlayer::Clip& clip) const {
        int count = 0;
        for (auto* source : player_->gameObject().GetComponentsInChildren<engine::AudioSource>()) {
            count += source->isPlaying() && source->clip() == clip ? 1 : 0;
        }
        return count;
    }

    engine::Animator& AddAnimator(engine::GameObject& object) {
        auto& animator = object.AddComponent<engine::Animator>();
        animator.SetRuntimeAnimatorController(FighterController());
        return animator;
    }

    template <class T>
    static SerializableInterface<T> InterfaceOf(engine::Component& component) {
        // The caller must name T, since it cannot be deduced from the component. The wrapper is
        // given the component's game object, not the component itself.
        return SerializableInterface<T>(Ref<engine::GameObject>(&component.gameObject()));
    }

private:
    AudioClipPlayer* player_ = nullptr;
};

}  // namespace gloam::testing
