#include "game/world/WorldClasses.h"

#include "engine/assets/Reflection.h"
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

void RegisterWorldClasses() {
    GLOAM_REGISTER_COMPONENT(AnyCharacterInteractableRegion);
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
}

}  // namespace gloam
