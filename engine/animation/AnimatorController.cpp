/*
 * Linear searches that turn a name or a name's hash into an index in the controller's lists, with
 * -1 for no match; when several entries would match, the lowest index wins.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorHash.h"
#include "engine/assets/Reflection.h"

namespace engine {

int AnimatorControllerLayer::FindState(int nameHash) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        // Either hash matches, so "Run" and "Base.Run" find the same state.
        if (states[i].nameHash == nameHash || states[i].fullPathHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == layerName) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::Reflect(Fields<AnimatorController>&) {}

}  // namespace engine
