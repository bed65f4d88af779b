/*
 * Shows one entry of a shop's stock and lets taps move it in and out of the cart. Populate clears
 * what the last entry left behind, finds the new one and, unless it is sold, wires two switches:
 * hasEnoughCurrency compares the player's coins with the price, and purchased tells whether the
 * entry is in the cart. After that, coin events reach CheckCurrency and clicks reach Tap; both set
 * switches, whose callbacks redraw the button. The entry is kept as a shop and an index and looked
 * up afresh each time.
 */
#include "game/ui/BTNShopItem.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "engine/assets/Resources.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/progression/PlayerState.h"
#include "game/progression/SpecificPowerUpRewardData.h"
#include "game/progression/UpgradeOrbRewardData.h"
#include "game/ui/GrayscaleGroup.h"
#include "game/ui/OnLevelShopScreen.h"

namespace gloam {
namespace {

// Without a player state the count is 0, so anything with a price above 0 shows as too dear.
int Coins() {
    PlayerState* state = PlayerState::Instance().Get();
    return state != nullptr ? state->Coins.amount : 0;
}

void SetSprite(engine::Image* image, const AssetPath<engine::Sprite>& sprite) {
    if (image == nullptr) return;
    // An empty path clears the image instead of asking for a resource.
    image->SetSprite(sprite.path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(sprite.path));
}

void SetText(SerializableInterface<ITextBox>& box, const std::string& value) {
    if (ITextBox* text = box.type()) text->SetText(value);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) { UtilityFunctions::SetActive(object.Get(), shown); }

void Show(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->gameObject().SetActive(shown);
}

}  // namespace

// The result points into the shop's own list, so use it at once and do not store it: a change to
// the list can leave it dangling. The bounds are checked on each call because the list may have
// shrunk since Populate.
ShopStockItem* BTNShopItem::stockItem() const {
    Shop* shop = shop_.Get();
    if (shop == nullptr || index_ < 0 || index_ >= static_cast<int>(shop->stockItems.size())) return nullptr;
    return &shop->stockItems[static_cast<std::size_t>(index_)];
}

// The kind is read from the reward's runtime type; an entry without an item or data counts as a
// plain orb.
bool BTNShopItem::IsUpgradeReward(const ShopStockItem& entry) {
    if (!entry.item || entry.item->data == nullptr) return false;
    const RewardData* data = entry.item->data.get();
    return dynamic_cast<const UpgradeOrbRewardData*>(data) != nullptr ||
           dynamic_cast<const SpecificPowerUpRewardData*>(data) != nullptr;
}

void BTNShopItem::Listen(bool listen) {
    // Repeated calls change nothing, so the handler is registered at most once however often
    // Populate runs.
    if (listen == listening_) return;
    listening_ = listen;
    auto handler = EventHandler::Bind(*this, &BTNShopItem::CheckCurrency);
    if (listen) {
        EventManager::StartListening(EventManager::PlayerAddedCoins, handler);
    } else {
        // Removal passes a newly bound handler, so it relies on two binds of the same object and
        // method comparing equal.
        EventManager::StopListening(EventManager::PlayerAddedCoins, handler);
    }
}

// The event manager would otherwise keep a handler bound to a destroyed item.
void BTNShopItem::OnDestroy() { Listen(false); }

// May be called again on the same button. Callbacks, coin listener and click listener are dropped
// first, or those of the earlier entry would pile up and one tap would act several times.
void BTNShopItem::Populate(Shop* shop, int index) {
    hasEnoughCurrency.onTrue.Clear();
    hasEnoughCurrency.onFalse.Clear();
    purchased.onTrue.Clear();
    purchased.onFalse.Clear();
    Listen(false);
    if (UIButton* live = button.Get()) live->onClick.Clear();

    shop_ = shop != nullptr ? engine::Ref<Shop>(*shop) : engine::Ref<Shop>();
    index_ = index;
    ShopStockItem* entry = stockItem();
    Show(availableContainer, entry != nullptr);
    Show(unavailableContainer, entry == nullptr);
    if (UIButton* live = button.Get()) live->SetInteractable(entry != nullptr);
    // An empty button stops here with its listeners already gone; only the unavailable container
    // is left showing.
    if (entry == nullptr) return;

    SetSprite(woozyBackgroundImage.Get(), IsUpgradeReward(*entry) ? upgradeSprite : orbSprite);
    Show(priceFakeButton, !entry->sold);
    Show(cartMarker, !entry->sold);
    Show(soldMarker, entry->sold);
    SetTexts(*entry);
    // A sold entry gets its picture and texts but no click or coin listener, so tapping it does
    // nothing.
    if (entry->sold) return;

    // The callbacks go in before the values are set, so that whatever SetValue and Init fire
    // reaches this entry's visuals.
    WireSwitches();
    purchased.SetValue(false);
    purchased.Init();
    // Exact money is enough: 30 coins buy an entry priced at 30, 29 do not.
    hasEnoughCurrency.SetValue(Coins() >= entry->price);
    hasEnoughCurrency.Init();
    Listen(true);
    if (engine::CanvasGroup* flash = flashCanvasGroup.Get()) flash->SetAlpha(0.0f);
    if (UIButton* live = button.Get()) {
        live->onClick.Add([self = engine::Ref<BTNShopItem>(*this)]() {
            if (BTNShopItem* item = self.Get()) item->Tap();
        });
    }
}

void BTNShopItem::SetTexts(const ShopStockItem& entry) {
    SetText(priceText, "<sprite=5>" + std::to_string(entry.price));
    const RewardData* data = entry.item && entry.item->data != nullptr ? entry.item->data.get() : nullptr;
    SetText(nameText, data != nullptr ? data->Name : std::string());
    if (data != nullptr) SetSprite(iconImage.Get(), data->icon);
    std::string description = data != nullptr ? data->GetFormattedDescription() : std::string();
    SetText(modifierBonusText, description);
    // The label is hidden along with an empty text, so no heading stands over a blank line.
    Show(modifierBonusLabel, !description.empty());
}

// Ties the look to the two switches: money drives the grey tint and the lock, the cart drives the
// price and cart markers. The callbacks hold a Ref and do nothing once the item is gone.
void BTNShopItem::WireSwitches() {
    engine::Ref<BTNShopItem> self(*this);
    hasEnoughCurrency.onTrue.Add([self]() {
        BTNShopItem* item = self.Get();
        if (item == nullptr) return;
        if (UIButton* live = item->button.Get()) {
            if (live->grayscaleGroup) live->grayscaleGroup->SetGrayscale(0.0f);
            live->locked = false;
        }
        if (item->shine) item->shine->Shine();
    });
    hasEnoughCurrency.onFalse.Add([self]() {
        BTNShopItem* item = self.Get();
        if (item == nullptr) return;
        if (UIButton* live = item->button.Get()) {
            if (live->grayscaleGroup) live->grayscaleGroup->SetGrayscale(1.0f);
            live->locked = true;
        }
    });
    purchased.onTrue.Add([self]() {
        BTNShopItem* item = self.Get();
        if (item == nullptr) return;
        Show(item->priceFakeButton, false);
        Show(item->soldMarker, false);
        Show(item->cartMarker, true);
    });
    purchased.onFalse.Add([self]() {
        BTNShopItem* item = self.Get();
        if (item == nullptr) return;
        Show(item->priceFakeButton, true);
        Show(item->soldMarker, false);
        Show(item->cartMarker, false);
    });
}

// The event's parameter is not read; the total comes from the player state, so several additions
// in a row still end with the right answer.
void BTNShopItem::CheckCurrency(const EventParam&) {
    if (ShopStockItem* entry = stockItem()) hasEnoughCurrency.SetValue(Coins() >= entry->price);
}

void BTNShopItem::Tap() {
    ShopStockItem* entry = stockItem();
    PlayerState* state = PlayerState::Instance().Get();
    OnLevelShopScreen* screen = shopScreen.Get();
    // A sold entry is refused here as well, since it may have been sold after Populate wired the
    // click.
    if (entry == nullptr || state == nullptr || screen == nullptr || entry->sold) return;
    // Already in the cart, so this tap takes it out. With 50 coins and a price of 30, the first
    // tap leaves 20 and the second brings back 50.
    if (purchased.Value()) {
        // The switch flips before the coins move, so anything that reacts to the coin change sees
        // the new cart state. The screen is told last, when both are settled.
        purchased.SetValue(false);
        state->Coins.Add(entry->price);
        screen->RemoveFromCart(*this);
        return;
    }
    // The coins are compared directly, because hasEnoughCurrency is only as fresh as the last
    // event that updated it.
    if (state->Coins.amount < entry->price) return;
    purchased.SetValue(true);
    state->Coins.Remove(entry->price);
    // Being in the cart is not yet a sale: the coins are gone, but the entry's sold mark is left
    // unchanged here.
    screen->AddToCart(*this);
}

void BTNShopItem::Reflect(engine::Fields<BTNShopItem>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("button", &BTNShopItem::button);
    fields.Field("availableContainer", &BTNShopItem::availableContainer);
    fields.Field("unavailableContainer", &BTNShopItem::unavailableContainer);
    fields.Field("woozyBackgroundImage", &BTNShopItem::woozyBackgroundImage);
    fields.Field("iconImage", &BTNShopItem::iconImage);
    fields.Field("nameText", &BTNShopItem::nameText);
    fields.Field("modifierBonusLabel", &BTNShopItem::modifierBonusLabel);
    fields.Field("modifierBonusText", &BTNShopItem::modifierBonusText);
    fields.Field("priceText", &BTNShopItem::priceText);
    fields.Field("priceFakeButton", &BTNShopItem::priceFakeButton);
    fields.Field("soldMarker", &BTNShopItem::soldMarker);
    fields.Field("cartMarker", &BTNShopItem::cartMarker);
    fields.Field("flashCanvasGroup", &BTNShopItem::flashCanvasGroup);
    fields.Field("shine", &BTNShopItem::shine);
    fields.Field("shopScreen", &BTNShopItem::shopScreen);
    fields.Field("orbSprite", &BTNShopItem::orbSprite);
    fields.Field("upgradeSprite", &BTNShopItem::upgradeSprite);
}

}  // namespace gloam
