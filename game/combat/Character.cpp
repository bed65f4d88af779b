/*
 * Keeps a fighter's state from spawn to death. Start finds the sibling components and makes the
 * private resistance table, Update feeds the animator and counts down combat time, and TakeDamage
 * carries a hit through to either a knockback or DeathSequence. The cached references stay empty
 * until Start has run, and the steps that use them are then skipped. _processingDeath is the
 * shared gate: once set, it refuses a second death and freezes the switch between agent and
 * obstacle. Raise reports most changes to the rest of the game as events.
 */
#include "game/combat/Character.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/combat/Attack.h"
#include "game/combat/CharacterHitColorChanger.h"
#include "game/combat/DeathFadeMaterialsVFX.h"
#include "game/combat/Pushback.h"
#include "game/combat/Shield.h"
#include "game/foundation/AnimatorHashCache.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {
namespace {

// Counted from the end of the death sequence: with a fade delay of 0.1 s and a fade of 2 s, the
// object goes 3.1 s after the death.
constexpr float kDestroyDelayAfterDeath = 1.0f;

}  // namespace

Shield* Character::CharacterShield() const { return shield_.Get(); }

// The cooldown is refilled before the early return, so each new hit prolongs combat, while the
// events go out only on a real change of state.
void Character::SetInCombat(bool value) {
    bool was = inCombat_;
    inCombat_ = value;
    if (value) inCombatCooldown_ = inCombatDuration;
    if (value == was) return;
    Raise(value ? EventManager::CharacterEntersCombat : EventManager::CharacterExitsCombat);
}

void Character::Start() {
    // Forced, so the fighter begins as an obstacle with its agent off.
    MakeObstacle(true, true);
    hitPoints.SetCurrentValue(hitPoints.currentValue());
    // Read before the speed stats below receive the animator, so a slow later returns to the speed
    // the animator came with.
    if (engine::Animator* controller = animator.Get()) animatorDefaultSpeed = controller->speed();
    HookToAnimationEvents();
    engine::NavMeshAgent* navAgent = Agent();
    agentHeight_ = navAgent != nullptr ? navAgent->height : 1.0f;
    agentAngularSpeed_ = navAgent != nullptr ? navAgent->angularSpeed : 0.0f;
    shield_ = GetComponent<Shield>();
    _materialColorChanger = GetComponent<CharacterHitColorChanger>();
    _deathFadeMaterialsVFX = GetComponent<DeathFadeMaterialsVFX>();
    // A copy of its own, so that changes to one character's resistances reach no one else.
    if (damageResistanceTable != nullptr) damageResistance_ = engine::DataAsset::Clone(*damageResistanceTable);
    movementSpeed.Initialize(navAgent, animator.Get());
    animatorSpeed.Initialize(animator.Get());
    animatorSpeed.baseValue = 1.0f;
    _pushback = GetComponent<Pushback>();
    // Raised last, so listeners find the shield, resistances and stats set up. A kind that extends
    // Start calls this one first, so its own additions are not yet in place here.
    Raise(EventManager::CharacterSpawned);
}

void Character::Update() {
    if (engine::Animator* controller = animator.Get()) {
        Shield* shield = CharacterShield();
        // Written before the combat test below, so the animator flags stay current outside combat
        // too.
        controller->SetBool(AnimatorHashCache::ANIMATOR_IS_INTERRUPTABLE, Interruptible);
        controller->SetBool(AnimatorHashCache::ANIMATOR_SHIELDED, shield != nullptr && shield->ShowShieldUp());
    }
    if (!inCombat_) return;
    // Tested before the subtraction, so combat ends one frame after the time runs out: 0.01 s left
    // and a 0.016 s frame give -0.006, and the next Update leaves combat.
    if (inCombatCooldown_ <= 0.0f) SetInCombat(false);
    inCombatCooldown_ -= engine::Time::deltaTime();
}

void Character::TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData, float) {
    if (dmg == nullptr) throw std::invalid_argument("TakeDamage on " + gameObject().DebugName() + " needs a damage record");
    // Dropped before the first event, so neither listeners nor the source attack hear of a hit on
    // an invulnerable or dead character.
    if (Invulnerable || IsDead()) return;
    Raise(EventManager::OnCharacterTakesPremitigateDamage, dmg->Owner, dmg);
    if (Attack* source = dmg->srcAttack.Get()) source->OnAttackDealsPremitigateDamage(*this, dmg);
    // Read after the premitigation calls, which share the record and may have changed it. A hit
    // without damage only pushes: no combat, sound, tint or damage event follows.
    if (dmg->Amount <= 0.0f) {
        ApplyKnockback(pushbackData);
        return;
    }
    // The order matters, as each step works on the record the one before it left: resistance
    // first, then the shield, and armour last. CalculatedAmount is read only after all three.
    if (damageResistance_ != nullptr) damageResistance_->ApplyResistance(dmg);
    Shield* shield = CharacterShield();
    if (shield != nullptr && shield->ShieldAmount() > 0.0f) shield->TakeShieldDamage(dmg);
    dmg->ApplyArmorReduction(armorPoints.currentValue());
    if (dmg->reducedByArmor == 0.0f) PlayRandom(onHitSFX, 1.0f);
    hitPoints.SetCurrentValue(hitPoints.currentValue() - dmg->CalculatedAmount());
    // Both sides enter combat before the damage event, so its listeners already see them fighting.
    // The attacker is skipped when the owner is gone or is no Character.
    SetInCombat(true);
    if (engine::GameObject* owner = dmg->Owner.Get()) {
        if (Character* attacker = owner->GetComponent<Character>()) attacker->SetInCombat(true);
    }
    Raise(EventManager::OnCharacterTakesDamage, dmg->Owner, dmg);
    if (Attack* source = dmg->srcAttack.Get()) source->OnAttackDealsDamage(*this, dmg);
    // Asked after the events, so a death caused by a listener counts as well. A lethal hit gives
    // no knockback and no tint.
    if (IsDead()) {
        StartDeath(dmg);
        return;
    }
    ApplyKnockback(pushbackData);
    if (CharacterHitColorChanger* tint = _materialColorChanger.Get()) tint->CharacterHit();
}

// Needs push data, a character that can be pushed at the moment and a Pushback component;
// otherwise nothing happens. A push already under way does not block a new one.
void Character::ApplyKnockback(const std::optional<PushbackData>& pushbackData) {
    Pushback* pushback = _pushback.Get();
    if (!pushbackData || !Pushbackable || pushback == nullptr) return;
    pushback->PushbackCharacter(pushbackData);
}

// Rolls once per call: with a chance of 0.25, a roll of 0.1 evades and a roll of 0.25 does not.
// The negated comparison also makes a chance that is not a number never evade.
bool Character::DidEvade() {
    // Strictly below the chance, so that a chance of 0 never evades.
    if (!(UtilityFunctions::NextFloat(0.0f, 1.0f) < evasionChance.currentValue())) return false;
    Raise(EventManager::CharacterDodgedAttack);
    if (CustomVFX* vfx = evasionVFX.Get()) vfx->Play();
    return true;
}

// When a table was authored, call this only after Start, which replaces whatever table is held
// with its clone and would drop earlier changes.
AttackTypeResistanceData& Character::EnsureDamageResistance() {
    if (damageResistance_ == nullptr) damageResistance_ = engine::DataAsset::Create<AttackTypeResistanceData>();
    return *damageResistance_;
}

void Character::Heal(std::shared_ptr<Damage> healAmount) {
    if (healAmount == nullptr) throw std::invalid_argument("Heal on " + gameObject().DebugName() + " needs an amount");
    if (IsDead()) return;
    // Capped at the maximum: 90 of 100 points healed by 30 gives 100. The event still carries the
    // full 30, not the 10 that took effect.
    hitPoints.SetCurrentValue(std::min(hitPoints.maxValue(), hitPoints.currentValue() + healAmount->Amount));
    Raise(EventManager::CharacterHealed, {}, healAmount);
}

// Bypasses invulnerability, shield and armour, and raises no damage events. Without a blow there
// is no killer, so CharacterIsKilled is not raised either.
void Character::Kill() {
    if (_processingDeath) return;
    hitPoints.SetCurrentValue(0.0f);
    StartDeath(nullptr);
}

void Character::StartDeath(std::shared_ptr<Damage> killingBlow) {
    // A listener of the lethal hit may already have killed the character (by Kill or a nested hit).
    if (_processingDeath) return;
    StartRoutine(DeathSequence(std::move(killingBlow)));
}

engine::Routine Character::DeathSequence(std::shared_ptr<Damage> killingBlow) {
    PlayRandom(onDeathSFX, 1.0f);
    // Set before the death events, so a listener that calls Kill or MakeObstacle finds the death
    // already begun.
    _processingDeath = true;
    Raise(EventManager::CharacterDeath);
    if (killingBlow != nullptr) {
        // Built by hand because the killer comes first here and the victim second, whereas Raise
        // puts this character first.
        EventManager::TriggerEvent(EventManager::CharacterIsKilled,
                                   EventParam(killingBlow->Owner, engine::Ref<engine::GameObject>(&gameObject()), killingBlow->AttackType));
    }
    if (engine::ParticleSystem* particles = movementParticles.Get(); particles != nullptr && particles->isPlaying()) {
        particles->Stop();
    }
    if (engine::Animator* controller = animator.Get()) {
        controller->SetTrigger(AnimatorHashCache::ANIMATOR_DEATH);
        // Clears a hit reaction still waiting in the animator, so that it cannot play after the
        // death.
        controller->ResetTrigger(AnimatorHashCache::ANIMATOR_TAKE_DAMAGE);
    }
    // Agent and obstacle both go off, and MakeObstacle refuses to turn either on again while
    // _processingDeath is set.
    if (engine::NavMeshAgent* navAgent = Agent()) navAgent->SetEnabled(false);
    if (engine::NavMeshObstacle* navObstacle = obstacle.Get()) navObstacle->SetEnabled(false);
    for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>()) collider->SetEnabled(false);
    if (DeathFadeMaterialsVFX* fade = _deathFadeMaterialsVFX.Get()) {
        co_await engine::WaitForSeconds{deathFadeDelay};
        // Fetched again because the component may have been destroyed during the wait, which would
        // leave the old pointer dangling.
        fade = _deathFadeMaterialsVFX.Get();
        if (fade != nullptr) {
            fade->FadeOut(nullptr);
            co_await engine::WaitForSeconds{fade->duration};
        }
    }
    if (DestroysObjectAfterDeath()) engine::Object::Destroy(gameObject(), kDestroyDelayAfterDeath);
}

void Character::MakeObstacle(bool isObstacle, bool force) {
    engine::NavMeshAgent* navAgent = Agent();
    engine::NavMeshObstacle* navObstacle = obstacle.Get();
    if (navAgent == nullptr || navObstacle == nullptr || _processingDeath) return;
    // Only the latest request is kept; ResolveObstacleState applies it when the knockback ends.
    if (PushbackActive && !force) {
        _pendingObstacleState = isObstacle;
        return;
    }
    if (isObstacle) {
        // The active one goes off before the other comes on, so the two are never enabled
        // together, not even between these lines.
        navAgent->SetEnabled(false);
        navObstacle->SetEnabled(true);
    } else {
        navObstacle->SetEnabled(false);
        navAgent->SetEnabled(true);
    }
}

// Begun in agent mode, a knockback records false; an unforced MakeObstacle(true) during it changes
// that to true, and the end then makes the character an obstacle. The end is forced, so it works
// even while PushbackActive is still set.
void Character::ResolveObstacleState(bool start) {
    if (!start) {
        MakeObstacle(_pendingObstacleState, true);
        return;
    }
    if (engine::NavMeshAgent* navAgent = Agent()) _pendingObstacleState = !navAgent->enabled();
}

float Character::GetRemainingPushbackDistance() const {
    Pushback* pushback = _pushback.Get();
    return PushbackActive && pushback != nullptr ? pushback->GetRemainingDistance() : 0.0f;
}

void Character::PlayMovementParticles(bool shouldPlay) {
    engine::ParticleSystem* particles = movementParticles.Get();
    // Comparing with the playing state keeps repeated calls from restarting the effect. The dead
    // are left out because DeathSequence stops the particles itself.
    if (particles == nullptr || IsDead() || particles->isPlaying() == shouldPlay) return;
    if (shouldPlay) {
        particles->Play();
    } else {
        particles->Stop();
    }
}

void Character::SlowAnimator(float speed, float duration) {
    // Checked first, so a refused call leaves a running slow untouched.
    if (!std::isfinite(speed)) throw std::invalid_argument("SlowAnimator on " + gameObject().DebugName() + " needs a finite speed");
    CoroutineRunner& host = *CoroutineRunner::Instance();
    // Without this the old routine would end the new slow early: with 2 s slows begun at 0 s and 1
    // s, speed would return at 2 s instead of 3 s.
    host.StopCoroutineHandle(slowRoutine_);
    slowRoutine_ = host.StartRoutine(SlowRoutine(engine::Ref<Character>(this), speed, duration));
}

// Runs on the shared host, so it outlives the character; it leaves a destroyed one alone.
engine::Routine Character::SlowRoutine(engine::Ref<Character> character, float speed, float duration) {
    if (Character* slowed = character.Get(); slowed != nullptr && slowed->animator) slowed->animator->SetSpeed(speed);
    co_await engine::WaitForSeconds{duration};
    // Looked up again, since the character or its animator may be gone after the wait.
    if (Character* slowed = character.Get(); slowed != nullptr && slowed->animator) {
        slowed->animator->SetSpeed(slowed->animatorDefaultSpeed);
    }
}

void Character::PlayRandom(const std::vector<AudioClipPlayer::Clip>& clips, float volume) {
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(clips, volume);
}

void Character::Raise(std::string_view eventName, engine::Ref<engine::GameObject> target, BoxedValue extra) {
    EventManager::TriggerEvent(eventName, EventParam(engine::Ref<engine::GameObject>(&gameObject()), target, std::move(extra)));
}

// Covers the authored values only. Combat state, locks, buff groups and animatorDefaultSpeed are
// left out, as they start from their defaults or are filled in at run time.
void Character::Reflect(engine::Fields<Character>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("animator", &Character::animator);
    fields.Field("animatorSpeed", &Character::animatorSpeed);
    fields.Field("agent", &Character::agent);
    fields.Field("obstacle", &Character::obstacle);
    fields.Field("firePosition", &Character::firePosition);
    fields.Field("alternateFirePosition", &Character::alternateFirePosition);
    fields.Field("rotationSpeed", &Character::rotationSpeed);
    fields.Field("movementParticles", &Character::movementParticles);
    fields.Field("movementSpeed", &Character::movementSpeed);
    fields.Field("hitPoints", &Character::hitPoints);
    fields.Field("evasionChance", &Character::evasionChance);
    fields.Field("evasionVFX", &Character::evasionVFX);
    fields.Field("armorPoints", &Character::armorPoints);
    fields.Field("damageResistanceTable", &Character::damageResistanceTable);
    fields.Field("inCombatDuration", &Character::inCombatDuration);
    fields.Field("deathFadeDelay", &Character::deathFadeDelay);
    fields.Field("onHitSFX", &Character::onHitSFX);
    fields.Field("onDeathSFX", &Character::onDeathSFX);
}

}  // namespace gloam
