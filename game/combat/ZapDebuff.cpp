/*
 * Puts a timed orb on an enemy and, on each tick, starts a separate routine that damages a chain
 * of enemies. Apply builds the effect and hands it to the enemy's debuffs. OnTick passes
 * ChainLightning all it needs as arguments, so a chain can finish after the orb has ended. The
 * chain stops at the first failed roll or empty search.
 */
#include "game/combat/ZapDebuff.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"
#include "game/combat/Character.h"
#include "game/combat/CombatUtility.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {
namespace {

// Seconds waited before each extra hop; a chain's first zap does not wait.
constexpr float kHopDelay = 0.1f;

// Needs a non-empty list, which both calls check first, and relies on Range leaving out its upper
// bound.
Character* RandomOf(const std::vector<Character*>& candidates) {
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

void ZapDebuff::Apply(std::string name, Character* hero, Character& enemy, std::shared_ptr<ZapDebuffData> data,
                      engine::Ref<engine::GameObject> orb) {
    auto zap = std::make_shared<ZapDebuff>();
    zap->name = std::move(name);
    zap->playerCharacterOwner = hero;
    zap->owner = hero;
    zap->target = &enemy;
    zap->stackingType = StackingType::UNIQUE;
    // Duration and interval are copied, so later changes to the shared data leave a running orb's
    // timing alone, while damage, radius and chances are read afresh by each chain.
    zap->duration = data->orbDuration;
    zap->interval = data->orbZapInterval;
    // Moved only after the lines above have read through it.
    zap->data = std::move(data);
    zap->vfxTemplate = orb;
    zap->attachmentPoint = engine::Vector3(0.0f, enemy.AgentHeight() + 0.5f, 0.0f);
    enemy.debuffs->Add(zap);
}

void ZapDebuff::OnTick() {
    if (data == nullptr) return;
    Character* carrier = target.Get();
    Character* attacker = owner.Get();
    engine::Ref<engine::GameObject> attackerObject = attacker != nullptr ? &attacker->gameObject() : nullptr;
    // Runs on the shared host because its hops wait: the last tick's chain outlasts the effect,
    // which is destroyed right after that tick.
    CoroutineRunner::Instance()->StartRoutine(
        ChainLightning(engine::Ref<Character>(carrier), data, attackerObject, HeroXpMultiplier(), vfx));
}

engine::Routine ZapDebuff::ChainLightning(engine::Ref<Character> origin, std::shared_ptr<ZapDebuffData> data,
                                          engine::Ref<engine::GameObject> attacker, float xpGainMultiplier,
                                          engine::Ref<engine::GameObject> orb) {
    Character* carrier = origin.Get();
    if (carrier == nullptr) co_return;
    std::vector<Character*> candidates = EnemiesNear(*carrier, data->orbZapRadius);
    if (candidates.empty()) co_return;
    Character* zapped = RandomOf(candidates);
    auto dmg = std::make_shared<Damage>(data->chainLightningDamage, false, AttackType::Ability, attacker,
                                        data->orbZapArmorPiercing, nullptr, false);
    // Kept as a Ref, not a raw pointer, because the enemy may be gone after the wait.
    engine::Ref<Character> last(zapped);
    zapped->TakeDamage(dmg, std::nullopt, xpGainMultiplier);
    ShowZap(*data, orb, engine::Ref<engine::GameObject>(&zapped->gameObject()));
    // A copy: an upgrade may change the shared data while the chain waits.
    const std::vector<float> chances = data->chainLightningAdditionalTargetsChance;
    for (float chance : chances) {
        // Chances of 0.5 and 0.25 allow at most two extra hops, and both happen in about one chain
        // of eight if enemies stay in reach.
        co_await engine::WaitForSeconds{kHopDelay};
        float roll = engine::Random::value();
        Character* previous = last.Get();
        if (previous == nullptr) co_return;
        // Leaves out only the enemy zapped last, so a chain may go from A to B and back to A, or
        // hit the orb's carrier.
        candidates = EnemiesNear(*previous, data->chainLightningRadius);
        if (roll > chance || candidates.empty()) co_return;
        Character* next = RandomOf(candidates);
        next->TakeDamage(dmg, std::nullopt, xpGainMultiplier);
        ShowZap(*data, engine::Ref<engine::GameObject>(&previous->gameObject()), engine::Ref<engine::GameObject>(&next->gameObject()));
        last = next;
    }
}

// The search goes by IEnemy, and the cast drops enemies that are not a Character, as the chain
// needs TakeDamage from that type.
std::vector<Character*> ZapDebuff::EnemiesNear(Character& around, float radius) {
    std::vector<Character*> enemies;
    for (IEnemy* enemy :
         CombatUtility::GetAllUnitsInRadius<IEnemy>(around.transform().position(), radius, CombatUtility::CharacterLayer)) {
        auto* character = dynamic_cast<Character*>(enemy);
        if (character != nullptr && character != &around) enemies.push_back(character);
    }
    return enemies;
}

void ZapDebuff::ShowZap(const ZapDebuffData& data, engine::Ref<engine::GameObject> from, engine::Ref<engine::GameObject> to) {
    engine::GameObject* visual = data._chainLightningVisual.Get();
    // Without a template the zap is merely unseen; its damage has already been dealt.
    if (visual == nullptr) return;
    engine::GameObject& copy = engine::Instantiate(*visual);
    if (auto* bolt = copy.GetComponent<IChainLightningVisual>()) bolt->Show(from, to);
}

void ZapDebuff::Reflect(engine::Fields<ZapDebuff>& fields) {
    fields.Base<TickBuff>();
    fields.Field("data", &ZapDebuff::data);
}

}  // namespace gloam
