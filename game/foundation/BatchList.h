#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace gloam {

// The behaviours a batched updater calls, in registration order. A pass calls each behaviour that was
// listed when the pass began and is still listed when its turn comes: one leaving during the pass is
// skipped without shifting the others, and one joining waits for the next pass.
template <class T>
class BatchList {
public:
    BatchList() = default;
    BatchList(const BatchList&) = delete;
    BatchList& operator=(const BatchList&) = delete;
    // Behaviours outliving the list are no longer listed anywhere by it.
    ~BatchList() {
        for (const engine::Ref<T>& entry : entries_) {
            if (T* behaviour = entry.Get()) --behaviour->batchEntries_;
        }
    }

    void Add(T& behaviour) {
        entries_.emplace_back(&behaviour);
        ++behaviour.batchEntries_;
    }
    void AddUnlessListed(T& behaviour) {
        if (!Contains(behaviour)) Add(behaviour);
    }
    void RemoveFirst(T& behaviour) {
        auto it = std::find(entries_.begin(), entries_.end(), &behaviour);
        if (it == entries_.end()) return;
        entries_.erase(it);
        --behaviour.batchEntries_;
    }
    bool Contains(const T& behaviour) const {
        return std::find(entries_.begin(), entries_.end(), &behaviour) != entries_.end();
    }
    int Count() const { return static_cast<int>(entries_.size()); }

    template <class Call>
    void Run(Call call) {
        if (entries_.empty()) return;
        const std::vector<engine::Ref<T>> pass = entries_;
        for (const engine::Ref<T>& entry : pass) {
            T* behaviour = entry.Get();
            if (behaviour != nullptr && behaviour->batchEntries_ > 0) call(*behaviour);
        }
    }

private:
    std::vector<engine::Ref<T>> entries_;
};

}  // namespace gloam
