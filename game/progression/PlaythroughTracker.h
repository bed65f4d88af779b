#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "game/foundation/EventParam.h"

namespace gloam {

// A level's feed of the act session: lives lost, where the hero died, the time played at each checkpoint,
// and, on the act's last level, the act's completion and stars in its record followed by the unlock check.
class PlaythroughTracker final : public engine::Behaviour {
public:
    void Start() override;

    static void Reflect(engine::Fields<PlaythroughTracker>& fields);

private:
    void OnLivesChanged(const EventParam& param);
    void OnCharacterDeath(const EventParam& param);
    void OnLastActLevelCompleted(const EventParam& param);
    void OnCheckpointReached(const EventParam& param);
};

}  // namespace gloam
