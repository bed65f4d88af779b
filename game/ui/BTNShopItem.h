#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/AssetPath.h"
#include "game/foundation/EventHandler.h"
#include "game/foundation/SerializableInterface.h"
#include "game/foundation/TriggerBool.h"
#include "game/progression/Shop.h"
#include "game/ui/ITextBox.h"
#include "game/ui/ShinyElement.h"
#include "game/ui/UIButton.h"

namespace gloam {

class OnLevelShopScreen;

// One stock entry on the shop screen: empty, affordable, too dear, in the cart, or sold. A tap puts an
// affordable entry in the cart (taking its price at once) and a second tap takes it out (giving it back).
class BTNShopItem final : public engine::Behaviour {
public:
    engine::Ref<UIButton> button;
    engine::Ref<engine::RectTransform> availableContainer;
    engine::Ref<engine::RectTransform> unavailableContainer;
    engine::Ref<engine::Image> woozyBackgroundImage;
    engine::Ref<engine::Image> iconImage;
    SerializableInterface<ITextBox> nameText;
    engine::Ref<engine::RectTransform> modifierBonusLabel;
    SerializableInterface<ITextBox> modifierBonusText;
    SerializableInterface<ITextBox> priceText;
    engine::Ref<engine::GameObject> priceFakeButton;
    engine::Ref<engine::GameObject> soldMarker;
    engine::Ref<engine::GameObject> cartMarker;
    engine::Ref<engine::CanvasGroup> flashCanvasGroup;
    engine::Ref<ShinyElement> shine;
    engine::Ref<OnLevelShopScreen> shopScreen;
    AssetPath<engine::Sprite> orbSprite;
    AssetPath<engine::Sprite> upgradeSprite;

    TriggerBool hasEnoughCurrency;
    TriggerBool purchased;

    // The entry shown; none when the button is empty.
    ShopStockItem* stockItem() const;
    // Entry `index` of the shop's stock; no shop leaves the button empty.
    void Populate(Shop* shop, int index);
    void CheckCurrency(const EventParam& param);
    void OnDestroy() override;

    // Whether a reward is an upgrade offer rather than a plain orb.
    static bool IsUpgradeReward(const ShopStockItem& entry);

    static void Reflect(engine::Fields<BTNShopItem>& fields);

private:
    void Tap();
    void Listen(bool listen);
    void WireSwitches();
    void SetTexts(const ShopStockItem& entry);

    // The shop's own list, so sold marks written here go into its scene save.
    engine::Ref<Shop> shop_;
    int index_ = -1;
    bool listening_ = false;
};

}  // namespace gloam
