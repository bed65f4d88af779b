#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"

namespace gloam {

// The tutorial component of a tutorial template. Completing it records its id as done in the tutorial save
// file, so the tutorial never comes back, in any level.
class TutorialBase : public engine::Behaviour {
public:
    // The save key written on completion; the id under which the level's manager lists the template.
    std::string tutorialId;

    virtual void Hook() {}
    virtual void Complete();

    static void Reflect(engine::Fields<TutorialBase>& fields);
};

}  // namespace gloam
