#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/progression/RewardOrb.h"

namespace gloam {

// One entry of a shop's stock: the reward orb sold, its price in coins and its copy on the stand.
struct ShopStockItem {
    int price = 0;
    bool sold = false;
    // Sold as a plain orb that waits in the level to be collected; it is put back on its stand after a reload
    // so that a checkpoint saved before the pickup loses nothing.
    bool awaitingPickup = false;
    engine::Ref<RewardOrb> item;
    engine::Ref<RewardOrb> onLevelItem;

    static void Reflect(engine::Fields<ShopStockItem>& fields) {
        fields.Field("price", &ShopStockItem::price);
        fields.Field("sold", &ShopStockItem::sold);
        fields.Field("awaitingPickup", &ShopStockItem::awaitingPickup);
        fields.Field("item", &ShopStockItem::item);
        fields.Field("onLevelItem", &ShopStockItem::onLevelItem);
    }
};

}  // namespace gloam
