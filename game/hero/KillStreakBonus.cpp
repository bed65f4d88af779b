/*
 * Scales one stat modifier with the kill streak and puts it on the stats a subclass names through
 * Stats. Init must come first, as it creates the modifier and subscribes to the ability;
 * UpdateModifier then sets the level's values. Each kill rescales the same modifier object, and
 * the end of the streak takes it off the stats and restores its single-kill value.
 */
#include "game/hero/KillStreakBonus.h"

#include <fmt/format.h>

#include "game/hero/AbilityUtility.h"
#include "game/hero/KillStreakAbility.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserAttack.h"
#include "game/ui/FloatingTextCSS.h"

namespace gloam {

KillStreakBonus::~KillStreakBonus() = default;

void KillStreakBonus::Init(KillStreakAbility& killStreakAbility, std::shared_ptr<FloatingTextCSS> floatingTextCss, int emojiId) {
    // One object is shared by all the stats of the bonus, so a change of value is made in one
    // place and the same pointer serves for removal.
    abilityModifier = std::make_shared<StatModifier>();
    _killStreakAbility = &killStreakAbility;
    playerCharacter = killStreakAbility.Owner();
    // The ability owns its bonuses, so the bindings never outlive them.
    killStreakAbility.OnKillStreakIncrement.Add(Handler<int>::Bind(*this, &KillStreakBonus::ApplyKillStreak));
    killStreakAbility.OnKillStreakEnded.Add(Handler<>::Bind(*this, &KillStreakBonus::EndKillStreak));
    _floatingTextCss = std::move(floatingTextCss);
    _emojiText = AbilityUtility::EmojiText(emojiId);
}

void KillStreakBonus::UpdateModifier(const StatModifier& statModifier, int count) {
    abilityModifier->name = statModifier.name;
    abilityModifier->value = statModifier.value;
    abilityModifier->type = statModifier.type;
    _initialModifierValue = statModifier.value;
    // Without a streak the modifier is prepared but sits on no stat until the first kill.
    if (count <= 0) return;
    // Lasts for one call: ApplyKillStreak clears it again, so the next kill shows its text.
    _skipFloatingText = true;
    ApplyKillStreak(count);
}

void KillStreakBonus::ApplyKillStreak(int count) {
    // Starts from the stored level value, not the current one, so kills do not compound. A value
    // of 0.05 gives 0.15 at three kills and 0.20 at four.
    abilityModifier->value = _initialModifierValue * static_cast<float>(count);
    ApplyModifier();
    if (!_skipFloatingText && _killStreakAbility != nullptr) {
        _killStreakAbility->ShowStatusText(fmt::format("{0}+{1}", _emojiText, abilityModifier->ToString()), _floatingTextCss.get());
    }
    _skipFloatingText = false;
}

void KillStreakBonus::EndKillStreak() {
    // The text comes before the reset below, so it names the whole amount lost and not the value
    // of one kill.
    if (_killStreakAbility != nullptr) {
        _killStreakAbility->ShowStatusText(fmt::format("{0}-{1}", _emojiText, abilityModifier->ToString()), _floatingTextCss.get());
    }
    RemoveModifier();
    abilityModifier->value = _initialModifierValue;
}

void KillStreakBonus::ApplyModifier() {
    for (CharacterStat* stat : Stats()) {
        // Adding only when the update returns false keeps later kills from putting the same
        // modifier on a stat twice.
        if (!stat->UpdateModifier(abilityModifier)) stat->AddModifier(abilityModifier);
    }
}

void KillStreakBonus::RemoveModifier() {
    for (CharacterStat* stat : Stats()) stat->RemoveModifier(abilityModifier);
}

std::vector<CharacterStat*> KillStreakBonusAbilityPower::Stats() const {
    // Without a hero the list is empty, so applying and removing simply do nothing.
    if (playerCharacter == nullptr) return {};
    return {&playerCharacter->specialPower};
}

std::vector<CharacterStat*> KillStreakBonusAttackSpeed::Stats() const {
    if (playerCharacter == nullptr) return {};
    // Both speeds receive the same modifier, so they rise and fall together.
    return {&playerCharacter->meleeAttackSpeed, &playerCharacter->rangedAttackSpeed};
}

void KillStreakBonusCriticalStrike::Init(KillStreakAbility& killStreakAbility, std::shared_ptr<FloatingTextCSS> floatingTextCss,
                                         int emojiId) {
    // The base has to run first, because it sets the playerCharacter read below.
    KillStreakBonus::Init(killStreakAbility, std::move(floatingTextCss), emojiId);
    attacks_.clear();
    if (playerCharacter == nullptr || playerCharacter->attackManager.Get() == nullptr) return;
    // AddBonus calls Init for a new bonus only, so raising the upgrade's level later does not
    // renew this list.
    for (UserAttack* attack : playerCharacter->attackManager->GetAllAttacks()) attacks_.emplace_back(attack);
}

std::vector<CharacterStat*> KillStreakBonusCriticalStrike::Stats() const {
    std::vector<CharacterStat*> stats;
    for (const auto& attack : attacks_) {
        // Attacks destroyed since then resolve to null and drop out, leaving the modifier to the
        // remaining ones.
        if (UserAttack* live = attack.Get()) stats.push_back(&live->criticalChance);
    }
    return stats;
}

std::vector<CharacterStat*> KillStreakBonusDodgeChance::Stats() const {
    if (playerCharacter == nullptr) return {};
    return {&playerCharacter->evasionChance};
}

std::vector<CharacterStat*> KillStreakBonusRangedPower::Stats() const {
    if (playerCharacter == nullptr) return {};
    return {&playerCharacter->rangedPower};
}

}  // namespace gloam
