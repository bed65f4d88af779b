#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventParam.h"

namespace gloam {

class PlayerCharacter;

// A level's reports to the publisher: its start, completion and failure as mission events, and each
// checkpoint reached with the hero's hit points.
class AnalyticsManager final : public engine::Behaviour {
public:
    static constexpr const char* kCheckpointEvent = "CheckpointReached";

    void Start() override;

    static void Reflect(engine::Fields<AnalyticsManager>& fields);

private:
    void OnLevelStarted(const EventParam& param);
    void OnLevelComplete(const EventParam& param);
    void OnLevelFailed(const EventParam& param);
    void OnCheckpointReached(const EventParam& param);
    PlayerCharacter* Hero();

    engine::Ref<PlayerCharacter> player_;
};

}  // namespace gloam
