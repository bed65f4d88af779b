/*
 * Builds the damage a player-side character deals, with the character that Awake finds among its
 * parents named as owner.
 */
#include "game/enemies/NpcAttack.h"

#include "engine/assets/Reflection.h"
#include "game/enemies/NpcCharacter.h"

namespace gloam {

void NpcAttack::Awake() { Character = GetComponentInParent<NpcCharacter>(true); }

std::shared_ptr<Damage> NpcAttack::GetDamage() {
    NpcCharacter* npc = Character.Get();
    // Without a character, the attack's own object stands in, so the Damage still names an owner.
    engine::Ref<engine::GameObject> owner = npc != nullptr ? &npc->gameObject() : &gameObject();
    return std::make_shared<Damage>(npcDamage.currentValue(), false, attackType, owner, armorPiercing, shouldShake ? shakeCSS : nullptr,
                                    triggerTakeDamageAnimation);
}

void NpcAttack::PlayAttackClip() {
    // With no audio player instance the clip is skipped and the attack goes on.
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(onAttackSFX, 1.0f);
}

void NpcAttack::Reflect(engine::Fields<NpcAttack>& fields) {
    fields.Base<Attack>();
    fields.Field("triggerTakeDamageAnimation", &NpcAttack::triggerTakeDamageAnimation);
    fields.Field("npcDamage", &NpcAttack::npcDamage);
}

}  // namespace gloam
