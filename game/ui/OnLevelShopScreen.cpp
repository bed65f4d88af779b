/*
 * Runs the shop's cart from stock to delivery. InitializeStock binds a shop and fills the buttons,
 * the buttons put themselves in and out of the wishlist, and Buy or Leave then empties it. Buy
 * takes no coins, since the cart is already paid for; Leave gives the prices back. The Buy
 * button's look is worked out again after a purchase, after an addition to the cart and whenever
 * coins are added.
 */
#include "game/ui/OnLevelShopScreen.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/progression/ActManager.h"
#include "game/progression/PlayerState.h"
#include "game/ui/GrayscaleGroup.h"
#include "game/ui/UIFlow.h"

namespace gloam {

void OnLevelShopScreen::InitializeStock(Shop& shop) {
    cachedShop_ = shop;
    RefreshStock();
}

void OnLevelShopScreen::Start() {
    // Each button gets a reference back to this screen, so that it can reach the cart.
    for (auto& item : btnShopItems) {
        if (item) item->shopScreen = *this;
    }
    // The click handlers hold a reference and look it up on each click, so a click does nothing
    // once the screen is gone.
    engine::Ref<OnLevelShopScreen> self(*this);
    if (btnLeave) btnLeave->onClick.Add([self]() {
        if (OnLevelShopScreen* live = self.Get()) live->Leave();
    });
    if (btnBuy) btnBuy->onClick.Add([self]() {
        if (OnLevelShopScreen* live = self.Get()) live->Buy();
    });
    EventManager::StartListening(EventManager::PlayerAddedCoins,
                                 EventHandler::Bind(*this, &OnLevelShopScreen::OnCoinsAdded));
    if (ITextBox* title = titleLocation.type()) {
        auto acts = ActManager::Instance();
        auto act = acts ? acts->currentAct() : nullptr;
        if (act != nullptr && act->config != nullptr) {
            title->SetText(act->config->shopTitle);
            title->SetColor(act->config->shopColor);
        }
    }
    RefreshBuyButton();
}

void OnLevelShopScreen::OnDestroy() {
    // Must name the same event, object and method as the registration in Start, or the handler
    // would stay registered.
    EventManager::StopListening(EventManager::PlayerAddedCoins,
                                EventHandler::Bind(*this, &OnLevelShopScreen::OnCoinsAdded));
}

// Pairs buttons with stock by index: with 3 stock items and 5 buttons, buttons 0 to 2 are filled
// and 3 and 4 are populated with no shop and index -1. It also empties the cart without a refund,
// so call it only for new stock or a delivered cart.
void OnLevelShopScreen::RefreshStock() {
    Shop* shop = cachedShop_.Get();
    int count = shop != nullptr ? static_cast<int>(shop->stockItems.size()) : 0;
    for (int i = 0; i < static_cast<int>(btnShopItems.size()); ++i) {
        BTNShopItem* item = btnShopItems[static_cast<std::size_t>(i)].Get();
        if (item == nullptr) continue;
        if (i < count) {
            item->Populate(shop, i);
        } else {
            item->Populate(nullptr, -1);
        }
    }
    wishlist.clear();
}

void OnLevelShopScreen::RefreshBuyButton() {
    UIButton* buy = btnBuy.Get();
    if (buy == nullptr) return;
    auto look = [buy](bool active) {
        buy->locked = !active;
        if (buy->grayscaleGroup) buy->grayscaleGroup->SetGrayscale(active ? 0.0f : 1.0f);
    };
    look(true);
    // A cart with something in it can always be bought, whatever coins are left, because its items
    // are already paid for.
    if (!wishlist.empty()) return;
    PlayerState* state = PlayerState::Instance().Get();
    int coins = state != nullptr ? state->Coins.amount : 0;
    bool anyAffordable = std::any_of(btnShopItems.begin(), btnShopItems.end(), [coins](const engine::Ref<BTNShopItem>& item) {
        ShopStockItem* entry = item ? item->stockItem() : nullptr;
        // Counts only items still open to purchase. With 50 coins a price of 50 is affordable and
        // 60 is not; if nothing qualifies, the button is locked and grey.
        return entry != nullptr && !entry->sold && !item->purchased.Value() && coins >= entry->price;
    });
    if (!anyAffordable) look(false);
}

void OnLevelShopScreen::AddToCart(BTNShopItem& item) {
    wishlist.emplace_back(item);
    RefreshBuyButton();
}

void OnLevelShopScreen::RemoveFromCart(BTNShopItem& item) {
    // Removes every entry for this button, so an item added twice leaves the cart completely.
    std::erase_if(wishlist, [&item](const engine::Ref<BTNShopItem>& entry) { return entry.Get() == &item; });
}

void OnLevelShopScreen::Buy() {
    PlayerCharacter* hero = engine::FindObjectOfType<PlayerCharacter>();
    for (auto& item : wishlist) {
        ShopStockItem* entry = item ? item->stockItem() : nullptr;
        if (entry == nullptr) continue;
        RewardOrb* onLevel = entry->onLevelItem.Get();
        // Upgrades are granted to the hero on the spot and their orb is destroyed; other goods
        // stay in the level, where the orb becomes interactable and waits for pickup.
        if (BTNShopItem::IsUpgradeReward(*entry)) {
            if (onLevel != nullptr && onLevel->data != nullptr) onLevel->data->GiveReward(hero);
            if (onLevel != nullptr) engine::Object::Destroy(onLevel->gameObject());
        } else {
            if (onLevel != nullptr) onLevel->SetIsInteractable(true);
            entry->awaitingPickup = true;
        }
        entry->sold = true;
    }
    // Comes before the button refresh because it empties the cart; with a full cart
    // RefreshBuyButton would return early and leave the button unlocked.
    RefreshStock();
    RefreshBuyButton();
}

void OnLevelShopScreen::Leave() {
    if (UIFlow* flow = UIFlow::Instance().Get()) flow->CloseActiveScreen(btnLeave ? &btnLeave->gameObject() : nullptr);
    PlayerState* state = PlayerState::Instance().Get();
    if (state == nullptr) return;
    for (auto& item : wishlist) {
        if (ShopStockItem* entry = item ? item->stockItem() : nullptr) state->Coins.Add(entry->price);
    }
    // Refunded once: a second close must not pay the cart out again.
    wishlist.clear();
}

void OnLevelShopScreen::Reflect(engine::Fields<OnLevelShopScreen>& fields) {
    fields.Base<UIScreen>();
    fields.Field("btnLeave", &OnLevelShopScreen::btnLeave);
    fields.Field("btnBuy", &OnLevelShopScreen::btnBuy);
    fields.Field("btnShopItems", &OnLevelShopScreen::btnShopItems);
    fields.Field("titleLocation", &OnLevelShopScreen::titleLocation);
}

}  // namespace gloam
