#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/world/JumpArc.h"
#include "game/world/JumpArcRegion.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// A jump pad: while the hero stands in it, the next tap leaps the hero along an arc to the landing point, and
// the pad is spent. The jump style's delay comes before take-off, half turning and half waiting.
class JumpRegion final : public JumpArcRegion<PlayerCharacterInteractableRegion> {
public:
    static void Reflect(engine::Fields<JumpRegion>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    void OnExitRegion(PlayerCharacter& hero) override;

private:
    void OnTap();
    static engine::Routine JumpRoutine(engine::Ref<PlayerCharacter> hero, JumpArc arc);

    engine::Ref<PlayerCharacter> playerCharacter_;
};

}  // namespace gloam
