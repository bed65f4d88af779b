/*
 * Supplies the fallbacks of the attack base and the reflected field names of attacks and their
 * per-shot records. Each PerformAttack form here ends in Unsupported, which throws, so a derived
 * attack works only through the forms it overrides.
 */
#include "game/combat/Attack.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Reflection.h"

namespace gloam {

// Built on the first call and then handed out again and again. All holders share one mutable
// object, so a change made through one pointer, such as SwitchTrackingTarget, shows up in all of
// them.
const std::shared_ptr<Attack::Tracking>& Attack::Tracking::Off() {
    static const std::shared_ptr<Tracking> off = std::make_shared<Tracking>();
    return off;
}

// Not pure virtual, so a derived attack without an override for a form still compiles and the gap
// shows when that form is called.
void Attack::PerformAttack() { Unsupported("PerformAttack()"); }

void Attack::PerformAttack(engine::Ref<engine::GameObject>) { Unsupported("PerformAttack(target)"); }

void Attack::PerformAttack(engine::Vector3) { Unsupported("PerformAttack(targetPosition)"); }

void Attack::PerformAttack(const WaveAttackSingleAttackData&) { Unsupported("PerformAttack(attackSingleAttackData)"); }

// Does not return. The message joins the object's debug name and the form, which tells apart the
// four overloads.
void Attack::Unsupported(const char* form) const {
    throw std::logic_error(DebugName() + " does not support " + form);
}

void Attack::Piercing::Reflect(engine::Fields<Piercing>& fields) {
    fields.Field("Enabled", &Piercing::Enabled);
    fields.Field("MaxPiercingTargets", &Piercing::MaxPiercingTargets);
}

void Attack::Ricochet::Reflect(engine::Fields<Ricochet>& fields) {
    fields.Field("Enabled", &Ricochet::Enabled);
    fields.Field("chance", &Ricochet::chance);
    fields.Field("count", &Ricochet::count);
    fields.Field("radius", &Ricochet::radius);
}

void Attack::Shrapnel::Reflect(engine::Fields<Shrapnel>& fields) {
    fields.Field("Enabled", &Shrapnel::Enabled);
    fields.Field("MaxTimeOffset", &Shrapnel::MaxTimeOffset);
}

void Attack::Tracking::Reflect(engine::Fields<Tracking>& fields) {
    fields.Field("Enabled", &Tracking::Enabled);
    fields.Field("MaxTrackingAngle", &Tracking::MaxTrackingAngle);
    fields.Field("MaxTrackingTime", &Tracking::MaxTrackingTime);
    fields.Field("TrackingTarget", &Tracking::TrackingTarget);
}

void Attack::Reflect(engine::Fields<Attack>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("disarmed", &Attack::disarmed);
    fields.Field("attackType", &Attack::attackType);
    fields.Field("shouldShake", &Attack::shouldShake);
    fields.Field("shakeCSS", &Attack::shakeCSS);
    fields.Field("pushbackForceFactor", &Attack::pushbackForceFactor);
    fields.Field("pushbackTimeFactor", &Attack::pushbackTimeFactor);
    fields.Field("armorPiercing", &Attack::armorPiercing);
    fields.Field("onAttackSFX", &Attack::onAttackSFX);
}

}  // namespace gloam
