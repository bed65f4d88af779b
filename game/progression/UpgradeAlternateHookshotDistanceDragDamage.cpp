/*
 * Puts a drag handler on the hero's hookshot that gathers time and distance and turns them into
 * damage at intervals. Activation creates fresh counters and stores them in the handler; each drag
 * call then goes to DragTick, which may deal damage before it adds the new step. The counters
 * belong to the activation, not to one enemy.
 */
#include "game/progression/UpgradeAlternateHookshotDistanceDragDamage.h"

#include <memory>
#include <optional>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "game/combat/Damage.h"
#include "game/hero/UserAlternateHookshot.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

namespace {

  // What one activation's handler counts between ticks.
  struct DragState {
      float counter = 0.0f;
      // The tick interval to reach, fixed at activation; counter is the part that runs.
      float timer = 0.0f;
      float distance = 0.0f;
      float multiplier = 0.0f;
  };

  // The step of a frame whose tick fires counts toward the next tick.
  void DragTick(DragState& state, float armorPiercing, PlayerCharacter& hero, Character& enemy, float step) {
      state.counter += engine::Time::deltaTime();
      // With an interval of 0.1, frames of 0.04 s and steps of 0.5, the third call reaches 0.12
      // and fires for the 1.0 gathered by the first two. At a multiplier of 0.1 that is 1.0 * 10 *
      // 0.1 = 1 damage. The third step then opens the next tick. An interval of 0 fires on every
      // call.
      if (state.counter >= state.timer) {
          // A dead enemy takes no hit, yet the counters below still restart.
          if (!enemy.IsDead()) {
              auto hit = std::make_shared<Damage>(state.distance * 10.0f * state.multiplier, false, AttackType::Ability,
                                                  engine::Ref<engine::GameObject>(hero.gameObject()), armorPiercing);
              enemy.TakeDamage(hit, std::nullopt, 0.0f);
          }
          state.counter = 0.0f;
          state.distance = 0.0f;
      }
      state.distance += step;
  }


}  // namespace

void UpgradeAlternateHookshotDistanceDragDamage::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("tickInterval", &Level::tickInterval);
    fields.Field("distanceAsDamageMultiplier", &Level::distanceAsDamageMultiplier);
}

void UpgradeAlternateHookshotDistanceDragDamage::Activate(PlayerCharacter& hero) {
    auto* hookshot = HeroLoadout::Weapon<UserAlternateHookshot>(hero, AttackType::Alternate);
    if (hookshot == nullptr) return;
    // Shared ownership lets copies of the handler work on the same counters. The braces follow the
    // field order: counter, timer, distance, multiplier.
    auto state = std::make_shared<DragState>(DragState{0.0f, CurrentLevel().tickInterval, 0.0f, CurrentLevel().distanceAsDamageMultiplier});
    engine::Ref<UserAlternateHookshot> owner(hookshot);
    hookshot->onDragTick = [state, owner](PlayerCharacter& dragger, Character& enemy, float step) {
        // Read at each call, so later changes to the hookshot's armor piercing count; it is 0 once
        // the hookshot is gone.
        const float armorPiercing = owner.Get() != nullptr ? owner.Get()->armorPiercing : 0.0f;
        DragTick(*state, armorPiercing, dragger, enemy, step);
    };
}

void UpgradeAlternateHookshotDistanceDragDamage::Reflect(engine::Fields<UpgradeAlternateHookshotDistanceDragDamage>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeAlternateHookshotDistanceDragDamage::levels);
}

}  // namespace gloam
