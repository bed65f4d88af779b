/*
 * Keeps the kill streak and tells the bonuses about it. The first AddBonus activates the ability,
 * which restores the saved count and starts listening; from then on a kill by the hero raises the
 * count and a hit on the hero clears it. Both changes go to the player state first and then to the
 * bonuses through the two handler lists. The bonuses call back into ShowStatusText, which staggers
 * the texts over the hero.
 */
#include "game/hero/KillStreakAbility.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/assets/Reflection.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/AbilityUtility.h"
#include "game/hero/PlayerCharacter.h"
#include "game/progression/PlayerState.h"
#include "game/ui/FloatingTextCSS.h"

namespace gloam {

void KillStreakAbility::Activate() {
    if (_abilityInitialized) return;
    // Must be set before Listen, which does nothing while the flag is false.
    _abilityInitialized = true;
    _abilityBonuses.clear();
    Listen(true);
    PlayerState* state = PlayerState::Instance().Get();
    // Restored before AddBonus goes on to UpdateModifier, so a bonus added in a new level starts
    // at the carried streak.
    _killStreakCount = state != nullptr ? state->killStreakCount : 0;
    if (PlayerCharacter* hero = Owner()) _playerTransform = &hero->transform();
    _floatingTextCount = 0;
}

KillStreakBonus& KillStreakAbility::AddBonus(const std::type_info& type, std::unique_ptr<KillStreakBonus> (*make)(),
                                             const StatModifier& statModifier, int emojiId) {
    Activate();
    // Compares the dynamic type, so there is one bonus per kind; adding the same kind again
    // updates the existing bonus instead of stacking a second.
    auto found = std::find_if(_abilityBonuses.begin(), _abilityBonuses.end(),
                              [&type](const auto& bonus) { return typeid(*bonus) == type; });
    KillStreakBonus* bonus = found != _abilityBonuses.end() ? found->get() : nullptr;
    if (bonus == nullptr) {
        _abilityBonuses.push_back(make());
        bonus = _abilityBonuses.back().get();
        bonus->Init(*this, killStreakBonusCss, emojiId);
    }
    // Runs for new and existing bonuses alike, since Init leaves the modifier without the level's
    // values.
    bonus->UpdateModifier(statModifier, _killStreakCount);
    return *bonus;
}

void KillStreakAbility::OnDestroy() {
    Listen(false);
    PlayerCharacterAbility::OnDestroy();
}

void KillStreakAbility::Listen(bool listen) {
    // An ability that was never activated has no listeners to take off in OnDestroy.
    if (!_abilityInitialized) return;
    Ability::Listen(EventManager::CharacterIsKilled, &KillStreakAbility::OnKilled, listen);
    Ability::Listen(EventManager::OnCharacterTakesDamage, &KillStreakAbility::OnDamage, listen);
}

void KillStreakAbility::SetCount(int count) {
    _killStreakCount = count;
    if (PlayerState* state = PlayerState::Instance().Get()) state->killStreakCount = count;
}

void KillStreakAbility::OnKilled(const EventParam& param) {
    if (!AbilityUtility::IsKillByHero(param)) return;
    SetCount(_killStreakCount + 1);
    // Comes before the target check, so an enemy that is already gone costs the counter text but
    // not the bonus.
    OnKillStreakIncrement.Invoke(_killStreakCount);
    engine::GameObject* enemy = param.EventTarget().Get();
    if (enemy == nullptr) return;
    AbilityUtility::ShowStatusText(fmt::format("x{0}", _killStreakCount), killStreakIncreaseCss.get(),
                                   enemy->transform().position() + engine::Vector3(0, enemyFloatingTextSpawnYOffset, 0), 0.0f);
}

void KillStreakAbility::OnDamage(const EventParam& param) {
    // The origin is the character that was hit. With no streak running there is nothing to end, so
    // repeated hits show no further texts.
    if (_killStreakCount == 0 || AbilityUtility::HeroOf(param.EventOrigin().Get()) == nullptr) return;
    // Shown before the handlers run, so it takes its place in the queue ahead of the texts of the
    // ending bonuses.
    ShowStatusText(" ", killStreakEndCss.get());
    SetCount(0);
    OnKillStreakEnded.Invoke();
}

void KillStreakAbility::ShowStatusText(const std::string& message, const FloatingTextCSS* css) {
    engine::Transform* player = _playerTransform.Get();
    if (player == nullptr) return;
    // With a delay of 0.3, three texts requested together start after 0, 0.3 and 0.6 seconds.
    AbilityUtility::ShowStatusText(message, css, player->position() + engine::Vector3(0, playerFloatingTextSpawnYOffset, 0),
                                   delayBetweenStatusTexts * static_cast<float>(_floatingTextCount));
    ++_floatingTextCount;
    // Gives the slot back after two delays, 0.6 seconds at the default. The call can outlive the
    // ability, so it holds a Ref and checks it instead of capturing a bare pointer.
    UtilityFunctions::DelayedCall([self = engine::Ref<KillStreakAbility>(*this)] {
        if (KillStreakAbility* live = self.Get()) live->_floatingTextCount = std::max(0, live->_floatingTextCount - 1);
    }, 2.0f * delayBetweenStatusTexts);
}

void KillStreakAbility::Reflect(engine::Fields<KillStreakAbility>& fields) {
    fields.Base<PlayerCharacterAbility>();
    fields.Field("killStreakIncreaseCss", &KillStreakAbility::killStreakIncreaseCss);
    fields.Field("killStreakEndCss", &KillStreakAbility::killStreakEndCss);
    fields.Field("killStreakBonusCss", &KillStreakAbility::killStreakBonusCss);
    fields.Field("delayBetweenStatusTexts", &KillStreakAbility::delayBetweenStatusTexts);
    fields.Field("playerFloatingTextSpawnYOffset", &KillStreakAbility::playerFloatingTextSpawnYOffset);
    fields.Field("enemyFloatingTextSpawnYOffset", &KillStreakAbility::enemyFloatingTextSpawnYOffset);
}

}  // namespace gloam
