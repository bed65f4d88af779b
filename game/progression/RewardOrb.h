#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/progression/RewardData.h"
#include "game/ui/FloatingTextCSS.h"
#include "game/world/OrbBase.h"

namespace gloam {

// The orb that pays out a reward asset when the hero takes it, with a sound and, in a style, the reward's
// description floating above the hero.
class RewardOrb final : public OrbBase {
public:
    static constexpr float kTextHeight = 2.5f;

    std::shared_ptr<RewardData> data;
    std::shared_ptr<FloatingTextCSS> floatingTextCSS;
    AudioClipPlayer::Clip onCollectedSFX;

    static void Reflect(engine::Fields<RewardOrb>& fields);

protected:
    void OnCollected(PlayerCharacter& hero) override;
};

}  // namespace gloam
