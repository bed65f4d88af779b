/*
 * Chooses a pickup by weighted chance and places it in the scene. A death event whose origin is
 * this object leads to Drop, which can also be called directly. Drop scales a copy of the table's
 * weights by the hero's stats, draws from that copy and instantiates the matching template from
 * the pool.
 */
#include "game/world/DropCollectables.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/MissingReferenceError.h"
#include "engine/core/ObjectQueries.h"
#include "engine/math/Quaternion.h"
#include "game/combat/CharacterStat.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/ObjectPooler.h"

namespace gloam {

using Type = Collectable::CollectableType;

void DropCollectables::Drop() {
    if (table == nullptr || table->collectables.Count() == 0) return;
    Type drawn = Weighted(table->collectables, Hero()).GetWeightedItem();
    // None is a possible result of the roll and means no pickup, so this roll ends before a pool
    // is needed.
    if (drawn == Type::None) return;
    ObjectPooler* pooler = ObjectPooler::SharedInstance().Get();
    if (pooler == nullptr) throw engine::MissingReferenceError(DebugName() + ": no ObjectPooler holds the pickup templates");
    engine::Instantiate(pooler->GetCollectablePrefab(drawn), transform().position() + engine::Vector3::up(),
                        engine::Quaternion::identity());
}

void DropCollectables::OnEnable() {
    EventManager::StartListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &DropCollectables::OnCharacterDeath));
}

void DropCollectables::OnDisable() {
    EventManager::StopListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &DropCollectables::OnCharacterDeath));
}

void DropCollectables::OnCharacterDeath(const EventParam& param) {
    // The event covers any character's death, so the origin is compared by identity.
    if (param.EventOrigin().Get() == &gameObject()) Drop();
}

IHeroDropRates* DropCollectables::Hero() {
    // The reference is static, so one search serves all droppers. A failed search leaves it empty,
    // and the next roll searches again.
    if (!playerCharacter_) playerCharacter_ = dynamic_cast<engine::Component*>(engine::FindObjectOfType<IHeroDropRates>());
    return dynamic_cast<IHeroDropRates*>(playerCharacter_.Get());
}

// A copy, so the shared table never changes. Without a hero the table's own weights hold.
WeightedCollection<Type> DropCollectables::Weighted(const WeightedCollection<Type>& source, IHeroDropRates* hero) {
    WeightedCollection<Type> weighted(source);
    if (hero == nullptr) return weighted;
    const float hearts = hero->HeartCollectableDropRate().currentValue();
    const float coins = hero->CoinsColletableDropRate().currentValue();
    for (auto& item : weighted) {
        // With a heart rate of 1.5, an Hp weight of 10 becomes 15 while the kinds not named here
        // keep theirs.
        if (item.element == Type::Hp || item.element == Type::HpDisappearing) item.weight *= hearts;
        if (item.element == Type::Coin || item.element == Type::CoinDisappearing) item.weight *= coins;
    }
    weighted.RecalculateWeights();
    return weighted;
}

void DropCollectables::Reflect(engine::Fields<DropCollectables>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("table", &DropCollectables::table);
}

}  // namespace gloam
