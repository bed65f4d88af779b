#pragma once

#include "engine/assets/Fields.h"

namespace gloam {

// One entry of a weighted collection. `cummulativeWeight` (the running sum up to this entry) and
// `percentChance` (a fraction of the total) are derived by the collection.
template <class T>
struct WeightedItem {
    T element{};
    float weight = 1.0f;
    float cummulativeWeight = 1.0f;
    float percentChance = 0.0f;

    WeightedItem() = default;
    WeightedItem(T element, float weight) : element(std::move(element)), weight(weight) {}

    static void Reflect(engine::Fields<WeightedItem>& fields) {
        fields.Field("element", &WeightedItem::element);
        fields.Field("weight", &WeightedItem::weight);
        fields.Field("cummulativeWeight", &WeightedItem::cummulativeWeight).Derived();
        fields.Field("percentChance", &WeightedItem::percentChance).Derived();
    }
};

}  // namespace gloam
