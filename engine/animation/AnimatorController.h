#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"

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
    // As authored; every animator that plays the state gets copies of its own.
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorControllerLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;  // checked before the current state's own

    // The state whose short name or full path has this hash, or -1.
    int FindState(int nameHash) const;
};

// A controller asset (content/animators/*.json, read by AnimatorControllerLoader), shared read-only by every
// animator that plays it. Fields and files name it by path like any data asset: "animators/Hero". A copy
// made by DataAsset::Clone is empty: controllers are not meant to be copied.
class AnimatorController final : public DataAsset {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorControllerLayer> layers;

    int FindParameter(int nameHash) const;
    int FindLayer(std::string_view layerName) const;
    const AnimationClip* ClipOf(const AnimatorState& state) const {
        return state.clip < 0 ? nullptr : &clips[static_cast<std::size_t>(state.clip)];
    }

    // No reflected fields: the file has a format of its own.
    static void Reflect(Fields<AnimatorController>& fields);
};

}  // namespace engine
