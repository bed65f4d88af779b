#include "game/combat/BurnDebuff.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void BurnDebuff::Reflect(engine::Fields<BurnDebuff>& fields) { fields.Base<DotDebuff>(); }

}  // namespace gloam
