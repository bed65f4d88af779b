#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/combat/Buff.h"

namespace gloam {

// A character's running effects of one side (buffs or debuffs). Held by shared pointer, so that an effect
// outliving its character finds the group gone instead of dangling.
class BuffGroup : public std::enable_shared_from_this<BuffGroup> {
public:
    virtual ~BuffGroup() = default;

    std::vector<std::shared_ptr<Buff>> elements;

    virtual std::string_view onAddedEvent() const;
    virtual std::string_view onExpiredEvent() const;

    // Starts the effect; a UNIQUE one first ends every effect of exactly its class. None does nothing.
    void Add(std::shared_ptr<Buff> whichBuff);
    // False when the effect is not in the group.
    bool Remove(const std::shared_ptr<Buff>& whichBuff);

private:
    void Raise(std::string_view eventName, const std::shared_ptr<Buff>& buff) const;
};

}  // namespace gloam
