/*
 * Keeps the display in step with the stock entries and turns a hero's stay in the region into an
 * opened screen. Entering starts a countdown on the shared CoroutineRunner, leaving cancels it,
 * and its end opens the screen and hands it this shop. Orb events feed back into the stock, so a
 * rebuilt display leaves a collected orb out.
 */
#include "game/progression/Shop.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/routines/Waits.h"
#include "game/combat/CombatUtility.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/ui/IShopScreen.h"
#include "game/ui/LevelHUDController.h"
#include "game/ui/UIFlow.h"

namespace gloam {

void Shop::Start() {
    PlayerCharacterInteractableRegion::Start();
    SetFill(0.0f);
    EventManager::StartListening(EventManager::CharacterCollectedOrb, EventHandler::Bind(*this, &Shop::OnOrbCollected));
    // The call fires half a second later, when the shop may be destroyed, hence the Ref.
    UtilityFunctions::DelayedCall(
        [self = engine::Ref<Shop>(*this)]() {
            if (Shop* live = self.Get()) live->CreateStockItems();
        },
        0.5f);
}

void Shop::OnDestroy() {
    // Names the same object and method as in Start, so that no event reaches a destroyed shop.
    EventManager::StopListening(EventManager::CharacterCollectedOrb, EventHandler::Bind(*this, &Shop::OnOrbCollected));
}

void Shop::SetFill(float amount) {
    if (engine::Image* ring = loadingImage.Get()) ring->SetFillAmount(amount);
}

void Shop::CreateStockItems() {
    for (std::size_t i = 0; i < stockItems.size() && i < stockItemLocators.size(); ++i) {
        ShopStockItem& entry = stockItems[i];
        // The old copy goes before the sold check, so a rebuild also clears the stand of an entry
        // sold since.
        if (RewardOrb* shown = entry.onLevelItem.Get()) engine::Object::Destroy(shown->gameObject());
        entry.onLevelItem.Reset();
        // Unsold gives a display copy, sold and awaiting gives one that can be taken, sold and
        // collected leaves the stand empty.
        bool onStand = !entry.sold || entry.awaitingPickup;
        engine::Transform* stand = stockItemLocators[i].Get();
        if (!onStand || !entry.item || stand == nullptr) continue;
        RewardOrb& copy = engine::Instantiate(*entry.item, stand->position(), stand->rotation());
        copy.gameObject().SetActive(true);
        // A bought plain orb waits on its stand to be collected; the rest only show.
        copy.SetIsInteractable(entry.awaitingPickup);
        if (auto* sphere = copy.GetComponent<engine::SphereCollider>()) sphere->SetRadius(sphere->radius() * 5.0f);
        entry.onLevelItem = copy;
    }
}

void Shop::OnOrbCollected(const EventParam& param) {
    engine::GameObject* orb = param.EventOrigin().Get();
    if (orb == nullptr) return;
    for (ShopStockItem& entry : stockItems) {
        // Matched by object identity, so an orb from elsewhere changes no entry.
        if (entry.onLevelItem && &entry.onLevelItem->gameObject() == orb) entry.awaitingPickup = false;
    }
}

bool Shop::EnemyNearby() const {
    engine::Collider* collider = regionCollider.Get();
    // The search reaches past the region: half-sizes of 2, 1 and 2 have a length of 3, giving a
    // radius of 4.5. Without a collider it is 0.
    float radius = collider != nullptr ? collider->bounds().extents.magnitude() * 1.5f : 0.0f;
    for (Character* unit : CombatUtility::GetAllUnitsInRadius<Character>(transform().position(), radius,
                                                                         kCharacterLayerMask)) {
        if (dynamic_cast<IEnemy*>(unit) != nullptr && !unit->IsDead()) return true;
    }
    return false;
}

void Shop::OnEnterRegion(PlayerCharacter& hero) {
    if (hero.InCombat() || EnemyNearby()) return;
    // Stops an earlier countdown first, so that one handle covers the only one running.
    CoroutineRunner::Instance()->StopCoroutineHandle(loading_);
    loading_ = CoroutineRunner::Instance()->StartRoutine(LoadingRoutine(engine::Ref<Shop>(*this)));
}

void Shop::OnExitRegion(PlayerCharacter&) {
    // Leaving discards the progress; the next entry counts from zero.
    CoroutineRunner::Instance()->StopCoroutineHandle(loading_);
    loading_ = {};
    SetFill(0.0f);
}

// Static and given a Ref because it runs on the CoroutineRunner and can outlive the shop; the Ref
// is resolved again after each wait.
engine::Routine Shop::LoadingRoutine(engine::Ref<Shop> self) {
    float counter = 0.0f;
    while (true) {
        Shop* live = self.Get();
        if (live == nullptr) co_return;
        // The test is strict: with a delay of 1 and frames of 0.25, the counter stands at 1 after
        // four frames and passes on the fifth. A delay of 0 still waits one frame.
        if (counter > live->delayeBeforeOpeningShopMenu) break;
        counter += engine::Time::deltaTime();
        live->SetFill(live->delayeBeforeOpeningShopMenu > 0.0f ? counter / live->delayeBeforeOpeningShopMenu : 1.0f);
        co_await engine::NextFrame{};
    }
    if (Shop* live = self.Get()) live->OpenScreen();
}

void Shop::OpenScreen() {
    LevelHUDController* hud = LevelHUDController::Instance().Get();
    UIFlow* flow = UIFlow::Instance().Get();
    // Thrown before any screen change, so a level set up without these parts stays on its current
    // screen.
    if (hud == nullptr || flow == nullptr) throw std::invalid_argument(name() + ": a shop needs the level HUD");
    IScreen* screen = hud->shopScreen.type();
    auto* shopScreen = dynamic_cast<IShopScreen*>(screen);
    if (shopScreen == nullptr) throw std::invalid_argument(name() + ": the level HUD has no shop screen");
    flow->GoToScreen(nullptr, screen, false);
    // The stock is filled in after the switch to the screen.
    shopScreen->InitializeStock(*this);
}

void Shop::Reflect(engine::Fields<Shop>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("stockItems", &Shop::stockItems);
    fields.Field("stockItemLocators", &Shop::stockItemLocators);
    fields.Field("loadingImage", &Shop::loadingImage);
    fields.Field("delayeBeforeOpeningShopMenu", &Shop::delayeBeforeOpeningShopMenu);
}

}  // namespace gloam
