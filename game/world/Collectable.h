#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "game/foundation/CollectableType.h"

namespace gloam {

class RewardData;

// A pickup's collecting part, on a child of its magnet: the hero's touch pays its reward and consumes the
// pickup. The kind picks the template, the pitch group and the drop-rate stat.
class Collectable : public engine::Behaviour {
public:
    using CollectableType = gloam::CollectableType;

    static constexpr float kHoldSeconds = 0.1f;

    CollectableType collectableType = CollectableType::None;
    std::shared_ptr<RewardData> rewardData;
    engine::Ref<engine::ParticleSystem> collectParticles;

    // Only the hero's own collider, tagged "Player", collects.
    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::Fields<Collectable>& fields);
};

}  // namespace gloam
