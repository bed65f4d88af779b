#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "game/foundation/WeightedItem.h"

namespace gloam {

// Elements drawn at random in proportion to their weights. With a minimum total weight, weights that sum
// to less leave the rest of the range to "nothing": a draw there gives the default element.
template <class T>
class WeightedCollection {
public:
    std::vector<WeightedItem<T>> items;
    bool hasMinimumTotalWeight = false;
    float minimumTotalWeight = 100.0f;

    WeightedCollection() = default;
    WeightedCollection(const WeightedCollection& source)
        : hasMinimumTotalWeight(source.hasMinimumTotalWeight), minimumTotalWeight(source.minimumTotalWeight) {
        for (const auto& item : source.items) items.emplace_back(item.element, item.weight);
        RecalculateWeights();
    }
    WeightedCollection& operator=(const WeightedCollection&) = default;
    virtual ~WeightedCollection() = default;

    int Count() const { return static_cast<int>(items.size()); }
    WeightedItem<T>& operator[](int index) { return items.at(static_cast<std::size_t>(index)); }
    const WeightedItem<T>& operator[](int index) const { return items.at(static_cast<std::size_t>(index)); }
    // The first item holding the element, or none.
    WeightedItem<T>* ItemOf(const T& element) {
        auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.element == element; });
        return it == items.end() ? nullptr : &*it;
    }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    float totalWeight() const { return totalWeight_; }

    void Add(T element, float weight) {
        items.emplace_back(std::move(element), weight);
        RecalculateWeights();
    }

    bool Remove(const T& element) {
        auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.element == element; });
        if (it == items.end()) return false;
        items.erase(it);
        RecalculateWeights();
        return true;
    }

    virtual void RecalculateWeights() {
        totalWeight_ = 0.0f;
        for (auto& item : items) {
            totalWeight_ += item.weight;
            item.cummulativeWeight = totalWeight_;
        }
        if (hasMinimumTotalWeight && totalWeight_ < minimumTotalWeight) totalWeight_ = minimumTotalWeight;
        // An empty or all-zero collection has no chances to share out.
        for (auto& item : items) item.percentChance = totalWeight_ != 0.0f ? item.weight / totalWeight_ : 0.0f;
    }

    // One draw over the stored total (nothing is recalculated here).
    T GetWeightedItem() const {
        float threshold = engine::Random::value() * totalWeight_;
        for (const auto& item : items) {
            if (item.cummulativeWeight >= threshold) return item.element;
        }
        return T{};
    }

    // The stored derived weights are recomputed from the weights after a load.
    void OnAfterLoad() { RecalculateWeights(); }

    static void Reflect(engine::Fields<WeightedCollection>& fields) {
        fields.Field("items", &WeightedCollection::items);
        fields.Field("hasMinimumTotalWeight", &WeightedCollection::hasMinimumTotalWeight);
        fields.Field("minimumTotalWeight", &WeightedCollection::minimumTotalWeight);
        fields.Property("totalWeight", &WeightedCollection::totalWeight, &WeightedCollection::SetTotalWeight).Derived();
    }

    // Up to `amount` draws, never more than there are items; without duplicates each drawn element leaves
    // a working copy. The collection itself is not changed.
    std::vector<T> GetWeightedItems(int amount, bool canHaveDuplicates) const {
        WeightedCollection copy(*this);
        std::vector<T> result;
        int draws = std::min(amount, Count());
        for (int i = 0; i < draws; ++i) {
            T element = copy.GetWeightedItem();
            if (!canHaveDuplicates) copy.Remove(element);
            result.push_back(std::move(element));
        }
        return result;
    }

private:
    void SetTotalWeight(float total) { totalWeight_ = total; }

    float totalWeight_ = 0.0f;
};

}  // namespace gloam
