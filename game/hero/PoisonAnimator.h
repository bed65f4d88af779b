#pragma once

#include <map>
#include <memory>

#include "engine/assets/Fields.h"
#include "game/combat/AttackType.h"
#include "game/foundation/AmountFloatVar.h"
#include "game/foundation/EaseCSS.h"
#include "game/hero/PlayerCharacterAbility.h"

namespace gloam {

// The hero's hits of chosen attack types slow the enemy's animation for a while.
class PoisonAnimator final : public PlayerCharacterAbility {
public:
    struct SlowData {
        bool isActive = false;
        // The animation speed to set.
        AmountFloatVar slow;
        // Its duration is the slow's length.
        std::shared_ptr<EaseCSS> css;

        static void Reflect(engine::Fields<SlowData>& fields);
    };

    SlowData meleeSlow;
    SlowData rangedSlow;
    SlowData alternateSlow;
    SlowData specialSlow;
    std::map<AttackType, SlowData*> slowTable{{AttackType::Melee, &meleeSlow},
                                              {AttackType::Ranged, &rangedSlow},
                                              {AttackType::Alternate, &alternateSlow},
                                              {AttackType::Special, &specialSlow}};

    PoisonAnimator() = default;
    PoisonAnimator(const PoisonAnimator&) = delete;
    PoisonAnimator& operator=(const PoisonAnimator&) = delete;

    void OnActivated() override;
    void OnDeactivated() override;

    static void Reflect(engine::Fields<PoisonAnimator>& fields);

private:
    void OnDamage(const EventParam& param);
};

}  // namespace gloam
