#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/foundation/EventParam.h"
#include "game/world/DamageObstacle.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// Switches on the hazard on its object or below it while the hero is inside, and off a little after the hero
// has left or died.
class Trap final : public PlayerCharacterInteractableRegion {
public:
    bool loopWhileOccupied = true;
    float deactivationDelayAfterUnoccupied = 0.0f;

    DamageObstacle* obstacle() const { return _obstacle.Get(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::Fields<Trap>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    void OnExitRegion(PlayerCharacter& hero) override;

private:
    void OnCharacterDeath(const EventParam& param);
    void CheckUnoccupied();
    static engine::Routine SwitchOff(engine::Ref<Trap> self, float delay);

    engine::Ref<DamageObstacle> _obstacle;
    std::vector<engine::Ref<engine::GameObject>> _occupants;
};

}  // namespace gloam
