#pragma once

#include <memory>
#include <set>

#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "game/combat/Damage.h"
#include "game/hero/CharacterAbility.h"

namespace gloam {

class FloatingTextCSS;

// Ranged hits deal extra damage growing with the distance to the target: added to the hit, or as a
// second hit of its own.
class LongShot final : public CharacterAbility {
public:
    enum class DamagingMode { ADDITIONAL = 0, SEPARATE = 1 };

    // The second hits in flight, so that their own damage event is not taken for a ranged hit. Each leaves
    // the set as soon as it was dealt, whether or not the victim took it.
    std::set<std::shared_ptr<Damage>> procDamageCache;
    DamagingMode damagingMode = DamagingMode::SEPARATE;
    float distanceAsDamageMultiplier = 0.1f;
    float distanceRemapOffset = 5.0f;
    std::shared_ptr<FloatingTextCSS> overrideFloatingTextCSS;

    void OnActivated() override;
    void OnDeactivated() override;

    static void Reflect(engine::Fields<LongShot>& fields);

private:
    void Listen(bool listen);
    // The bonus of a ranged hit by the owner; 0 for any other hit.
    float Bonus(const EventParam& param, const std::shared_ptr<Damage>& dmg) const;
    void OnPremitigateDamage(const EventParam& param);
    void OnDamage(const EventParam& param);
};

inline engine::EnumDescription<LongShot::DamagingMode> ReflectEnum(LongShot::DamagingMode) {
    return {"DamagingMode", {{"ADDITIONAL", LongShot::DamagingMode::ADDITIONAL}, {"SEPARATE", LongShot::DamagingMode::SEPARATE}}};
}

}  // namespace gloam
