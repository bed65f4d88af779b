/*
 * Runs both ends of an effect's life. Start copies the visual onto a live target, then calls
 * OnEffectStart, with or without a visual; Destroy removes the visual, leaves the group through
 * removeCallback, then calls OnEffectExpired. Derived effects put their own behaviour into those
 * two hooks.
 */
#include "game/combat/Buff.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"
#include "game/hero/IHeroExperience.h"

namespace gloam {

void Buff::Start() {
    engine::GameObject* visual = vfxTemplate.Get();
    Character* carrier = target.Get();
    if (visual != nullptr && carrier != nullptr) {
        engine::Vector3 position = carrier->transform().position() + attachmentPoint;
        vfx = &engine::Instantiate(*visual, position, engine::Quaternion::identity(), carrier->transform());
    }
    OnEffectStart();
}

void Buff::Destroy() {
    // Leaving the group may drop the last reference to this effect.
    std::shared_ptr<Buff> self = shared_from_this();
    if (engine::GameObject* visual = vfx.Get()) engine::Object::Destroy(visual);
    // Empty for an effect that was never added to a group. The group raises its expired event
    // inside this call, so listeners hear of the end before OnEffectExpired runs.
    if (removeCallback) removeCallback();
    OnEffectExpired();
}

float Buff::HeroXpMultiplier() const {
    auto* hero = dynamic_cast<IHeroExperience*>(playerCharacterOwner.Get());
    return hero != nullptr ? hero->XpMultiplier().currentValue() : 0.0f;
}

void Buff::Reflect(engine::Fields<Buff>& fields) {
    fields.Field("name", &Buff::name);
    fields.Field("level", &Buff::level);
    fields.Field("charges", &Buff::charges);
    fields.Field("iconPath", &Buff::iconPath);
    fields.Field("visualVFX", &Buff::visualVFX);
    fields.Field("stackingType", &Buff::stackingType);
    fields.Field("vfxTemplate", &Buff::vfxTemplate);
    fields.Field("attachmentPoint", &Buff::attachmentPoint);
}

}  // namespace gloam
