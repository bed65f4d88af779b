#pragma once

#include "game/hero/PlayerCharacter.h"
#include "game/persistence/PersistantSaveData.h"
#include "game/persistence/SceneSaveData.h"

namespace gloam {

// What the hero takes from the loaded records: its permanent modifiers and points from the run record, its
// place from the scene record.
struct HeroRecords {
    static void ApplyPersistant(PlayerCharacter& hero, const PersistantSaveData& record);
    static void ApplyScene(PlayerCharacter& hero, const SceneSaveData& record);
};

}  // namespace gloam
