/*
 * Counts the hero's kills with one attack type into a growing stat modifier. Setup must run before
 * activation, since it chooses the attack type and the modifier; OnKilled then filters kills, lets
 * the subclass apply the effect and shows the result over the hero. Subclasses name the stat and
 * can hand it to the shared helpers here.
 */
#include "game/hero/AttackSpecialistAbility.h"

#include <fmt/format.h>

#include "engine/assets/Reflection.h"
#include "game/hero/AbilityUtility.h"
#include "game/hero/PlayerCharacter.h"
#include "game/ui/FloatingTextCSS.h"

namespace gloam {

void AttackSpecialistAbility::Setup(AttackType attackType, const StatModifier& statModifier, int emojiId) {
    // Stored before the isActive check, so a level-up reaches the growth per kill while the
    // modifier and its total stay untouched.
    _initialModifierValue = statModifier.value;
    if (isActive) return;
    _attackType = attackType;
    _emojiText = AbilityUtility::EmojiText(emojiId);
    _abilityStatModifier = TryGetExistingModifier(statModifier.name);
    if (_abilityStatModifier == nullptr) {
        // Starts at zero, because the value passed in is the step per kill and not a bonus granted
        // at once.
        _abilityStatModifier = std::make_shared<StatModifier>(statModifier.name, 0.0f, statModifier.type, ModifierDuration::Permanent);
    }
}

void AttackSpecialistAbility::OnActivated() { Listen(EventManager::CharacterIsKilled, &AttackSpecialistAbility::OnKilled, true); }
void AttackSpecialistAbility::OnDeactivated() { Listen(EventManager::CharacterIsKilled, &AttackSpecialistAbility::OnKilled, false); }

void AttackSpecialistAbility::OnKilled(const EventParam& param) {
    const AttackType* killingType = param.AdditionalParam().As<AttackType>();
    PlayerCharacter* hero = Owner();
    if (hero == nullptr || _abilityStatModifier == nullptr || killingType == nullptr || *killingType != _attackType) return;
    if (!AbilityUtility::IsKillByHero(param)) return;
    ApplyAbilityEffect();
    // Built after the effect is applied, so the text reads the modifier as that call left it.
    AbilityUtility::ShowStatusText(fmt::format("{0}+{1}", _emojiText, _abilityStatModifier->ToString()), floatingTextCss.get(),
                                   hero->transform().position() + engine::Vector3(0, 2.5f, 0), 0.0f);
}

std::shared_ptr<StatModifier> AttackSpecialistAbility::ExistingModifierOn(CharacterStat* stat, const std::string& name) const {
    return stat == nullptr ? nullptr : stat->GetModifier(name);
}

void AttackSpecialistAbility::GrowModifierOn(CharacterStat* stat) {
    if (stat == nullptr || _abilityStatModifier == nullptr) return;
    // With a step of 2, two kills bring the value from 0 to 4; after a level-up to 3 the next kill
    // makes it 7.
    _abilityStatModifier->value += _initialModifierValue;
    // UpdateModifier fails while the stat does not hold the modifier yet, and then it is added.
    if (!stat->UpdateModifier(_abilityStatModifier)) stat->AddModifier(_abilityStatModifier);
}

void AttackSpecialistAbility::Reflect(engine::Fields<AttackSpecialistAbility>& fields) {
    fields.Base<PlayerCharacterAbility>();
    fields.Field("floatingTextCss", &AttackSpecialistAbility::floatingTextCss);
}

}  // namespace gloam
