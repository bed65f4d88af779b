#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventParam.h"
#include "game/hero/IHeroDropRates.h"
#include "game/world/CollectablesDropTable.h"

namespace gloam {

// Rolls one pickup from its table and creates it 1 unit above its object, when its own character dies or
// when its breakable object breaks. The hero's drop-rate stats weight the hearts and the coins of every roll.
class DropCollectables : public engine::Behaviour {
public:
    std::shared_ptr<CollectablesDropTable> table;

    // One roll and at most one pickup; nothing without a table or with an empty one. The pickup's template
    // comes from the scene's object pool.
    void Drop();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::Fields<DropCollectables>& fields);

private:
    void OnCharacterDeath(const EventParam& param);
    // The hero, found on first use and again once it is gone; none when the scene has no hero.
    static IHeroDropRates* Hero();
    static WeightedCollection<Collectable::CollectableType> Weighted(const WeightedCollection<Collectable::CollectableType>& source,
                                                                     IHeroDropRates* hero);

    static inline engine::Ref<engine::Component> playerCharacter_;
};

}  // namespace gloam
