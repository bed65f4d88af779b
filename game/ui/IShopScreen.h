#pragma once

namespace gloam {

class Shop;

// What a shop region hands the level's shop screen when it opens it.
class IShopScreen {
public:
    virtual void InitializeStock(Shop& shop) = 0;

protected:
    virtual ~IShopScreen() = default;
};

}  // namespace gloam
