/*
 * Swaps a mesh renderer between two materials and switches it off when the character it sits under
 * dies. Start finds that character and subscribes to CharacterDeath, the handler ignores the
 * deaths of others, and OnDestroy ends the subscription.
 */
#include "game/effects/DecalChanger.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"
#include "game/foundation/EventManager.h"

namespace gloam {
void DecalChanger::ChangeDecal(bool targeted) {
    engine::MeshRenderer* renderer = meshRenderer.Get();
    // The renderer's enabled flag doubles as the record that the decal is out: nothing here turns
    // it on again, so later focus changes have no effect.
    if (renderer == nullptr || !renderer->enabled()) return;
    renderer->SetSharedMaterial(targeted ? targetedDecal : normalDecal);
}

void DecalChanger::TurnOffDecal() {
    if (engine::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetEnabled(false);
}

void DecalChanger::Start() {
    // With no character above it, _character stays empty and the handler ignores each death.
    if (Character* character = GetComponentInParent<Character>(true)) _character = &character->gameObject();
    EventManager::StartListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &DecalChanger::OnCharacterDeath));
    _listening = true;
}

void DecalChanger::OnDestroy() {
    if (!_listening) return;
    EventManager::StopListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &DecalChanger::OnCharacterDeath));
}

void DecalChanger::OnCharacterDeath(const EventParam& param) {
    const engine::GameObject* character = _character.Get();
    if (character != nullptr && param.EventOrigin().Get() == character) TurnOffDecal();
}

void DecalChanger::Reflect(engine::Fields<DecalChanger>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("normalDecal", &DecalChanger::normalDecal);
    fields.Field("targetedDecal", &DecalChanger::targetedDecal);
    fields.Field("meshRenderer", &DecalChanger::meshRenderer);
}

}  // namespace gloam
