#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventParam.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// While the hero is inside, its alternate slot holds the hookshot, optionally with a longer reach and a
// faster drag; leaving gives the old alternate attack and the hookshot's own values back.
class HookshotRegion final : public PlayerCharacterInteractableRegion {
public:
    // The attack id of the hookshot in the alternate slot.
    static constexpr int kHookshotId = 3;

    bool shouldOverrideMaxRange = false;
    float overrideMaxRange = 25.0f;
    bool shouldOverrideDragSpeed = false;
    float overrideDragSpeed = 25.0f;

    bool overrideInForce() const { return cachedAlternateId_ >= 0; }

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<HookshotRegion>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    void OnExitRegion(PlayerCharacter& hero) override;

private:
    void OnAttackEnded(const EventParam& param);
    void Restore();

    engine::Ref<PlayerCharacter> cat_;
    int cachedAlternateId_ = -1;
    float cachedMaxRange_ = 0.0f;
    float cachedDragSpeed_ = 0.0f;
    bool inside_ = false;
};

}  // namespace gloam
