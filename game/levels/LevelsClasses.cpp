/*
 * Registers the concrete level classes with the engine's reflection layer in one call to
 * RegisterLevelsClasses. Data assets and scene components go through different macros, so a class
 * must be listed with the macro that fits its base. Each registered type needs its full definition
 * here, which is why its header is included above. Nothing is returned or kept in this code; the
 * effect lies entirely in the macros.
 */
#include "game/levels/LevelsClasses.h"

#include "engine/assets/Reflection.h"
#include "game/levels/PointOfInterest.h"
#include "game/levels/PlayerStartingPoint.h"
#include "game/levels/LevelProgressUIData.h"
#include "game/levels/LevelEndPoint.h"
#include "game/levels/LevelEndComicTransition.h"
#include "game/levels/LevelEndArbitraryWaitFlow.h"
#include "game/levels/LevelCompleteTransition.h"
#include "game/levels/JumpOutOfPortalIntro.h"
#include "game/levels/CharacterDeathCondition.h"
#include "game/levels/CharacterReachedColliderCondition.h"
#include "game/levels/CharacterTakesDamageFromTrapsCondition.h"
#include "game/levels/Checkpoint.h"
#include "game/levels/ClearAllEnemiesCondition.h"
#include "game/levels/ClearLastWaveCondition.h"
#include "game/levels/ClearSpecificBreakableObjects.h"
#include "game/levels/ClearSpecificEnemiesCondition.h"
#include "game/levels/ClearXWavesCondition.h"
#include "game/levels/DifficultyScalerConfig.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelEventCollider.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/PlayerCharacterDeathCondition.h"
#include "game/levels/PostSpawnCharacterActivator.h"
#include "game/levels/Preloading.h"
#include "game/levels/RegularSpawn.h"
#include "game/levels/SceneState.h"
#include "game/levels/SpawnData.h"
#include "game/levels/SpawnOnGround.h"
#include "game/levels/SpawnVariance.h"
#include "game/levels/SpawnerObject.h"
#include "game/levels/VortexSceneTransition.h"
#include "game/levels/WaveSpawn.h"

namespace gloam {

// A class added to the list needs both its include and its registration line. Abstract bases stay
// out: SpawnController, for example, has a pure virtual HasMore and cannot be created, while
// RegularSpawn, which implements it, is listed.
void RegisterLevelsClasses() {
    // The asset macro is for types such as SpawnData that derive from DataAsset and live outside a
    // scene object.
    GLOAM_REGISTER_ASSET(DifficultyScalerConfig);
    GLOAM_REGISTER_ASSET(SpawnData);
    GLOAM_REGISTER_COMPONENT(CharacterDeathCondition);
    GLOAM_REGISTER_COMPONENT(CharacterReachedColliderCondition);
    GLOAM_REGISTER_COMPONENT(CharacterTakesDamageFromTrapsCondition);
    GLOAM_REGISTER_COMPONENT(Checkpoint);
    GLOAM_REGISTER_COMPONENT(ClearAllEnemiesCondition);
    GLOAM_REGISTER_COMPONENT(ClearLastWaveCondition);
    GLOAM_REGISTER_COMPONENT(ClearSpecificBreakableObjects);
    GLOAM_REGISTER_COMPONENT(ClearSpecificEnemiesCondition);
    GLOAM_REGISTER_COMPONENT(ClearXWavesCondition);
    GLOAM_REGISTER_COMPONENT(LevelController);
    GLOAM_REGISTER_COMPONENT(LevelEventCollider);
    // Components such as this one derive from Behaviour, directly or through a base such as
    // MonoSingleton.
    GLOAM_REGISTER_COMPONENT(LevelLoader);
    GLOAM_REGISTER_COMPONENT(PlayerCharacterDeathCondition);
    GLOAM_REGISTER_COMPONENT(PostSpawnCharacterActivator);
    GLOAM_REGISTER_COMPONENT(Preloading);
    GLOAM_REGISTER_COMPONENT(RegularSpawn);
    GLOAM_REGISTER_COMPONENT(SceneState);
    GLOAM_REGISTER_COMPONENT(SpawnOnGround);
    GLOAM_REGISTER_COMPONENT(SpawnVariance);
    GLOAM_REGISTER_COMPONENT(SpawnerObject);
    GLOAM_REGISTER_COMPONENT(VortexSceneTransition);
    GLOAM_REGISTER_COMPONENT(WaveSpawn);
    GLOAM_REGISTER_ASSET(LevelProgressUIData);
    // The base LevelProgressTrackableObject has a protected constructor, so its usable subclasses
    // are registered instead.
    GLOAM_REGISTER_COMPONENT(PlayerStartingPoint);
    GLOAM_REGISTER_COMPONENT(LevelEndPoint);
    GLOAM_REGISTER_COMPONENT(PointOfInterest);
    GLOAM_REGISTER_COMPONENT(LevelEndArbitraryWaitFlow);
    GLOAM_REGISTER_COMPONENT(LevelEndComicTransition);
    GLOAM_REGISTER_COMPONENT(LevelCompleteTransition);
    GLOAM_REGISTER_COMPONENT(JumpOutOfPortalIntro);
}

}  // namespace gloam
