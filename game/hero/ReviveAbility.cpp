/*
 * Runs the revival as a timed routine: a burst effect, a short wait, the revival itself, then a
 * stretch of invulnerability. Revive hands ReviveRoutine to the CoroutineRunner, and after the
 * wait BringBack does the actual work on the hero in one go. The routine holds the ability and the
 * hero through Refs, since either may be gone by the time a wait ends.
 */
#include "game/hero/ReviveAbility.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "engine/routines/Waits.h"
#include "game/combat/CombatUtility.h"
#include "game/combat/Pushback.h"
#include "game/effects/IFreezeFrame.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {
namespace {

constexpr float kBurstWait = 0.3f;

}  // namespace

void ReviveAbility::Revive() { CoroutineRunner::Instance()->StartRoutine(ReviveRoutine(engine::Ref<ReviveAbility>(*this))); }

engine::Routine ReviveAbility::ReviveRoutine(engine::Ref<ReviveAbility> self) {
    ReviveAbility* ability = self.Get();
    PlayerCharacter* hero = ability != nullptr ? ability->Owner() : nullptr;
    if (hero == nullptr) co_return;
    if (engine::GameObject* burst = ability->reviveAoEVFX.Get()) {
        // The copy is scheduled for removal after 5 seconds, so bursts do not pile up in the
        // scene.
        engine::Object::Destroy(&engine::Instantiate(*burst, hero->transform().position(), engine::Quaternion::identity()), 5.0f);
    }
    // The burst wait counts toward the duration: 3.0 gives 2.7 seconds of protection after
    // BringBack, and anything below 0.3 gives 0. It is worked out here because the ability is not
    // looked up again after the second wait.
    const float protection = std::max(ability->invulnerabilityDuration - kBurstWait, 0.0f);
    co_await engine::WaitForSeconds{kBurstWait};
    // Pointers taken before the wait may be stale, so both are fetched again.
    ability = self.Get();
    hero = ability != nullptr ? ability->Owner() : nullptr;
    if (hero == nullptr) co_return;
    ability->BringBack(*hero);
    engine::Ref<PlayerCharacter> revived(*hero);
    co_await engine::WaitForSeconds{protection};
    if (PlayerCharacter* live = revived.Get()) live->Invulnerable = false;
}

void ReviveAbility::BringBack(PlayerCharacter& hero) {
    // A share of the maximum, not of what was left: 0.75 of 200 gives 150.
    hero.hitPoints.SetCurrentValue(percentageOfHitPointsRestored * hero.hitPoints.maxValue());
    hero.Revive();
    const engine::Vector3 centre = hero.transform().position();
    for (Character* enemy : CombatUtility::GetAllUnitsInRadius<Character>(centre, aoeRadius, CombatUtility::CharacterLayer)) {
        // The query returns characters of any kind on the layer, so those that are not enemies are
        // skipped.
        if (dynamic_cast<IEnemy*>(enemy) == nullptr) continue;
        Pushback* pushback = enemy->GetComponent<Pushback>();
        if (pushback == nullptr) continue;
        const engine::Vector3 away = (enemy->transform().position() - centre).normalized();
        pushback->PushbackCharacter(PushbackData(away, pushbackForceFactor, pushbackTimeFactor));
    }
    PlayFreezeFrame();
    hero.Invulnerable = true;
    // Raised last, so listeners find the hero already revived and invulnerable.
    EventManager::TriggerEvent(EventManager::PlayerCharacterRevived, EventParam(&gameObject(), {}));
}

void ReviveAbility::PlayFreezeFrame() {
    if (auto* freezeFrame = engine::FindObjectOfType<IFreezeFrame>()) freezeFrame->Play(freezeFrameCSS.get());
}

void ReviveAbility::Reflect(engine::Fields<ReviveAbility>& fields) {
    fields.Base<PlayerCharacterAbility>();
    fields.Field("percentageOfHitPointsRestored", &ReviveAbility::percentageOfHitPointsRestored);
    fields.Field("freezeFrameCSS", &ReviveAbility::freezeFrameCSS);
    fields.Field("aoeRadius", &ReviveAbility::aoeRadius);
    fields.Field("pushbackForceFactor", &ReviveAbility::pushbackForceFactor);
    fields.Field("pushbackTimeFactor", &ReviveAbility::pushbackTimeFactor);
    fields.Field("reviveAoEVFX", &ReviveAbility::reviveAoEVFX);
    fields.Field("invulnerabilityDuration", &ReviveAbility::invulnerabilityDuration);
}

}  // namespace gloam
