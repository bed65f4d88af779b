#include "game/GameClasses.h"

#include "engine/EngineClasses.h"
#include "engine/core/LayerMask.h"
#include "game/ai/AiClasses.h"
#include "game/audio/AudioClasses.h"
#include "game/camera/CameraClasses.h"
#include "game/combat/CombatClasses.h"
#include "game/effects/EffectsClasses.h"
#include "game/enemies/EnemiesClasses.h"
#include "game/foundation/FoundationClasses.h"
#include "game/hero/HeroClasses.h"
#include "game/input/InputClasses.h"
#include "game/levels/LevelsClasses.h"
#include "game/persistence/PersistenceClasses.h"
#include "game/progression/ProgressionClasses.h"
#include "game/services/ServicesClasses.h"
#include "game/ui/UiClasses.h"
#include "game/world/WorldClasses.h"

namespace gloam {

// Each folder's classes are registered in its <Folder>Classes.cpp; a class that files name gets a line there.
void RegisterGameClasses() {
    engine::RegisterEngineClasses();
    // The hero's layer, which lobbed shots look up by name.
    engine::LayerMask::SetLayerName(9, "Player");
    // The floor's layer, which the bosses' jumps probe for by name.
    engine::LayerMask::SetLayerName(0, "Ground");
    RegisterFoundationClasses();
    RegisterCombatClasses();
    RegisterHeroClasses();
    RegisterInputClasses();
    RegisterCameraClasses();
    RegisterAiClasses();
    RegisterEnemiesClasses();
    RegisterLevelsClasses();
    RegisterWorldClasses();
    RegisterProgressionClasses();
    RegisterPersistenceClasses();
    RegisterServicesClasses();
    RegisterUiClasses();
    RegisterEffectsClasses();
    RegisterAudioClasses();
}

}  // namespace gloam
