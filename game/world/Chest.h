#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/particles/MinMaxCurve.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "game/foundation/Handler.h"
#include "game/levels/IOrbDropTable.h"
#include "game/world/CollectablesDropTable.h"
#include "game/world/CurrencyLockableRegion.h"

namespace gloam {

// A treasure chest: opened by the hero (after paying its price, if it has one), it raises OnChestOpened and
// throws out a few pickups and possibly an orb along short arcs behind it. Its state travels in the scene
// save; an unopened chest draws its orb again at every first frame.
class Chest final : public CurrencyLockableRegion {
public:
    int repeatCollectableDropRolls = 3;
    std::shared_ptr<CollectablesDropTable> collectablesDropTable;
    std::shared_ptr<IOrbDropTable> orbDropTable;
    // The orb template drawn at the first frame; saved with the chest.
    engine::Ref<engine::GameObject> prerolledOrbDrop;
    // Half-width in degrees of the fan the drops fly in.
    float spreadAngle = 60.0f;
    engine::Vector2 randomRange{3.0f, 5.0f};
    engine::Vector2 randomHeight{1.0f, 2.5f};
    engine::Vector2 randomDuration{0.4f, 0.8f};
    // Height profile of a drop's arc over its normalised flight time.
    engine::MinMaxCurve dropHeightEase{0.0f, 1.0f};
    engine::Ref<engine::Animator> chestAnimator;
    bool collected = false;

    // A chest restored as opened: open, off, and nothing drops.
    void SetToAlreadyCollected();

    void Start() override;

    static void Reflect(engine::Fields<Chest>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    void OnUnlockedByCurrency(PlayerCharacter& hero) override;

private:
    void OnPlayerHasKeysToUnlock();
    void DropPickups();
    void StartDropFlight(engine::GameObject& drop, engine::Collider* collider);
    static engine::Routine DropFlight(engine::Ref<engine::GameObject> drop, engine::Ref<engine::Collider> collider,
                                      engine::Vector3 from, engine::Vector3 flight, float height, float duration,
                                      engine::MinMaxCurve heightEase);
    void Fire(const char* trigger);

    Handler<> rattle_;
};

}  // namespace gloam
