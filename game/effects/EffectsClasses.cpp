/*
 * Registers the effect types with the engine's reflection, in one function that the program calls
 * to make them known. The shown types each supply a static Reflect that names their base and
 * fields, so a registration line carries only the type. Behaviours go through the component macro
 * and plain data through the record macro.
 */
#include "game/effects/EffectsClasses.h"

#include "engine/assets/Reflection.h"
#include "game/effects/Billboard.h"
#include "game/effects/BladestormDiscVFX.h"
#include "game/effects/BlastRing.h"
#include "game/effects/BuoyancyBob.h"
#include "game/effects/CatEvasionVFX.h"
#include "game/effects/ChainLightningVisual.h"
#include "game/effects/DecalChanger.h"
#include "game/effects/DecalFadeOut.h"
#include "game/effects/EyeBlink.h"
#include "game/effects/EyeFollow.h"
#include "game/effects/EyeSpawner.h"
#include "game/effects/FreezeFrame.h"
#include "game/effects/HeadTracking.h"
#include "game/effects/HookRopeVFX.h"
#include "game/effects/KeepRotation.h"
#include "game/effects/MeshCombiner.h"
#include "game/effects/MeshSpot.h"
#include "game/effects/MeshVertexSpots.h"
#include "game/effects/ParticleCallback.h"
#include "game/effects/ParticleEventController.h"
#include "game/effects/ParticleFollowTarget.h"
#include "game/effects/PortalVFX.h"
#include "game/effects/RandomizeVisualGameObject.h"
#include "game/effects/RawImageUVAnimator.h"
#include "game/effects/SkinnedMeshVertexSpots.h"
#include "game/effects/StoneHeadEvasionVFX.h"
#include "game/effects/StopParticleRotationOnCollision.h"
#include "game/effects/UVAnimator.h"
#include "game/effects/UVOneShotAnimator.h"

namespace gloam {

// A macro line needs the full type, so a new effect takes both an include above and a line here.
void RegisterEffectsClasses() {
    GLOAM_REGISTER_COMPONENT(BladestormDiscVFX);
    GLOAM_REGISTER_COMPONENT(HookRopeVFX);
    GLOAM_REGISTER_COMPONENT(ChainLightningVisual);
    GLOAM_REGISTER_COMPONENT(CatEvasionVFX);
    GLOAM_REGISTER_COMPONENT(StoneHeadEvasionVFX);
    GLOAM_REGISTER_COMPONENT(RandomizeVisualGameObject);
    GLOAM_REGISTER_COMPONENT(BlastRing);
    GLOAM_REGISTER_COMPONENT(DecalChanger);
    GLOAM_REGISTER_COMPONENT(DecalFadeOut);
    GLOAM_REGISTER_COMPONENT(PortalVFX);
    GLOAM_REGISTER_COMPONENT(ParticleCallback);
    GLOAM_REGISTER_COMPONENT(ParticleEventController);
    GLOAM_REGISTER_COMPONENT(ParticleFollowTarget);
    GLOAM_REGISTER_COMPONENT(StopParticleRotationOnCollision);
    // A plain struct with no Behaviour base, hence the record macro.
    GLOAM_REGISTER_RECORD(MeshSpot);
    // The base that MeshVertexSpots names in its Reflect; its header arrives through
    // MeshVertexSpots.h.
    GLOAM_REGISTER_COMPONENT(VertexSpots);
    GLOAM_REGISTER_COMPONENT(MeshVertexSpots);
    GLOAM_REGISTER_COMPONENT(SkinnedMeshVertexSpots);
    GLOAM_REGISTER_COMPONENT(EyeSpawner);
    // EyeSpawner adds this one in code and then sets its origin and spot. The spot is not a
    // reflected field, so until code assigns one the component does nothing.
    GLOAM_REGISTER_COMPONENT(EyeFollow);
    GLOAM_REGISTER_COMPONENT(EyeBlink);
    GLOAM_REGISTER_COMPONENT(FreezeFrame);
    GLOAM_REGISTER_COMPONENT(UVAnimator);
    GLOAM_REGISTER_COMPONENT(UVOneShotAnimator);
    GLOAM_REGISTER_COMPONENT(RawImageUVAnimator);
    GLOAM_REGISTER_COMPONENT(Billboard);
    GLOAM_REGISTER_COMPONENT(KeepRotation);
    GLOAM_REGISTER_COMPONENT(BuoyancyBob);
    GLOAM_REGISTER_COMPONENT(HeadTracking);
    GLOAM_REGISTER_COMPONENT(MeshCombiner);
}

}  // namespace gloam
