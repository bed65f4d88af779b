#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/SerializableInterface.h"
#include "game/ui/IProgressBar.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {

using engine::Ref;

// A progress bar that remembers what it was set to.
class RecordingBar final : public engine::Behaviour, public IProgressBar {
public:
    void Set(float current, float max) override { calls.emplace_back(current, max); }
    std::vector<std::pair<float, float>> calls;
};

// The parameters and states a fighter's controller has.
inline std::shared_ptr<const engine::AnimatorController> FighterController() {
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

// A scene with its event bus.
class CombatFixture : public SceneFixture {
protected:
    CombatFixture() { Create("EventManager").AddComponent<EventManager>(); }

    engine::Animator& AddAnimator(engine::GameObject& object) {
        auto& animator = object.AddComponent<engine::Animator>();
        animator.SetRuntimeAnimatorController(FighterController());
        return animator;
    }

    template <class T>
    static SerializableInterface<T> InterfaceOf(engine::Component& component) {
        return SerializableInterface<T>(Ref<engine::GameObject>(&component.gameObject()));
    }
};

}  // namespace gloam::testing
