/*
 * Plugs a breakable object into StatBarsLoader: the overrides name the object, its options, its
 * hit points and its events, while a shield bar fills the base's second-bar slot.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "game/ui/StatBarsLoader.h"

namespace gloam {

// The name alone is enough here, because the casts that need the full type are in the .cpp.
class BreakableObject;

// The bars over a breakable object, by the enemy options, until it breaks.
class ObstacleUILoader final : public StatBarsLoader {
public:
    SerializableInterface<IProgressBar> shieldBar;

    static void Reflect(engine::Fields<ObstacleUILoader>& fields);

protected:
    engine::Component* FindTarget() const override;
    const StatBarOptions& GlobalOptions(const GeneralGameSettings& settings) const override;
    PointsWithUIStat& HitPoints() override;
    SerializableInterface<IProgressBar>& SecondBar() override { return shieldBar; }
    // Dereferences target(), so it may run only once a target was found.
    void AttachSecondBar() override { AttachShieldBar(*target(), shieldBar); }
    void ConfigureSecondBar(const StatBarOptions& options) override { ConfigureShieldBar(shieldBar, options); }
    std::string_view HitEvent() const override;
    std::string_view DeathEvent() const override;
    bool IsTargetOf(const EventParam& param) const override;
};

}  // namespace gloam
