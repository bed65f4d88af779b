#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/enemies/BossCharacter.h"
#include "game/foundation/EventParam.h"

namespace gloam {

// Makes the hero invulnerable for the rest of the scene once it has killed the given boss, so that nothing
// left in the arena can kill it after the victory.
class MakePlayerInvulnerableAfterBossKillHack final : public engine::Behaviour {
public:
    engine::Ref<BossCharacter> whichBoss;

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<MakePlayerInvulnerableAfterBossKillHack>& fields);

private:
    void OnCharacterIsKilled(const EventParam& param);

    bool listening_ = false;
};

}  // namespace gloam
