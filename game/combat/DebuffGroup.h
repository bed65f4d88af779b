#pragma once

#include "game/combat/BuffGroup.h"

namespace gloam {

// The debuff side: the same group under the debuff events.
class DebuffGroup : public BuffGroup {
public:
    std::string_view onAddedEvent() const override;
    std::string_view onExpiredEvent() const override;
};

}  // namespace gloam
