#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/combat/Damage.h"
#include "game/foundation/EventParam.h"

namespace gloam {

class Character;
class FloatingTextCSS;
class PlayerCharacter;
class UserRangedAttack;

// What the abilities read of the bus's payloads, and the texts they show over fighters.
struct AbilityUtility {
    // The record of a damage event (victim, attacker, record); none for another payload.
    static std::shared_ptr<Damage> DamageOf(const EventParam& param);
    // A CharacterIsKilled whose killer is the hero and whose victim an enemy.
    static bool IsKillByHero(const EventParam& param);
    static Character* CharacterOf(const engine::GameObject* object);
    static bool IsEnemy(const engine::GameObject* object);
    static PlayerCharacter* HeroOf(const engine::GameObject* object);
    // A critical ranged hit dealt by the hero.
    static bool IsCriticalRangedHitBy(const EventParam& param, const PlayerCharacter* hero);
    static UserRangedAttack* ActiveRanged(const PlayerCharacter* hero);
    // A pooled floating text rising straight up from the point, or drifting from it; nothing without a factory.
    static void ShowStatusText(const std::string& message, const FloatingTextCSS* css, engine::Vector3 origin, float delay);
    static void ShowText(const std::string& message, const FloatingTextCSS* css, engine::Vector3 origin);
    // "<sprite=N>", the inline picture of an emoji id.
    static std::string EmojiText(int emojiId);
};

}  // namespace gloam
