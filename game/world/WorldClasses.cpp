/*
 * Passes the component and asset classes of the world code by type name to two registration
 * macros, in one straight run with no condition, loop or early exit. The include list and the
 * registrations go together: each world class included here has one line in the function, and a
 * new class needs both. The function takes no arguments and returns nothing, so its whole effect
 * lies in what the macros do with each type.
 */
#include "game/world/WorldClasses.h"

#include "engine/assets/Reflection.h"
#include "game/world/WaterWaveObstacle.h"
#include "game/world/Trap.h"
#include "game/world/TimedDamageObstacle.h"
#include "game/world/TickDamageObstacle.h"
#include "game/world/SnapMovementRegion.h"
#include "game/world/SlowWalkRegion.h"
#include "game/world/SingleDamageObstacle.h"
#include "game/world/JumpRegion.h"
#include "game/world/HookshotRegion.h"
#include "game/world/BridgeShake.h"
#include "game/world/BridgeFall.h"
#include "game/world/BoulderStopRegion.h"
#include "game/world/BoulderRegion.h"
#include "game/world/BoulderObstacle.h"
#include "game/world/BoulderCinematicJumpRegion.h"
#include "game/world/BoulderBumpRegion.h"
#include "game/world/AntiGaleForceRegion.h"
#include "game/world/AnimatedEnvironmentEventDispatcher.h"
#include "game/world/AnimatedDamageObstacle.h"
#include "game/world/OrbSpawnerSpecificEnemies.h"
#include "game/world/OrbSpawnerDistanceToPlayer.h"
#include "game/world/Chest.h"
#include "game/world/AnyCharacterInteractableRegion.h"
#include "game/world/Collectable.h"
#include "game/world/CollectableMagnet.h"
#include "game/world/CollectablePitcher.h"
#include "game/world/CollectablesDropTable.h"
#include "game/world/CollisionTriggerTimelineController.h"
#include "game/world/CurrencyLockableRegion.h"
#include "game/world/DropCollectables.h"
#include "game/world/GateController.h"
#include "game/world/OrbBase.h"
#include "game/world/PlayerCharacterInteractableRegion.h"
#include "game/world/TimelineController.h"
#include "game/world/TimelineOnTapRegion.h"
#include "game/world/ComicController.h"
#include "game/world/ComicDescriptor.h"
#include "game/world/ShowComicRegion.h"
#include "game/world/TutorialAmulet.h"
#include "game/world/TutorialBase.h"
#include "game/world/TutorialEndRegion.h"
#include "game/world/TutorialManager.h"
#include "game/world/TutorialMove.h"
#include "game/world/TutorialShotgun.h"
#include "game/world/TutorialStartRegion.h"
#include "game/world/TutorialTextOnly.h"

namespace gloam {

// The macros are given bare type names, which resolve because the classes live in namespace gloam
// and their headers are included above. Forgetting an include stops the build, but forgetting a
// line here does not: nothing in this function would refer to the class, so it would compile and
// stay unregistered by this call.
void RegisterWorldClasses() {
    GLOAM_REGISTER_COMPONENT(AnyCharacterInteractableRegion);
    // The one asset in the list, hence the other macro; the classes around it are components.
    // Check which macro fits when copying a neighbouring line for a new class.
    GLOAM_REGISTER_ASSET(CollectablesDropTable);
    GLOAM_REGISTER_COMPONENT(Collectable);
    GLOAM_REGISTER_COMPONENT(CollectableMagnet);
    GLOAM_REGISTER_COMPONENT(CollectablePitcher);
    GLOAM_REGISTER_COMPONENT(CurrencyLockableRegion);
    GLOAM_REGISTER_COMPONENT(DropCollectables);
    GLOAM_REGISTER_COMPONENT(GateController);
    GLOAM_REGISTER_COMPONENT(OrbBase);
    GLOAM_REGISTER_COMPONENT(PlayerCharacterInteractableRegion);
    GLOAM_REGISTER_COMPONENT(TimelineController);
    GLOAM_REGISTER_COMPONENT(CollisionTriggerTimelineController);
    GLOAM_REGISTER_COMPONENT(TimelineOnTapRegion);
    GLOAM_REGISTER_COMPONENT(ComicController);
    GLOAM_REGISTER_COMPONENT(ComicDescriptor);
    GLOAM_REGISTER_COMPONENT(ShowComicRegion);
    GLOAM_REGISTER_COMPONENT(TutorialManager);
    GLOAM_REGISTER_COMPONENT(TutorialBase);
    GLOAM_REGISTER_COMPONENT(TutorialStartRegion);
    GLOAM_REGISTER_COMPONENT(TutorialEndRegion);
    GLOAM_REGISTER_COMPONENT(TutorialMove);
    GLOAM_REGISTER_COMPONENT(TutorialTextOnly);
    GLOAM_REGISTER_COMPONENT(TutorialShotgun);
    GLOAM_REGISTER_COMPONENT(TutorialAmulet);
    GLOAM_REGISTER_COMPONENT(Chest);
    GLOAM_REGISTER_COMPONENT(OrbSpawnerDistanceToPlayer);
    GLOAM_REGISTER_COMPONENT(OrbSpawnerSpecificEnemies);
    GLOAM_REGISTER_COMPONENT(AnimatedDamageObstacle);
    GLOAM_REGISTER_COMPONENT(AnimatedEnvironmentEventDispatcher);
    GLOAM_REGISTER_COMPONENT(AntiGaleForceRegion);
    GLOAM_REGISTER_COMPONENT(BoulderBumpRegion);
    GLOAM_REGISTER_COMPONENT(BoulderCinematicJumpRegion);
    GLOAM_REGISTER_COMPONENT(BoulderObstacle);
    GLOAM_REGISTER_COMPONENT(BoulderRegion);
    GLOAM_REGISTER_COMPONENT(BoulderStopRegion);
    GLOAM_REGISTER_COMPONENT(BridgeFall);
    GLOAM_REGISTER_COMPONENT(BridgeShake);
    GLOAM_REGISTER_COMPONENT(HookshotRegion);
    GLOAM_REGISTER_COMPONENT(JumpRegion);
    GLOAM_REGISTER_COMPONENT(SingleDamageObstacle);
    GLOAM_REGISTER_COMPONENT(SlowWalkRegion);
    GLOAM_REGISTER_COMPONENT(SnapMovementRegion);
    GLOAM_REGISTER_COMPONENT(TickDamageObstacle);
    GLOAM_REGISTER_COMPONENT(TimedDamageObstacle);
    GLOAM_REGISTER_COMPONENT(Trap);
    // This class shows the shape of a listed component: it derives from engine::Behaviour and has
    // a public static Reflect that takes an engine::Fields of its own type.
    GLOAM_REGISTER_COMPONENT(WaterWaveObstacle);
}

}  // namespace gloam
