#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "game/foundation/EventHandler.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/TriggerBool.h"

namespace gloam {

// Base of the hero's passive abilities: components on the hero, listed in its `abilities`, that an upgrade
// finds by exact class, tunes and switches on. Once on, an ability stays on for the life of the hero.
class Ability : public engine::Behaviour {
public:
    // Off unless the scene file sets it; switching it on again changes nothing.
    TriggerBool isActive;
    int level = 0;
    std::string iconPath;

    virtual void PostStart() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

    // Wires the trigger, runs the callback of its current value, then PostStart.
    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<Ability>& fields);

protected:
    Ability() = default;

    template <class Self>
    void Listen(std::string_view eventName, void (Self::*method)(const EventParam&), bool listen) {
        EventHandler handler = EventHandler::Bind(static_cast<Self&>(*this), method);
        if (listen) {
            EventManager::StartListening(eventName, std::move(handler));
        } else {
            EventManager::StopListening(eventName, handler);
        }
    }

private:
    bool ActiveValue() const { return isActive.Value(); }
    void SetActiveValue(bool value) { isActive.SetValue(value); }
    void Activated() { OnActivated(); }
    void Deactivated() { OnDeactivated(); }

    bool wired_ = false;
};

}  // namespace gloam
