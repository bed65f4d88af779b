/*
 * Holds the operations on the orb's settings: finding the bolt on the template, copying one set
 * over another with a template of its own, and registering the fields.
 */
#include "game/combat/ZapDebuffData.h"

#include "engine/assets/Reflection.h"

namespace gloam {

// Gives the component on the template itself, not on a copy, and null if the template has none.
IChainLightningVisual* ZapDebuffData::ChainLightningVisual() const {
    engine::GameObject* visual = _chainLightningVisual.Get();
    return visual != nullptr ? visual->GetComponent<IChainLightningVisual>() : nullptr;
}

void ZapDebuffData::Set(const ZapDebuffData& other, engine::Ref<engine::GameObject> chainLightningVisual) {
    *this = other;
    // Must follow the whole copy, which would otherwise replace it with the other set's template.
    _chainLightningVisual = chainLightningVisual;
}

// Set picks up a new field by itself, but this list needs it added by hand.
void ZapDebuffData::Reflect(engine::Fields<ZapDebuffData>& fields) {
    fields.Field("chanceToApplyOrb", &ZapDebuffData::chanceToApplyOrb);
    fields.Field("orbDuration", &ZapDebuffData::orbDuration);
    fields.Field("orbZapInterval", &ZapDebuffData::orbZapInterval);
    fields.Field("orbZapRadius", &ZapDebuffData::orbZapRadius);
    fields.Field("orbZapArmorPiercing", &ZapDebuffData::orbZapArmorPiercing);
    fields.Field("chainLightningDamage", &ZapDebuffData::chainLightningDamage);
    fields.Field("chainLightningRadius", &ZapDebuffData::chainLightningRadius);
    fields.Field("chainLightningAdditionalTargetsChance", &ZapDebuffData::chainLightningAdditionalTargetsChance);
    fields.Field("_chainLightningVisual", &ZapDebuffData::_chainLightningVisual);
}

}  // namespace gloam
