#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "game/foundation/EventParam.h"
#include "game/progression/ShopStockItem.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// The level shop: its stock stands on display as reward orbs that cannot be taken, and a hero who lingers in
// it out of combat, with no enemy close, opens the shop screen once the loading ring has filled.
class Shop final : public PlayerCharacterInteractableRegion {
public:
    static constexpr int kCharacterLayerMask = 256;

    std::vector<ShopStockItem> stockItems;
    // One stand per stock entry, in the same order.
    std::vector<engine::Ref<engine::Transform>> stockItemLocators;
    engine::Ref<engine::Image> loadingImage;
    float delayeBeforeOpeningShopMenu = 1.0f;

    // (Re)builds the displayed orbs.
    void CreateStockItems();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<Shop>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    void OnExitRegion(PlayerCharacter& hero) override;

private:
    static engine::Routine LoadingRoutine(engine::Ref<Shop> self);
    void OpenScreen();
    bool EnemyNearby() const;
    void SetFill(float amount);
    void OnOrbCollected(const EventParam& param);

    engine::RoutineHandle loading_;
};

}  // namespace gloam
