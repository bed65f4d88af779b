#include "game/hero/Ability.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void Ability::Start() {
    isActive.onTrue.Add(Handler<>::Bind(*this, &Ability::Activated));
    isActive.onFalse.Add(Handler<>::Bind(*this, &Ability::Deactivated));
    wired_ = true;
    isActive.Init();
    PostStart();
}

// Its listeners go with it, so a destroyed hero leaves nothing on the bus.
void Ability::OnDestroy() {
    if (wired_ && isActive.Value()) OnDeactivated();
}

void Ability::Reflect(engine::Fields<Ability>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Property("isActive", &Ability::ActiveValue, &Ability::SetActiveValue);
    fields.Field("level", &Ability::level);
    fields.Field("iconPath", &Ability::iconPath);
}

}  // namespace gloam
