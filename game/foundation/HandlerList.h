#pragma once

#include <vector>

#include "game/foundation/Handler.h"

namespace gloam {

// An ordered list of handlers. A handler added twice runs twice; removing takes away its last registration.
// Invoke runs over the list as it stood when the call began.
template <class... Args>
class HandlerList {
public:
    // Empty handlers are ignored.
    void Add(Handler<Args...> handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }

    void Remove(const Handler<Args...>& handler) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (!(*it == handler)) continue;
            handlers_.erase(std::next(it).base());
            return;
        }
    }

    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const {
        if (handlers_.empty()) return;
        std::vector<Handler<Args...>> snapshot = handlers_;
        for (const auto& handler : snapshot) handler(args...);
    }

    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    std::vector<Handler<Args...>> handlers_;
};

}  // namespace gloam
