#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "game/foundation/EaseCSS.h"
#include "game/world/CurrencyLockableRegion.h"

namespace gloam {

class CharacterModel;

// A treasure the hero absorbs by walking into it: it plays its destroy animation, gives what it holds,
// raises CharacterCollectedOrb, goes away `destroyTime` later and makes the hero's model flash.
class OrbBase : public CurrencyLockableRegion {
public:
    engine::Ref<engine::Animator> visualAnimator;
    float destroyTime = 0.5f;
    engine::Color baseColorWhenCollected = engine::Color::white();
    engine::Color emissionColorWhenCollected = engine::Color::white();
    std::shared_ptr<EaseCSS> flashInCSS;
    std::shared_ptr<EaseCSS> flashOutCSS;

    static void Reflect(engine::Fields<OrbBase>& fields);

protected:
    void OnUnlockedByCurrency(PlayerCharacter& hero) override;
    // What the orb gives; nothing here.
    virtual void OnCollected(PlayerCharacter& hero);

private:
    // On the shared host, so it runs on after the orb is gone.
    static engine::Routine Flash(engine::Ref<CharacterModel> model, engine::Color base, engine::Color emission,
                                 std::shared_ptr<EaseCSS> in, std::shared_ptr<EaseCSS> out);
};

}  // namespace gloam
