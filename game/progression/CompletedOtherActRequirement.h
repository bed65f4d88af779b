#pragma once

#include <memory>
#include <string>

#include "engine/assets/Fields.h"
#include "game/progression/GenericRequirement.h"

namespace gloam {

class ActConfig;

// Met once another act was completed; met at once without one.
class CompletedOtherActRequirement final : public GenericRequirement {
public:
    std::shared_ptr<ActConfig> otherAct;

    std::string description() const override;
    bool RequirementsAreMet() const override;

    static void Reflect(engine::Fields<CompletedOtherActRequirement>& fields);
};

}  // namespace gloam
