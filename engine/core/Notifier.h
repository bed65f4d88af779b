#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

// A small multicast callback list. Invoke works on a snapshot, so listeners may add or remove during it;
// a listener removed during a dispatch is not called after its removal.
template <class... Args>
class Notifier {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        entries_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }

    void Remove(int id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }

    void Invoke(Args... args) {
        std::vector<Entry> snapshot = entries_;
        for (auto& entry : snapshot) {
            if (!Contains(entry.id)) continue;
            entry.listener(args...);
        }
    }

    std::size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        int id;
        Listener listener;
    };

    bool Contains(int id) const {
        return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine
