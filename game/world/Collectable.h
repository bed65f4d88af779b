#pragma once

#include "engine/assets/EnumDescription.h"
#include "engine/core/Behaviour.h"

namespace gloam {

// A pickup's collecting part. So far only its kinds, by which the object pool keys the pickup templates.
class Collectable : public engine::Behaviour {
public:
    enum class CollectableType {
        None = 0,
        Hp = 1,
        Energy = 2,
        Coin = 3,
        HpDisappearing = 4,
        EnergyDisappearing = 5,
        CoinDisappearing = 6,
    };
};

inline engine::EnumDescription<Collectable::CollectableType> ReflectEnum(Collectable::CollectableType) {
    using Type = Collectable::CollectableType;
    return {"CollectableType",
            {{"None", Type::None},
             {"Hp", Type::Hp},
             {"Energy", Type::Energy},
             {"Coin", Type::Coin},
             {"HpDisappearing", Type::HpDisappearing},
             {"EnergyDisappearing", Type::EnergyDisappearing},
             {"CoinDisappearing", Type::CoinDisappearing}}};
}

}  // namespace gloam
