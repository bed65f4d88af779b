/*
 * Looks up the graphic beside the effect each time it is needed and marks its vertices dirty when
 * the effect is enabled or disabled; without a graphic, nothing happens.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::SetVerticesDirty() const {
    if (Graphic* target = graphic()) target->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() { SetVerticesDirty(); }

void BaseMeshEffect::OnDisable() { SetVerticesDirty(); }

void BaseMeshEffect::Reflect(Fields<BaseMeshEffect>& fields) { fields.Base<Behaviour>(); }

}  // namespace engine
