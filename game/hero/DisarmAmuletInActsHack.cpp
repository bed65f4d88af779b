/*
 * Checks once, at start, whether the current act's config is the chosen one, and if so marks the
 * amulet heal found among the hero's special attacks as disarmed.
 */
#include "game/hero/DisarmAmuletInActsHack.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserAmuletHeal.h"
#include "game/progression/ActManager.h"

namespace gloam {

void DisarmAmuletInActsHack::Start() {
    std::shared_ptr<ActData> act = ActManager::Instance()->currentAct();
    const ActConfig* current = act != nullptr ? act->config.get() : nullptr;
    auto* hero = GetComponent<PlayerCharacter>();
    PlayerAttacksManager* manager = hero != nullptr ? hero->attackManager.Get() : nullptr;
    // Acts match by config pointer, not by content; without the null check an unset whichAct would
    // equal the null of a missing act.
    if (whichAct != nullptr && current == whichAct.get() && manager != nullptr) {
        if (auto* amulet = manager->GetAttackByClass<UserAmuletHeal>(AttackType::Special)) amulet->disarmed = true;
    }
    engine::Object::Destroy(this);
}

void DisarmAmuletInActsHack::Reflect(engine::Fields<DisarmAmuletInActsHack>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("whichAct", &DisarmAmuletInActsHack::whichAct);
}

}  // namespace gloam
