/*
 * Scales a hit by the percent found in a map that is built from the reflected list. Awake fills an
 * empty list and OnEnable rebuilds the map from it, so values set through ChangeResistance last
 * only until the next OnEnable.
 */
#include "game/combat/AttackTypeResistanceData.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Reflection.h"

namespace gloam {

const std::shared_ptr<Damage>& AttackTypeResistanceData::ApplyResistance(const std::shared_ptr<Damage>& dmg) const {
    if (dmg == nullptr) throw std::invalid_argument("ApplyResistance needs a damage record");
    auto found = resistancesHash.find(dmg->AttackType);
    float resistance = found == resistancesHash.end() ? 0.0f : found->second;
    // A resistance of 25 turns 40 into 30. The percent is not clamped: -50 gives 60, and anything
    // above 100 makes the amount negative.
    dmg->Amount = dmg->Amount * (100.0f - resistance) / 100.0f;
    return dmg;
}

void AttackTypeResistanceData::Awake() {
    if (!resistances.empty()) return;
    for (auto type : {AttackType::Melee, AttackType::Ranged, AttackType::Alternate, AttackType::Special,
                      AttackType::Environment, AttackType::Ability}) {
        resistances.push_back({type, 0.0f});
    }
}

void AttackTypeResistanceData::OnEnable() {
    resistancesHash.clear();
    for (const ResistanceEntry& entry : resistances) AddToHash(entry.type, entry.value);
    // Added last, so a None from the list already holds the key and this call throws.
    AddToHash(AttackType::None, 0.0f);
}

void AttackTypeResistanceData::AddToHash(gloam::AttackType type, float value) {
    // emplace keeps an existing entry and reports false, which is how a duplicate is noticed.
    if (!resistancesHash.emplace(type, value).second) {
        std::string problem = type == AttackType::None ? "may not list None" : "list " + std::string(ToString(type)) + " twice";
        throw std::invalid_argument(DebugName() + ": resistances " + problem);
    }
}

void AttackTypeResistanceData::ResistanceEntry::Reflect(engine::Fields<ResistanceEntry>& fields) {
    fields.Field("type", &ResistanceEntry::type);
    fields.Field("value", &ResistanceEntry::value);
}

void AttackTypeResistanceData::Reflect(engine::Fields<AttackTypeResistanceData>& fields) {
    fields.Field("resistances", &AttackTypeResistanceData::resistances);
}

}  // namespace gloam
