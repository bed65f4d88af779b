/*
 * Derives a base value from one of the hero's power stats, scaled and shifted by the penalties.
 * Without a hero, without power stats on it or with another stat type, it falls back to
 * singleValue.
 */
#include "game/combat/DeriveBaseFromPowerStat.h"

#include "engine/assets/Reflection.h"
#include "game/combat/CharacterStat.h"
#include "game/hero/IHeroPowerStats.h"

namespace gloam {

float DeriveBaseFromPowerStat::value() {
    Character* hero = playerCharacter.Get();
    if (hero == nullptr) return singleValue;
    // The stat is a plain pointer into the hero, so it is looked up again once statOwner_ is gone.
    if (overrideBaseValueStat == nullptr || !statOwner_) {
        auto* powers = dynamic_cast<IHeroPowerStats*>(hero);
        if (powers == nullptr) return singleValue;
        switch (statType) {
            case StatType::MP: overrideBaseValueStat = &powers->MeleePower(); break;
            case StatType::RP: overrideBaseValueStat = &powers->RangedPower(); break;
            case StatType::SP: overrideBaseValueStat = &powers->SpecialPower(); break;
            default: return singleValue;
        }
        statOwner_ = hero;
    }
    // A power of 100 with mulPenalty 0.8 and valPenalty -5 gives 75.
    return overrideBaseValueStat->currentValue() * mulPenalty + valPenalty;
}

void DeriveBaseFromPowerStat::Reflect(engine::Fields<DeriveBaseFromPowerStat>& fields) {
    fields.Field("singleValue", &DeriveBaseFromPowerStat::singleValue);
    fields.Field("playerCharacter", &DeriveBaseFromPowerStat::playerCharacter);
    fields.Field("statType", &DeriveBaseFromPowerStat::statType);
    fields.Field("mulPenalty", &DeriveBaseFromPowerStat::mulPenalty);
    fields.Field("valPenalty", &DeriveBaseFromPowerStat::valPenalty);
}

}  // namespace gloam
