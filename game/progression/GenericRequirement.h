#pragma once

#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"

namespace gloam {

// What unlocks an act: a lock text and a test. The base is always met and has no text.
class GenericRequirement : public engine::DataAsset {
public:
    virtual std::string description() const { return {}; }
    virtual bool RequirementsAreMet() const { return true; }

    static void Reflect(engine::Fields<GenericRequirement>& fields);
};

// Never met.
class PermaBlockedRequirement : public GenericRequirement {
public:
    bool RequirementsAreMet() const override { return false; }

    static void Reflect(engine::Fields<PermaBlockedRequirement>& fields);
};

class ComingSoonRequirement final : public PermaBlockedRequirement {
public:
    std::string description() const override { return "COMING SOON"; }

    static void Reflect(engine::Fields<ComingSoonRequirement>& fields);
};

// The system keeps no hero level: always met, the level only shows in the lock text.
class HeroLevelReachedRequirement final : public GenericRequirement {
public:
    int heroLevel = 1;

    std::string description() const override;

    static void Reflect(engine::Fields<HeroLevelReachedRequirement>& fields);
};

// Met once the act manager's total stars reach `starsNeeded`.
class TotalStarsCollectedRequirement final : public GenericRequirement {
public:
    int starsNeeded = 3;

    std::string description() const override;
    bool RequirementsAreMet() const override;

    static void Reflect(engine::Fields<TotalStarsCollectedRequirement>& fields);
};

}  // namespace gloam
