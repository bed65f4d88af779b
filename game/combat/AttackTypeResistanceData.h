#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "game/combat/AttackType.h"
#include "game/combat/Damage.h"

namespace gloam {

// Percent resistances by attack type. Characters scale hits by their own copy; shields by theirs.
class AttackTypeResistanceData : public engine::DataAsset {
public:
    struct ResistanceEntry {
        gloam::AttackType type = gloam::AttackType::None;
        float value = 0.0f;  // percent
        static void Reflect(engine::Fields<ResistanceEntry>& fields);
    };

    // Each type at most once, None not listed.
    std::vector<ResistanceEntry> resistances;
    // Rebuilt from the list whenever the asset is enabled; always holds None → 0.
    std::map<gloam::AttackType, float> resistancesHash;

    // Amount × (100 − resistance of its type) / 100, in the caller's record; a type without an entry keeps
    // its amount.
    const std::shared_ptr<Damage>& ApplyResistance(const std::shared_ptr<Damage>& dmg) const;
    // Sets or adds the percent of one type in the map; the list stays as it is.
    void ChangeResistance(gloam::AttackType type, float value) { resistancesHash[type] = value; }

    // An asset without a list gets one zero entry per attack type.
    void Awake() override;
    // Throws std::invalid_argument when the list names a type twice or names None; the map then lacks
    // that entry and every one after it.
    void OnEnable() override;

    static void Reflect(engine::Fields<AttackTypeResistanceData>& fields);

private:
    void AddToHash(gloam::AttackType type, float value);
};

}  // namespace gloam
