#include "game/combat/DotDebuff.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"

namespace gloam {

void DotDebuff::OnTick() {
    Character* carrier = target.Get();
    if (carrier == nullptr) return;
    carrier->TakeDamage(damage, std::nullopt, HeroXpMultiplier());
}

void DotDebuff::Reflect(engine::Fields<DotDebuff>& fields) { fields.Base<TickBuff>(); }

}  // namespace gloam
