#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// Lookups over lists of owned upgrades. Upgrades are told apart by their exact class: a subclass is a
// different upgrade.
struct UpgradeExtensions {
    template <class T>
    static std::shared_ptr<T> GetUpgrade(const std::vector<std::shared_ptr<UpgradeData>>& list) {
        for (const auto& upgrade : list) {
            if (upgrade && typeid(*upgrade) == typeid(T)) return std::static_pointer_cast<T>(upgrade);
        }
        return nullptr;
    }
};

}  // namespace gloam
