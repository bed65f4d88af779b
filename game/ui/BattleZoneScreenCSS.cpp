/*
 * Registers the banner's two lines under the names "topText" and "bottomText" with the reflection
 * layer.
 */
#include "game/ui/BattleZoneScreenCSS.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void BattleZoneScreenCSS::Reflect(engine::Fields<BattleZoneScreenCSS>& fields) {
    fields.Field("topText", &BattleZoneScreenCSS::topText);
    fields.Field("bottomText", &BattleZoneScreenCSS::bottomText);
}

}  // namespace gloam
