/*
 * A chest rattles to draw attention, opens once when paid for, and throws out its contents. Start
 * draws the orb in advance and listens for the moment the hero can pay. OnUnlockedByCurrency
 * closes the region, rolls the collectables, adds the orb and gives each drop its own flight
 * routine. SetToAlreadyCollected reaches the same opened state without the event or any drops.
 */
#include "game/world/Chest.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/ObjectPooler.h"
#include "game/foundation/ShortTypeName.h"
#include "game/progression/PlayerState.h"

namespace gloam {
namespace {

using Type = Collectable::CollectableType;

bool OwnsHealthDropMultiplier() {
    PlayerState* state = PlayerState::Instance().Get();
    if (state == nullptr) return false;
    for (const auto& upgrade : state->activeUpgrades) {
        // The upgrade is recognised by its class name as text, so renaming that class would
        // silently end the match.
        if (upgrade != nullptr && ShortTypeName(typeid(*upgrade)) == "UpgradeStatsHealthDropMultiplier") return true;
    }
    return false;
}

// The coin drop rate is not applied to chests; hearts are, with the upgrade that asks for it.
WeightedCollection<Type> ChestWeights(const WeightedCollection<Type>& table, PlayerCharacter& hero) {
    // The weights are scaled on a copy, so the chest's own table is not multiplied.
    WeightedCollection<Type> weighted(table);
    if (!OwnsHealthDropMultiplier()) return weighted;
    const float hearts = hero.heartCollectableDropRate.currentValue();
    for (auto& item : weighted) {
        if (item.element == Type::Hp || item.element == Type::HpDisappearing) item.weight *= hearts;
    }
    // The sums must follow the changed weights before anything is drawn. With hearts at 10,
    // everything else at 30 and a rate of 2, the chance of a heart goes from 10 in 40 to 20 in 50.
    weighted.RecalculateWeights();
    return weighted;
}

}  // namespace

void Chest::Start() {
    CurrencyLockableRegion::Start();
    if (PurchaseRegion* price = constraint.Get()) {
        // Kept in a member because the same handler is needed again to unsubscribe it.
        rattle_ = Handler<>([self = engine::Ref<Chest>(*this)]() {
            if (Chest* live = self.Get()) live->OnPlayerHasKeysToUnlock();
        });
        price->hasEnoughCurrency.onTrue.Add(rattle_);
    }
    if (orbDropTable != nullptr) {
        engine::GameObject* drawn = orbDropTable->DrawOrb();
        // With a table, its draw replaces whatever prerolledOrbDrop held, even when the draw is
        // empty; without a table the field keeps its value.
        prerolledOrbDrop = drawn != nullptr ? engine::Ref<engine::GameObject>(*drawn) : engine::Ref<engine::GameObject>();
    }
}

void Chest::OnPlayerHasKeysToUnlock() {
    // Unsubscribing makes this rattle happen once, however often the hero's currency crosses the
    // price afterwards.
    if (PurchaseRegion* price = constraint.Get()) price->hasEnoughCurrency.onTrue.Remove(rattle_);
    Fire("Shake");
}

void Chest::Fire(const char* trigger) {
    if (engine::Animator* animator = chestAnimator.Get()) animator->SetTrigger(trigger);
}

void Chest::OnEnterRegion(PlayerCharacter& hero) {
    CurrencyLockableRegion::OnEnterRegion(hero);
    PurchaseRegion* price = constraint.Get();
    // This rattle is for a hero who cannot pay yet; one who can gets none on entry, and neither
    // does a chest without a price.
    if (collected || price == nullptr || price->hasEnoughCurrency.Value()) return;
    Fire("Shake");
}

void Chest::OnUnlockedByCurrency(PlayerCharacter& hero) {
    SetIsInteractable(false);
    // Set before the event goes out, so listeners already find the chest collected.
    collected = true;
    EventManager::TriggerEvent(EventManager::OnChestOpened, EventParam::Empty());
    Fire("Open");
    if (collectablesDropTable != nullptr && collectablesDropTable->collectables.Count() > 0) {
        WeightedCollection<Type> weights = ChestWeights(collectablesDropTable->collectables, hero);
        ObjectPooler* pool = ObjectPooler::SharedInstance().Get();
        // A missing pool skips the collectables only; the orb below does not need it.
        for (int roll = 0; roll < repeatCollectableDropRolls && pool != nullptr; ++roll) {
            Type kind = weights.GetWeightedItem();
            // None is a blank in the table: it uses up a roll and drops nothing.
            if (kind == Type::None) continue;
            engine::GameObject& drop = engine::Instantiate(pool->GetCollectablePrefab(kind),
                                                           transform().position() + engine::Vector3::up(),
                                                           engine::Quaternion::identity());
            engine::Collider* collider = drop.GetComponent<engine::Collider>();
            // Switched off for the flight, so that the drop cannot be touched in mid-air;
            // DropFlight turns it on at the end.
            if (collider != nullptr) collider->SetEnabled(false);
            StartDropFlight(drop, collider);
        }
    }
    if (engine::GameObject* orb = prerolledOrbDrop.Get()) {
        engine::GameObject& drop =
            engine::Instantiate(*orb, transform().position() + engine::Vector3::up(), engine::Quaternion::identity());
        drop.SetActive(true);
        // No collider is passed, so the flight leaves the orb's own collider as it is.
        StartDropFlight(drop, nullptr);
    }
}

void Chest::StartDropFlight(engine::GameObject& drop, engine::Collider* collider) {
    float angle = engine::Random::Range(-spreadAngle, spreadAngle);
    float distance = engine::Random::Range(randomRange.x, randomRange.y);
    // Drops leave along the chest's negative forward axis, turned about the vertical by up to
    // spreadAngle either way. An angle of 10 and a distance of 1.5 give a level flight of 1.5
    // units, 10 degrees off that axis.
    engine::Vector3 flight = engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) * -transform().forward() * distance;
    float height = engine::Random::Range(randomHeight.x, randomHeight.y);
    float duration = engine::Random::Range(randomDuration.x, randomDuration.y);
    engine::Ref<engine::Collider> colliderRef;
    if (collider != nullptr) colliderRef = *collider;
    // The flight gets copies of the position and the curve, so it goes on even if the chest is
    // destroyed.
    CoroutineRunner::Instance()->StartRoutine(DropFlight(engine::Ref<engine::GameObject>(drop), colliderRef,
                                                         transform().position(), flight, height, duration,
                                                         dropHeightEase));
}

engine::Routine Chest::DropFlight(engine::Ref<engine::GameObject> drop, engine::Ref<engine::Collider> collider,
                                  engine::Vector3 from, engine::Vector3 flight, float height, float duration,
                                  engine::MinMaxCurve heightEase) {
    float elapsed = 0.0f;
    while (elapsed <= duration) {
        engine::GameObject* live = drop.Get();
        if (live == nullptr) co_return;
        // A duration of 0 would divide by zero; t is then 1 and the drop goes straight to the end
        // of its flight.
        float t = duration > 0.0f ? elapsed / duration : 1.0f;
        // Sideways movement is linear and only the height follows the curve. The added 1 matches
        // the spawn point one unit up: from a y of 0, with height 2 and a curve value of 0.5, the
        // drop is at 2.
        live->transform().SetPosition(
            {from.x + t * flight.x, from.y + 1.0f + height * heightEase.Evaluate(t), from.z + t * flight.z});
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // Reached only when the flight has run its time; a drop destroyed on the way has left the
    // routine earlier.
    if (engine::Collider* live = collider.Get()) live->SetEnabled(true);
}

void Chest::SetToAlreadyCollected() {
    collected = true;
    // Closing the region here keeps an opened chest from being paid for again.
    SetIsInteractable(false);
    Fire("Open");
}

void Chest::Reflect(engine::Fields<Chest>& fields) {
    fields.Base<CurrencyLockableRegion>();
    fields.Field("repeatCollectableDropRolls", &Chest::repeatCollectableDropRolls);
    fields.Field("collectablesDropTable", &Chest::collectablesDropTable);
    fields.Field("orbDropTable", &Chest::orbDropTable);
    fields.Field("prerolledOrbDrop", &Chest::prerolledOrbDrop);
    fields.Field("spreadAngle", &Chest::spreadAngle);
    fields.Field("randomRange", &Chest::randomRange);
    fields.Field("randomHeight", &Chest::randomHeight);
    fields.Field("randomDuration", &Chest::randomDuration);
    fields.Field("dropHeightEase", &Chest::dropHeightEase);
    fields.Field("chestAnimator", &Chest::chestAnimator);
    fields.Field("collected", &Chest::collected);
}

}  // namespace gloam
