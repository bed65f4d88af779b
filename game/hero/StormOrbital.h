#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/hero/Orbital.h"

namespace gloam {

// An orbital that also strikes enemies around it with lightning, at most once per interval.
class StormOrbital final : public Orbital {
public:
    float forkedLightningRadius = 4.0f;
    int forkedLightningTargetCount = 1;
    float forkedLightningInterval = 1.5f;
    float forkedLightningDamage = 30.0f;
    // A template with a chain-lightning visual.
    engine::Ref<engine::GameObject> forkedLightningVisual;
    // Game time of the next strike.
    float nextStrikeInterval = 0.0f;

    void Awake() override;
    void Update() override;

    static void Reflect(engine::Fields<StormOrbital>& fields);

private:
    void Strike(Character& enemy);
};

}  // namespace gloam
