#pragma once

#include "engine/assets/EnumDescription.h"

namespace gloam {

// The kinds of pickup. The object pool keys the pickup templates by them, so they sit below the world's
// pickups; `Collectable::CollectableType` names the same type.
enum class CollectableType {
    None = 0,
    Hp = 1,
    Energy = 2,
    Coin = 3,
    HpDisappearing = 4,
    EnergyDisappearing = 5,
    CoinDisappearing = 6,
};

inline engine::EnumDescription<CollectableType> ReflectEnum(CollectableType) {
    using enum CollectableType;
    return {"CollectableType",
            {{"None", None},
             {"Hp", Hp},
             {"Energy", Energy},
             {"Coin", Coin},
             {"HpDisappearing", HpDisappearing},
             {"EnergyDisappearing", EnergyDisappearing},
             {"CoinDisappearing", CoinDisappearing}}};
}

}  // namespace gloam
