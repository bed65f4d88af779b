/*
 * Connects the hero's points to the HUD bars and keeps the life icons in step with the player's
 * lives. Start hands the bars over, settles the visibility of the icon row, subscribes to the life
 * events and draws the icons once. From then on each of those events redraws the whole row from
 * PlayerState, not from the event's parameter.
 */
#include "game/ui/InjectCharacterBars.h"

#include "engine/assets/Reflection.h"
#include "engine/assets/Resources.h"
#include "engine/core/ObjectQueries.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/levels/LevelController.h"
#include "game/progression/PlayerState.h"

namespace gloam {

void InjectCharacterBars::Start() {
    // Without a hero in the scene the bars stay unattached, and the lives part still runs.
    if (PlayerCharacter* hero = engine::FindObjectOfType<PlayerCharacter>()) {
        hero->hitPoints.AddBar(hpBar);
        hero->energyPoints.AddBar(energyBar);
    }
    LevelController* level = LevelController::Instance().Get();
    // Decided once here: a later change of reviveAvailable does not show or hide the row. No level
    // counts as no revives.
    if (engine::GameObject* holder = livesIconHolder.Get()) holder->SetActive(level != nullptr && level->reviveAvailable);
    Listen(true);
    // Draws the current lives by hand, since the events report later changes.
    OnLivesChanged(EventParam::Empty());
}

void InjectCharacterBars::OnLivesChanged(const EventParam&) {
    PlayerState* state = PlayerState::Instance().Get();
    const int lives = state != nullptr ? state->Lives.amount : 0;
    auto full = engine::Resources::Load<engine::Sprite>(lifeIconFull.path);
    auto empty = engine::Resources::Load<engine::Sprite>(lifeIconEmpty.path);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // With 2 lives and three icons, indexes 0 and 1 are full and 2 is empty. Lives beyond the
        // row make every icon full, and the cast keeps the comparison signed, so a negative count
        // makes every icon empty.
        if (engine::Image* icon = icons[i].Get()) icon->SetSprite(static_cast<int>(i) < lives ? full : empty);
    }
}

void InjectCharacterBars::Listen(bool listen) {
    // Makes repeated calls harmless: a second subscription is not added, and OnDestroy without an
    // earlier Start has nothing to undo.
    if (listen == listening_) return;
    listening_ = listen;
    auto handler = EventHandler::Bind(*this, &InjectCharacterBars::OnLivesChanged);
    for (std::string_view eventName : {EventManager::PlayerAddedLives, EventManager::PlayerSetLives}) {
        if (listen) {
            EventManager::StartListening(eventName, handler);
        } else {
            EventManager::StopListening(eventName, handler);
        }
    }
}

void InjectCharacterBars::OnDestroy() { Listen(false); }

void InjectCharacterBars::Reflect(engine::Fields<InjectCharacterBars>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("hpBar", &InjectCharacterBars::hpBar);
    fields.Field("energyBar", &InjectCharacterBars::energyBar);
    fields.Field("livesIconHolder", &InjectCharacterBars::livesIconHolder);
    fields.Field("icons", &InjectCharacterBars::icons);
    fields.Field("lifeIconEmpty", &InjectCharacterBars::lifeIconEmpty);
    fields.Field("lifeIconFull", &InjectCharacterBars::lifeIconFull);
}

}  // namespace gloam
