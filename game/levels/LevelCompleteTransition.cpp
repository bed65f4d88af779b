/*
 * Runs the end-of-level reward as one routine that waits first for an event and then for a
 * distance. Flow starts FlowRoutine, which spawns the orb and checks orbCollected_ once a frame.
 * OnOrbCollected, called through EventManager, switches the portal on and sets that flag. A second
 * later the routine starts measuring how far the hero is from the portal, and it calls onDone when
 * the hero is close enough. The two halves share orb_, by which the handler tells this orb from
 * others.
 */
#include "game/levels/LevelCompleteTransition.h"

#include <stdexcept>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "engine/routines/Waits.h"
#include "game/camera/CameraMovement.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void LevelCompleteTransition::Flow(std::function<void()> onDone) { StartRoutine(FlowRoutine(std::move(onDone))); }

void LevelCompleteTransition::SettleCamera() {
    CameraMovement* rig = engine::FindObjectOfType<CameraMovement>();
    if (rig == nullptr) return;
    if (cameraParameters != nullptr) {
        rig->CameraTween(cameraParameters, cameraEaseCss != nullptr ? cameraEaseCss : rig->defaultEaseCSS, false, 0.1f);
    } else {
        rig->CameraToDefaultTween();
    }
    // No later camera move (a cut region, say) replaces this view.
    rig->locked = true;
}

engine::Routine LevelCompleteTransition::FlowRoutine(std::function<void()> onDone) {
    SettleCamera();
    engine::GameObject* orbTemplate = orbDropTable != nullptr ? orbDropTable->DrawOrb() : nullptr;
    if (orbTemplate == nullptr) throw std::invalid_argument(name() + ": the level-end orb table gave no orb");
    engine::Transform* at = orbSpawnPosition ? orbSpawnPosition.Get() : &transform();
    engine::GameObject& orb = engine::Instantiate(*orbTemplate, at->position(), at->rotation());
    // The handler compares against orb_ and sets orbCollected_, so both are ready before listening
    // starts, and listening starts before the orb is switched on.
    orb_ = orb;
    orbCollected_ = false;
    EventManager::StartListening(EventManager::CharacterCollectedOrb,
                                 EventHandler::Bind(*this, &LevelCompleteTransition::OnOrbCollected));
    orb.SetActive(true);
    while (!orbCollected_) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{1.0f};
    // The hero is looked up anew each frame, so a missing or replaced hero only prolongs the wait.
    // Squared lengths are compared: offsets of 2 and 1 units give 5 and pass, a single offset of 3
    // gives 9 and does not.
    while (true) {
        PlayerCharacter* hero = engine::FindObjectOfType<PlayerCharacter>();
        if (hero != nullptr && portal &&
            (hero->transform().position() - portal->position()).sqrMagnitude() <= kPortalSqrDistance) {
            break;
        }
        co_await engine::NextFrame{};
    }
    if (onDone) onDone();
}

void LevelCompleteTransition::OnOrbCollected(const EventParam& param) {
    // Testing orb_ first keeps an event without an origin from matching an empty orb_, as both
    // would compare as null.
    if (!orb_ || param.EventOrigin().Get() != orb_.Get()) return;
    EventManager::StopListening(EventManager::CharacterCollectedOrb,
                                EventHandler::Bind(*this, &LevelCompleteTransition::OnOrbCollected));
    if (portal) portal->gameObject().SetActive(true);
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->Play(portalSpawnSFX);
    orbCollected_ = true;
}

void LevelCompleteTransition::Reflect(engine::Fields<LevelCompleteTransition>& fields) {
    fields.Base<LevelEndCustomFlow>();
    fields.Field("cameraParameters", &LevelCompleteTransition::cameraParameters);
    fields.Field("cameraEaseCss", &LevelCompleteTransition::cameraEaseCss);
    fields.Field("orbDropTable", &LevelCompleteTransition::orbDropTable);
    fields.Field("orbSpawnPosition", &LevelCompleteTransition::orbSpawnPosition);
    fields.Field("portal", &LevelCompleteTransition::portal);
    fields.Field("portalSpawnSFX", &LevelCompleteTransition::portalSpawnSFX);
}

}  // namespace gloam
