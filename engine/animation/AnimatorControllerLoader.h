#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"

namespace engine {

// Reads controller files (content/animators/*.json). Anything malformed throws std::invalid_argument naming
// the file and the field, e.g. "Hero.json: layers[0].states[2].transitions[0].to: no state 'Atack' in
// layer 'Base Layer'". Unknown fields are errors too, so a misspelt one cannot go unnoticed.
class AnimatorControllerLoader {
public:
    // The controller is named after the file's stem.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    // `source` names the document in error messages.
    static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& document, const std::string& source,
                                                           std::string name);
};

}  // namespace engine
