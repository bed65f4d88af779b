#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventParam.h"

namespace gloam {

class PlayerCharacter;

// The hero's evasive roll, forward or backward, with a cooldown counted from the roll's end. The input
// handlers ask Available, then SetupRoll, then TriggerRoll; the roll's clip ends it with its
// OnDodgeRollComplete event. A roll cut short (a hit, a knockback, death, or a clip that never reaches its
// end) ends the same way, so the hero is never left locked.
class DodgeRollAbility final : public engine::Behaviour {
public:
    float dodgeCooldown = 3.0f;
    // Seconds after which a roll whose clip never ended is ended anyway.
    float maxRollDuration = 1.5f;

    bool OnCooldown = false;
    bool Rolling = false;

    bool Available() const;
    // Locks the hero's movement and rotation for the roll.
    void SetupRoll();
    void TriggerRoll(bool frontRoll);
    // Unlocks the hero and starts the cooldown; nothing when no roll runs.
    void OnDodgeRollComplete();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static int FrontRollTrigger();
    static int BackRollTrigger();
    static void Reflect(engine::Fields<DodgeRollAbility>& fields);

private:
    void InterruptedBy(const EventParam& param);
    void ListenForInterruptions(bool listen);

    engine::Ref<PlayerCharacter> _player;
    float _timer = 0.0f;
    float rollTime_ = 0.0f;
    bool hooked_ = false;
};

}  // namespace gloam
