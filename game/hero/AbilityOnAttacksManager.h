/*
 * Declares the component that owns the ability and relays attack changes to it through the event
 * bus.
 */
#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "game/foundation/EventParam.h"
#include "game/hero/AbilityOnAttacksPerformed.h"

namespace gloam {

class PlayerCharacter;

// Holds the hero's one every-N-attacks ability; a new one replaces the old.
class AbilityOnAttacksManager final : public engine::Behaviour {
public:
    // Takes ownership of the ability. Passing null just ends and drops the current one.
    void ActivateAbility(std::unique_ptr<AbilityOnAttacksPerformed> newAbility, PlayerCharacter& hero);
    AbilityOnAttacksPerformed* activeAbility() const { return _activeAbility.get(); }

    void OnDestroy() override;

    static void Reflect(engine::Fields<AbilityOnAttacksManager>& fields);

private:
    void Listen(bool listen);
    void OnPlayerAttacksChanged(const EventParam&);

    std::unique_ptr<AbilityOnAttacksPerformed> _activeAbility;
    // True while the handler is on the bus, which lets Listen be called repeatedly with the same
    // value.
    bool listening_ = false;
};

}  // namespace gloam
