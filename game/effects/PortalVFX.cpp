#include "game/effects/PortalVFX.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"

namespace gloam {

void PortalVFX::Show() { gameObject().SetActive(true); }

void PortalVFX::Hide() { gameObject().SetActive(false); }

void PortalVFX::Reflect(engine::Fields<PortalVFX>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
