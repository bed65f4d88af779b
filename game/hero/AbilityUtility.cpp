/*
 * Turns event payloads and game objects into the answers abilities need, and puts text over
 * fighters. The lookups keep no state and accept a null object, so a handler can chain them on
 * whatever an event carries. Both text calls go through the single FloatingTextFactory instance.
 */
#include "game/hero/AbilityUtility.h"

#include <fmt/format.h>

#include "game/combat/Character.h"
#include "game/enemies/IEnemy.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserRangedAttack.h"
#include "game/ui/FloatingTextFactory.h"

namespace gloam {

std::shared_ptr<Damage> AbilityUtility::DamageOf(const EventParam& param) { return param.AdditionalParam().Shared<Damage>(); }

Character* AbilityUtility::CharacterOf(const engine::GameObject* object) {
    return object == nullptr ? nullptr : object->GetComponent<Character>();
}

bool AbilityUtility::IsEnemy(const engine::GameObject* object) {
    return object != nullptr && object->GetComponent<IEnemy>() != nullptr;
}

PlayerCharacter* AbilityUtility::HeroOf(const engine::GameObject* object) {
    return object == nullptr ? nullptr : object->GetComponent<PlayerCharacter>();
}

// A kill event has the killer as its origin and the victim as its target, the reverse of a damage
// event.
bool AbilityUtility::IsKillByHero(const EventParam& param) {
    return HeroOf(param.EventOrigin().Get()) != nullptr && IsEnemy(param.EventTarget().Get());
}

// The attacker is the target of a damage event, so the hero is compared with EventTarget. The
// comparison is by address: a critical ranged hit from another object gives false.
bool AbilityUtility::IsCriticalRangedHitBy(const EventParam& param, const PlayerCharacter* hero) {
    std::shared_ptr<Damage> dmg = DamageOf(param);
    if (hero == nullptr || dmg == nullptr || param.EventTarget().Get() != &hero->gameObject()) return false;
    return dmg->IsCrit && dmg->AttackType == AttackType::Ranged;
}

UserRangedAttack* AbilityUtility::ActiveRanged(const PlayerCharacter* hero) {
    // A missing hero and a missing attack manager both end as null, so callers need one check.
    if (hero == nullptr || hero->attackManager.Get() == nullptr) return nullptr;
    return hero->attackManager->GetActiveRanged();
}

void AbilityUtility::ShowStatusText(const std::string& message, const FloatingTextCSS* css, engine::Vector3 origin, float delay) {
    FloatingTextFactory* factory = FloatingTextFactory::Instance().Get();
    if (factory == nullptr) return;
    // The factory may hand back no text, in which case nothing is shown.
    if (FloatingText* text = factory->GetFloatingText(message, css)) text->ShowAsStatus(origin, delay, false);
}

void AbilityUtility::ShowText(const std::string& message, const FloatingTextCSS* css, engine::Vector3 origin) {
    FloatingTextFactory* factory = FloatingTextFactory::Instance().Get();
    if (factory == nullptr) return;
    if (FloatingText* text = factory->GetFloatingText(message, css)) text->Show(origin, 0.0f, false);
}

std::string AbilityUtility::EmojiText(int emojiId) { return fmt::format("<sprite={0}>", emojiId); }

}  // namespace gloam
