/*
 * Registers the encounter style's fields with the engine's reflection, each under its member's own
 * name; the names are plain strings, so renaming a member does not change the name it is
 * registered under.
 */
#include "game/ui/EncounterBarCSS.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void EncounterBarCSS::Reflect(engine::Fields<EncounterBarCSS>& fields) {
    fields.Field("foregroundColor1", &EncounterBarCSS::foregroundColor1);
    fields.Field("foregroundColor2", &EncounterBarCSS::foregroundColor2);
    fields.Field("foreground", &EncounterBarCSS::foreground);
    fields.Field("portraitIcon", &EncounterBarCSS::portraitIcon);
    fields.Field("encounterName", &EncounterBarCSS::encounterName);
    fields.Field("encounterColoredText", &EncounterBarCSS::encounterColoredText);
}

}  // namespace gloam
