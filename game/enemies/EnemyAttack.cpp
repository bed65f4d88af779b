/*
 * Gives attack components their enemy and hero references, fresh damage objects and a random
 * attack sound.
 */
#include "game/enemies/EnemyAttack.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/AudioClipPlayer.h"

namespace gloam {

void EnemyAttack::FindOwners() {
    // Fills only references that are still empty, so the second call, from Start, can pick up a
    // hero who was missing at Awake and keeps what was already found.
    if (!Character) Character = GetComponent<EnemyCharacter>();
    if (!Player) {
        if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player")) Player = hero->GetComponent<PlayerCharacter>();
    }
}

// Looked up as soon as the component exists, so that states built at the enemy's first frame can use it.
void EnemyAttack::Awake() { FindOwners(); }

void EnemyAttack::Start() { FindOwners(); }

bool EnemyAttack::AttackPossible() const {
    EnemyCharacter* enemy = Character.Get();
    return enemy != nullptr && !enemy->IsDead();
}

std::shared_ptr<Damage> EnemyAttack::GetDamage() {
    // The value is read at the call, so each Damage carries its own. The shake settings go along
    // only when shouldShake is set, otherwise null.
    return std::make_shared<Damage>(enemyDamage.currentValue(), false, attackType, engine::Ref<engine::GameObject>(&gameObject()),
                                    armorPiercing, shouldShake ? shakeCSS : nullptr, triggerTakeDamageAnimation,
                                    screenPulseCss);
}

void EnemyAttack::PlayAttackClip() {
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(onAttackSFX, 1.0f);
}

// Character and Player are left out, as they are looked up at run time.
void EnemyAttack::Reflect(engine::Fields<EnemyAttack>& fields) {
    fields.Base<Attack>();
    fields.Field("enemyDamage", &EnemyAttack::enemyDamage);
    fields.Field("triggerTakeDamageAnimation", &EnemyAttack::triggerTakeDamageAnimation);
    fields.Field("screenPulseCss", &EnemyAttack::screenPulseCss);
}

}  // namespace gloam
