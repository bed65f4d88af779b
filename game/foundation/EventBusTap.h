#pragma once

#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Notifier.h"
#include "game/foundation/EventParam.h"

namespace gloam {

// Hears every raise of the event bus, whether anyone listens to it or not, before its handlers run: what
// event logs and run reports read. Made on first use; the bus pays nothing while there is none.
class EventBusTap final : public engine::Service {
public:
    explicit EventBusTap(engine::Application&) { current_ = this; }
    ~EventBusTap() override {
        if (current_ == this) current_ = nullptr;
    }
    EventBusTap(const EventBusTap&) = delete;
    EventBusTap& operator=(const EventBusTap&) = delete;

    static EventBusTap* Current() { return current_; }

    engine::Notifier<std::string_view, const EventParam&> onRaise;

private:
    static inline EventBusTap* current_ = nullptr;
};

}  // namespace gloam
