#pragma once

#include "engine/assets/Fields.h"
#include "game/ui/StatBarsLoader.h"

namespace gloam {

class PlayerCharacter;

// The bars over the hero: hit points and energy, by the player options; hidden at its death and shown
// again when the level is retried.
class PlayerCharacterUILoader final : public StatBarsLoader {
public:
    SerializableInterface<IProgressBar> energyBar;

    static void Reflect(engine::Fields<PlayerCharacterUILoader>& fields);

protected:
    engine::Component* FindTarget() const override;
    const StatBarOptions& GlobalOptions(const GeneralGameSettings& settings) const override;
    PointsWithUIStat& HitPoints() override;
    SerializableInterface<IProgressBar>& SecondBar() override { return energyBar; }
    void AttachSecondBar() override;
    // The energy bar takes only the hit-animation switch: never text, always separators.
    void ConfigureSecondBar(const StatBarOptions& options) override;
    std::string_view HitEvent() const override;
    std::string_view DeathEvent() const override;
    bool showsAgainOnRetry() const override { return true; }
    bool IsTargetOf(const EventParam& param) const override;
};

}  // namespace gloam
