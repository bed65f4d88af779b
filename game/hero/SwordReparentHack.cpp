/*
 * Reparents each listed transform on waking, skipping empty references, then destroys only this
 * component, so the object stays as the new parent.
 */
#include "game/hero/SwordReparentHack.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void SwordReparentHack::Awake() {
    for (const auto& listed : objectsToReparent) {
        if (engine::Transform* moved = listed.Get()) moved->SetParent(&transform(), true);
    }
    engine::Object::Destroy(this);
}

void SwordReparentHack::Reflect(engine::Fields<SwordReparentHack>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("objectsToReparent", &SwordReparentHack::objectsToReparent);
}

}  // namespace gloam
