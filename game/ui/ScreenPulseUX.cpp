/*
 * Turns the hero's damage events and low health into requests for a screen pulse. Update feeds the
 * health state to a trigger, which starts and stops a retry loop, while the damage listener reacts
 * to single hits. Both routes end in TryActivatePulse, which decides whether the effect may play
 * and remembers the last style used.
 */
#include "game/ui/ScreenPulseUX.h"

#include "engine/assets/Reflection.h"
#include "engine/routines/Waits.h"
#include "game/combat/Damage.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void ScreenPulseUX::Awake() {
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player")) {
        _playerObject = engine::Ref<engine::GameObject>(*player);
        _hero = engine::Ref<PlayerCharacter>(player->GetComponent<PlayerCharacter>());
    }
    playerHealthDropped_.onTrue.Add([this] { _lowHealthCR = StartRoutine(LowHealthLoop()); });
    // Stopping the loop ends further requests only; a pulse already playing is left to the effect.
    playerHealthDropped_.onFalse.Add([this] { StopRoutine(_lowHealthCR); });
    EventManager::StartListening(EventManager::OnCharacterTakesDamage,
                                 EventHandler::Bind(*this, &ScreenPulseUX::OnCharacterTakesDamage));
}

void ScreenPulseUX::OnDestroy() {
    EventManager::StopListening(EventManager::OnCharacterTakesDamage,
                                EventHandler::Bind(*this, &ScreenPulseUX::OnCharacterTakesDamage));
}

void ScreenPulseUX::Update() {
    PlayerCharacter* hero = _hero.Get();
    if (hero == nullptr) return;
    float value = hero->hitPoints.currentValue();
    if (activateBelowType == ModifierType::Percentage) {
        const float maximum = hero->hitPoints.maxValue();
        // With 30 of 120 hit points the value is 25, which meets the default threshold of 25
        // because the comparison is inclusive. A maximum of zero or less reads as 0 percent
        // instead of dividing by zero.
        value = maximum > 0.0f ? value / maximum * 100.0f : 0.0f;
    }
    playerHealthDropped_.SetValue(value <= activateBelowValue);
}

// Started afresh each time health drops, so it pulses at once.
engine::Routine ScreenPulseUX::LowHealthLoop() {
    while (true) {
        // Asks far more often than pulses can play; TryActivatePulse turns down the surplus, so
        // the effect's own duration and cooldown set the rhythm.
        TryActivatePulse(lowHealthPulseCss);
        co_await engine::WaitForSeconds{kLowHealthRetrySeconds};
    }
}

void ScreenPulseUX::OnCharacterTakesDamage(const EventParam& param) {
    // The event is also raised for other characters, so its origin must be the hero. The first
    // test keeps a missing player from matching an event whose origin is null too.
    if (!_playerObject || param.EventOrigin().Get() != _playerObject.Get()) return;
    const Damage* damage = param.AdditionalParam().As<Damage>();
    if (damage == nullptr || damage->ScreenPulseCss == nullptr) return;
    TryActivatePulse(damage->ScreenPulseCss);
}

void ScreenPulseUX::TryActivatePulse(const std::shared_ptr<DamageScreenPulseCss>& screenPulseCss) {
    PulsatingEffect* effect = pulsatingEffect.Get();
    if (effect == nullptr || screenPulseCss == nullptr || effect->IsPlaying()) return;
    // The cooldown holds back only a repeat of the same style object, compared by pointer. A hit
    // with another style can therefore pulse while the low-health style cools down, and becomes
    // the remembered one.
    if (screenPulseCss == _currentCss && effect->IsOnCooldown()) return;
    _currentCss = screenPulseCss;
    effect->PlayPulse(*screenPulseCss);
}

void ScreenPulseUX::Reflect(engine::Fields<ScreenPulseUX>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("pulsatingEffect", &ScreenPulseUX::pulsatingEffect);
    fields.Field("lowHealthPulseCss", &ScreenPulseUX::lowHealthPulseCss);
    fields.Field("activateBelowValue", &ScreenPulseUX::activateBelowValue);
    fields.Field("activateBelowType", &ScreenPulseUX::activateBelowType);
}

}  // namespace gloam
