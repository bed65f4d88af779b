#include "game/effects/BladestormDiscVFX.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"

namespace gloam {

void BladestormDiscVFX::Awake() {
    if (!selfTransform) selfTransform = &transform();
}

void BladestormDiscVFX::Show() { gameObject().SetActive(true); }

void BladestormDiscVFX::Hide() { gameObject().SetActive(false); }

void BladestormDiscVFX::Update() {
    if (engine::Transform* self = selfTransform.Get()) {
        self->Rotate(engine::Vector3(0.0f, spinSpeed * engine::Time::deltaTime(), 0.0f), engine::Space::Self);
    }
}

void BladestormDiscVFX::Reflect(engine::Fields<BladestormDiscVFX>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("selfTransform", &BladestormDiscVFX::selfTransform);
    fields.Field("spinSpeed", &BladestormDiscVFX::spinSpeed);
}

}  // namespace gloam
