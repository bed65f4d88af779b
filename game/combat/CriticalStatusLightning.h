#pragma once

#include <memory>

#include "game/combat/CriticalStatusEffect.h"
#include "game/combat/ZapDebuffData.h"

namespace gloam {

// Puts a lightning orb on a critically hit enemy, by chance; every orb shares this effect's data.
class CriticalStatusLightning : public CriticalStatusEffect {
public:
    CriticalStatusLightning(Character& hero, const std::string& zapOrbPath);

    std::shared_ptr<ZapDebuffData> zapData = std::make_shared<ZapDebuffData>();
    engine::Ref<engine::GameObject> zapOrbVfx;

    void ApplyEffect(Character& enemy) override;
};

}  // namespace gloam
