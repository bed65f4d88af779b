/*
 * Holds a character's running effects and announces their start and end as events. Add stores the
 * effect, gives it a callback leading back to Remove, starts it and raises the added event. When
 * the effect ends, Buff::Destroy runs that callback, and Remove erases it and raises the expired
 * event.
 */
#include "game/combat/BuffGroup.h"

#include <algorithm>
#include <typeinfo>

#include "game/combat/Character.h"
#include "game/foundation/EventManager.h"

namespace gloam {

std::string_view BuffGroup::onAddedEvent() const { return EventManager::OnBuffApplied; }
std::string_view BuffGroup::onExpiredEvent() const { return EventManager::OnBuffExpired; }

void BuffGroup::Add(std::shared_ptr<Buff> whichBuff) {
    if (whichBuff == nullptr) return;
    if (whichBuff->stackingType == Buff::StackingType::UNIQUE) {
        const Buff& added = *whichBuff;
        // Backwards, because Destroy erases the element through Remove: ending index 2 of three
        // leaves 0 and 1 where they were.
        for (std::size_t i = elements.size(); i-- > 0;) {
            if (i >= elements.size()) continue;  // an ending effect may have ended others
            std::shared_ptr<Buff> element = elements[i];
            if (typeid(*element) == typeid(added)) element->Destroy();
        }
    }
    elements.push_back(whichBuff);
    // The callback is stored in the effect itself, so a shared pointer to the effect would form a
    // cycle and keep it alive.
    std::weak_ptr<BuffGroup> group = weak_from_this();
    std::weak_ptr<Buff> buff = whichBuff;
    whichBuff->removeCallback = [group, buff] {
        std::shared_ptr<BuffGroup> owner = group.lock();
        std::shared_ptr<Buff> effect = buff.lock();
        if (owner != nullptr && effect != nullptr) owner->Remove(effect);
    };
    whichBuff->Start();
    Raise(onAddedEvent(), whichBuff);
}

bool BuffGroup::Remove(const std::shared_ptr<Buff>& whichBuff) {
    auto found = std::find(elements.begin(), elements.end(), whichBuff);
    if (found == elements.end()) return false;
    // Keeps the effect alive for the event when the group held the last reference.
    std::shared_ptr<Buff> removed = *found;
    elements.erase(found);
    Raise(onExpiredEvent(), removed);
    return true;
}

void BuffGroup::Raise(std::string_view eventName, const std::shared_ptr<Buff>& buff) const {
    auto objectOf = [](const engine::Ref<Character>& character) -> engine::Ref<engine::GameObject> {
        Character* live = character.Get();
        return live != nullptr ? &live->gameObject() : nullptr;
    };
    EventManager::TriggerEvent(eventName, EventParam(objectOf(buff->owner), objectOf(buff->target), buff));
}

}  // namespace gloam
