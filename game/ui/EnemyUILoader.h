#pragma once

#include "engine/assets/Fields.h"
#include "game/ui/StatBarsLoader.h"

namespace gloam {

class EnemyCharacter;

// The bars over an enemy: hit points and its shield gauge, by the enemy options (the boss options for a
// boss).
class EnemyUILoader final : public StatBarsLoader {
public:
    SerializableInterface<IProgressBar> shieldBar;

    static void Reflect(engine::Fields<EnemyUILoader>& fields);

protected:
    engine::Component* FindTarget() const override;
    const StatBarOptions& GlobalOptions(const GeneralGameSettings& settings) const override;
    PointsWithUIStat& HitPoints() override;
    SerializableInterface<IProgressBar>& SecondBar() override { return shieldBar; }
    void AttachSecondBar() override;
    void ConfigureSecondBar(const StatBarOptions& options) override;
    std::string_view HitEvent() const override;
    std::string_view DeathEvent() const override;
    bool IsTargetOf(const EventParam& param) const override;
};

}  // namespace gloam
