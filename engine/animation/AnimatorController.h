#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    int intThreshold = 0;  // Equals and NotEqual compare whole numbers
};

struct AnimatorStateTransition {
    int destination = 0;  // state index in the same layer
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;    // normalized time of the source state
    float duration = 0.0f;            // seconds of animator time
    float offset = 0.0f;              // normalized time the destination starts at
    bool canTransitionToSelf = true;  // any-state transitions only
};

// A state behaviour as authored: made by class name for every animator that plays the controller.
struct StateBehaviourSpec {
    std::string className;
    nlohmann::json fields = nlohmann::json::object();
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;  // "Layer.State"
    std::string tag;
    int tagHash = 0;
    int clip = -1;        // index into the controller's clips; -1 for a state without a clip
    float length = 1.0f;  // the clip's length; a state without a clip lasts one second
    bool loop = false;
    float speed = 1.0f;
    int speedParameter = -1;  // a float parameter multiplying `speed`, or -1
    std::vector<AnimatorStateTransition> transitions;
    std::vector<StateBehaviourSpec> behaviours;
};

struct AnimatorControllerLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;  // checked before the current state's own

    // The state whose short name or full path has this hash, or -1.
    int FindState(int nameHash) const;
};

// A controller asset, shared read-only by every animator that plays it.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorControllerLayer> layers;

    int FindParameter(int nameHash) const;
    int FindLayer(std::string_view layerName) const;
    const AnimationClip* ClipOf(const AnimatorState& state) const {
        return state.clip < 0 ? nullptr : &clips[static_cast<std::size_t>(state.clip)];
    }
};

}  // namespace engine
