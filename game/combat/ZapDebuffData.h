#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/effects/IChainLightningVisual.h"

namespace gloam {

// The lightning orb: its chance, life and zaps, and the chain lightning each zap starts.
struct ZapDebuffData {
    float chanceToApplyOrb = 0.25f;
    float orbDuration = 4.0f;
    float orbZapInterval = 1.0f;
    float orbZapRadius = 5.0f;
    float orbZapArmorPiercing = 0.0f;
    float chainLightningDamage = 20.0f;
    float chainLightningRadius = 5.0f;
    // One chance per extra hop, in order.
    std::vector<float> chainLightningAdditionalTargetsChance;
    // The template every zap copies.
    engine::Ref<engine::GameObject> _chainLightningVisual;

    // The template's bolt; none without a template.
    IChainLightningVisual* ChainLightningVisual() const;
    // Copies the eight values and takes the given template.
    void Set(const ZapDebuffData& other, engine::Ref<engine::GameObject> chainLightningVisual);

    static void Reflect(engine::Fields<ZapDebuffData>& fields);
};

}  // namespace gloam
