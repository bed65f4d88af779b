#pragma once

#include "engine/assets/Fields.h"
#include "game/enemies/NpcCharacter.h"

namespace gloam {

// The ghost ally a summon ability makes: it stands, faces the enemy its module focuses and shoots it, with
// shots that scale with the summoner's powers. It cannot be hurt.
class GhostSummonCharacter final : public NpcCharacter {
public:
    void Awake() override;
    // Reads "summoner" (the hero) and "levelData" (the summon level) and binds the shots' damage to them.
    void AdditionalSetup(const SetupTable& table) override;
    void SetupStateMachine() override;

    static void Reflect(engine::Fields<GhostSummonCharacter>& fields);
};

}  // namespace gloam
