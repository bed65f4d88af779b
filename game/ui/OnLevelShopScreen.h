#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventHandler.h"
#include "game/foundation/SerializableInterface.h"
#include "game/progression/Shop.h"
#include "game/ui/BTNShopItem.h"
#include "game/ui/IShopScreen.h"
#include "game/ui/ITextBox.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIScreen.h"

namespace gloam {

// The in-level shop: a row of item buttons that work like a cart. Coins leave the wallet when an item goes
// into the cart and come back when it comes out; Buy delivers the cart, Leave closes the screen and refunds it.
class OnLevelShopScreen final : public UIScreen, public IShopScreen {
public:
    engine::Ref<UIButton> btnLeave;
    engine::Ref<UIButton> btnBuy;
    std::vector<engine::Ref<BTNShopItem>> btnShopItems;
    SerializableInterface<ITextBox> titleLocation;
    // In tap order.
    std::vector<engine::Ref<BTNShopItem>> wishlist;

    void InitializeStock(Shop& shop) override;
    void RefreshStock();
    void RefreshBuyButton();
    void AddToCart(BTNShopItem& item);
    void RemoveFromCart(BTNShopItem& item);
    void Buy();
    void Leave();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<OnLevelShopScreen>& fields);

private:
    void OnCoinsAdded(const EventParam&) { RefreshBuyButton(); }

    // The shop whose stock list the screen shows and marks.
    engine::Ref<Shop> cachedShop_;
};

}  // namespace gloam
