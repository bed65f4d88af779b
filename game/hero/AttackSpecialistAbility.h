#pragma once

#include <memory>
#include <string>

#include "engine/assets/Fields.h"
#include "game/combat/AttackType.h"
#include "game/combat/CharacterStat.h"
#include "game/combat/StatModifier.h"
#include "game/hero/PlayerCharacterAbility.h"

namespace gloam {

class FloatingTextCSS;

// Kills with one attack type grow a permanent modifier on a stat of the hero by the upgrade level's value.
class AttackSpecialistAbility : public PlayerCharacterAbility {
public:
    static constexpr const char* emojiGlyph = "<sprite={0}>";

    std::shared_ptr<FloatingTextCSS> floatingTextCss;
    AttackType _attackType = AttackType::None;
    std::string _emojiText;
    float _initialModifierValue = 0.0f;
    std::shared_ptr<StatModifier> _abilityStatModifier;

    // A level-up only changes the growth per kill; the first call also picks the modifier, reusing one of
    // that name already on the stat (restored from the save).
    void Setup(AttackType attackType, const StatModifier& statModifier, int emojiId);
    virtual std::shared_ptr<StatModifier> TryGetExistingModifier(const std::string& name) = 0;
    virtual void ApplyAbilityEffect() = 0;

    void OnActivated() override;
    void OnDeactivated() override;

    static void Reflect(engine::Fields<AttackSpecialistAbility>& fields);

protected:
    AttackSpecialistAbility() = default;

    // What the kinds share: the lookup and the growth on their own stat.
    std::shared_ptr<StatModifier> ExistingModifierOn(CharacterStat* stat, const std::string& name) const;
    void GrowModifierOn(CharacterStat* stat);

private:
    void OnKilled(const EventParam& param);
};

}  // namespace gloam
