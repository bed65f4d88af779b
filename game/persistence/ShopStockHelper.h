#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "game/persistence/StowRefObject.h"
#include "game/progression/Shop.h"

namespace gloam {

// One shop's stock inside the scene record; on restore only the sold marks are used, by position.
struct ShopStockHelper {
    StowRefObject<Shop> shop;
    std::vector<ShopStockItem> stockState;

    ShopStockHelper() = default;
    explicit ShopStockHelper(Shop& live) : shop(&live), stockState(live.stockItems) {}

    static void Reflect(engine::Fields<ShopStockHelper>& fields) {
        fields.Field("shop", &ShopStockHelper::shop);
        fields.Field("stockState", &ShopStockHelper::stockState);
    }
};

}  // namespace gloam
