/*
 * Tells the shared bar loader what differs for the hero: the component to follow, the player
 * options, the hit points and the events for a hit and a death. The second bar here shows energy,
 * which is attached to the hero's energy points and set up by its own rules.
 */
#include "game/ui/PlayerCharacterUILoader.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GeneralGameSettings.h"
#include "game/hero/PlayerCharacter.h"
#include "game/ui/AnimatedProgressBar.h"

namespace gloam {

engine::Component* PlayerCharacterUILoader::FindTarget() const {
    engine::Transform* parent = transform().parent();
    // Only the direct parent is searched, so the bars must sit right under the hero's object.
    return parent != nullptr ? parent->gameObject().GetComponent<PlayerCharacter>() : nullptr;
}

const StatBarOptions& PlayerCharacterUILoader::GlobalOptions(const GeneralGameSettings& settings) const {
    return settings.playerSpatialUIOptions;
}

// Needs a target that FindTarget has already found; the cast itself checks nothing.
PointsWithUIStat& PlayerCharacterUILoader::HitPoints() { return static_cast<PlayerCharacter*>(target())->hitPoints; }

void PlayerCharacterUILoader::AttachSecondBar() { static_cast<PlayerCharacter*>(target())->energyPoints.AddBar(energyBar); }

void PlayerCharacterUILoader::ConfigureSecondBar(const StatBarOptions& options) {
    // The switches belong to AnimatedProgressBar, so an empty slot or another kind of progress bar
    // is left as it is.
    auto* bar = dynamic_cast<AnimatedProgressBar*>(energyBar.type());
    if (bar == nullptr) return;
    bar->SetHitAnimationModuleActive(options.hitAnimationModule);
    bar->SetTextModuleActive(false);
    bar->separatorModuleActive = true;
}

std::string_view PlayerCharacterUILoader::HitEvent() const { return EventManager::OnCharacterTakesPremitigateDamage; }

std::string_view PlayerCharacterUILoader::DeathEvent() const { return EventManager::CharacterDeath; }

bool PlayerCharacterUILoader::IsTargetOf(const EventParam& param) const { return IsTarget<PlayerCharacter>(param); }

void PlayerCharacterUILoader::Reflect(engine::Fields<PlayerCharacterUILoader>& fields) {
    fields.Base<StatBarsLoader>();
    fields.Field("energyBar", &PlayerCharacterUILoader::energyBar);
}

}  // namespace gloam
