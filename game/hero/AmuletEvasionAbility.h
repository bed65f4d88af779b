/*
 * Declares an ability that keeps one evasion modifier and puts it on the hero or takes it off as
 * attack events arrive.
 */
#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "game/combat/StatModifier.h"
#include "game/hero/PlayerCharacterAbility.h"

namespace gloam {

// While the amulet heal plays, the hero evades more.
class AmuletEvasionAbility final : public PlayerCharacterAbility {
public:
    float evasionFlatValue = 0.0f;
    // Null until PostStart builds it; both event handlers do nothing before that.
    std::shared_ptr<StatModifier> evasionMod;

    void PostStart() override;
    void OnActivated() override;
    void OnDeactivated() override;

    static void Reflect(engine::Fields<AmuletEvasionAbility>& fields);

private:
    void Listen(bool listen);
    void OnAttackStarted(const EventParam& param);
    void OnAttackEnded(const EventParam& param);
};

}  // namespace gloam
