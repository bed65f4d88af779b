/*
 * Each frame advances one shared angle and places the held orbitals around this object's position
 * from it, so their spacing does not depend on where they were before.
 */
#include "game/hero/OrbitalAbility.h"

#include <cmath>
#include <numbers>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"

namespace gloam {

void OrbitalAbility::Update() {
    if (orbitals.empty()) return;
    o += rotationSpeed * engine::Time::deltaTime();
    const engine::Vector3 centre = transform().position();
    // Emptied references still count in the size, so a lost orbital leaves a gap: with four
    // entries the rest stay a quarter turn apart.
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(orbitals.size());
    for (std::size_t i = 0; i < orbitals.size(); ++i) {
        Orbital* orbital = orbitals[i].Get();
        if (orbital == nullptr) continue;
        const float a = step * static_cast<float>(i) + o;
        orbital->transform().SetPosition(centre + engine::Vector3(radius * std::cos(a), 1.0f, radius * std::sin(a)));
    }
}

void OrbitalAbility::Reflect(engine::Fields<OrbitalAbility>& fields) {
    fields.Base<PlayerCharacterAbility>();
    fields.Field("radius", &OrbitalAbility::radius);
    fields.Field("rotationSpeed", &OrbitalAbility::rotationSpeed);
    fields.Field("orbitals", &OrbitalAbility::orbitals);
}

}  // namespace gloam
