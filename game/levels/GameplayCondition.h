#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventHandler.h"
#include "game/foundation/EventParam.h"
#include "game/levels/IGameplayConditionWatcher.h"

namespace gloam {

// Listens to one event of the bus and reports to its one watcher when what it waits for has happened. It
// knows nothing of what its report causes, and may report more than once: stopping it is the watcher's call.
class GameplayCondition : public engine::Behaviour {
public:
    // Set by the watcher at run time; a later watcher overwrites it.
    IGameplayConditionWatcher* watcher = nullptr;

    virtual void StartTracking();
    virtual void StopTracking();
    // Judges the condition from the scene's state, outside any event; kinds that can do so override it.
    virtual void Check() {}
    virtual void TargetEventTriggered(const EventParam& param) = 0;
    virtual std::string_view GetTargetEventName() const = 0;

    // "<object name> (<class>)", for messages.
    std::string ToString() const;

    static void Reflect(engine::Fields<GameplayCondition>& fields);

protected:
    GameplayCondition() = default;
    void ConditionMet();
    // Removes the entry of `object`; false when the list does not hold it.
    static bool TakeOut(std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* object);

private:
    EventHandler Handler() { return EventHandler::Bind(*this, &GameplayCondition::TargetEventTriggered); }
};

}  // namespace gloam
