#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/IdRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"

namespace gloam {

struct StowExtensions {
    // Removes, from the last entry to the first, every destroyed entry and every one the condition holds for.
    template <class T>
    static std::vector<engine::Ref<T>>& Prune(std::vector<engine::Ref<T>>& list,
                                              const std::function<bool(T&)>& condition = nullptr) {
        for (auto entry = list.size(); entry-- > 0;) {
            T* live = list[entry].Get();
            if (live == nullptr || (condition && condition(*live))) list.erase(list.begin() + static_cast<long>(entry));
        }
        return list;
    }

    // The registry ids of the entries in order, leaving out the unregistered ones.
    template <class T>
    static std::vector<std::int64_t> ToStowRefIds(const std::vector<engine::Ref<T>>& list) {
        std::vector<std::int64_t> ids;
        auto& registry = engine::Application::Current().GetService<engine::IdRegistry>();
        for (const auto& entry : list) {
            T* live = entry.Get();
            if (live == nullptr) continue;
            std::int64_t id = registry.IdOf(*live);
            if (id != engine::IdRegistry::kNone) ids.push_back(id);
        }
        return ids;
    }
};

}  // namespace gloam
