#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"

namespace engine {

class JsonContext;

// Reads controller files (content/animators/*.json). Anything malformed throws a DataError naming the file
// and the field, e.g. "animators/Hero.json: field 'layers[0].states[2].transitions[0].to': no state 'Atack'
// in layer 'Base Layer'". Unknown fields are errors too, so a misspelt one cannot go unnoticed.
//
//   {"class": "AnimatorController",        (optional here; the asset database needs it)
//    "parameters": [{"name", "type": float|int|bool|trigger, "default"}],
//    "clips": [{"name", "length", "loop", "rootMotion": [x, y, z] per second,
//               "events": [{"time" (seconds), "function", "int", "float", "string"}],
//               "curves": [{"path" (child names, "" for the animator's object), "component" (a class,
//                           "GameObject" or "Transform"), "field", "channel" (r g b a, x y z; none for a float
//                           or bool), "keys": [[time, value], ...] or [[time, value, inTangent, outTangent]]}]}],
//    "layers": [{"name", "defaultState" (else the first), "states": [...], "anyStateTransitions": [...]}]}
//   state: {"name", "tag", "clip", "speed", "speedParameter" (a float), "loop" (else the clip's),
//           "transitions": [...], "behaviours": [{"class": "...", fields...}]}
//   transition: {"to", "conditions": [{"parameter", "mode", "threshold"}], "exitTime" (normalized),
//                "duration" (seconds), "offset" (normalized), "canTransitionToSelf" (any-state only)}
//   modes: if (bool, trigger), ifNot (bool), greater and less (float, int), equals and notEqual (int)
class AnimatorControllerLoader {
public:
    // The controller is named after the file's stem.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    // `source` names the document in error messages.
    static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& document, const std::string& source,
                                                           std::string name);
    // How the asset database reads a controller file into `controller`: all or nothing, the problem
    // reported through `context`. Asset references in state behaviours resolve through it too.
    static void Read(const nlohmann::json& document, AnimatorController& controller, JsonContext& context);
};

}  // namespace engine
