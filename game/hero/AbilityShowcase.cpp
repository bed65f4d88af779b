/*
 * Sets up and switches on the abilities of one hero when the scene object starts. Four steps run
 * in order: the listed abilities, the defences, the orbital ring and the summons. Each looks up
 * what it needs on the hero and skips what is absent, so a hero with only some of the abilities is
 * fine. Tuning values come partly from constants here and partly from the component's reflected
 * fields.
 */
#include "game/hero/AbilityShowcase.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "game/hero/BombardmentAbility.h"
#include "game/hero/BubbleShield.h"
#include "game/hero/FrenzyMoveSpeedAbility.h"
#include "game/hero/GhostSummonAbility.h"
#include "game/hero/HeroInvulnerabilityShield.h"
#include "game/hero/KillStreakAbility.h"
#include "game/hero/LongShot.h"
#include "game/hero/OrbitalAbility.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/Revenge.h"
#include "game/hero/SwordSpecialistAbility.h"
#include "game/hero/TapAttackSpecialistAbility.h"

namespace gloam {

void AbilityShowcase::Start() {
    PlayerCharacter* player = hero.Get();
    // With no hero assigned, or one already gone, the showcase does nothing.
    if (player == nullptr) return;
    SwitchOnReactiveAbilities(*player);
    SwitchOnDefences(*player);
    FillRing(*player);
    SwitchOnSummons(*player);
}

void AbilityShowcase::SwitchOnReactiveAbilities(PlayerCharacter& player) {
    // The three Setup calls and the long shot multiplier come before the loop that activates the
    // abilities, so activation already finds the tuned values.
    if (auto* sword = player.GetAbility<SwordSpecialistAbility>()) {
        sword->Setup(AttackType::Melee, StatModifier("SwordSpecialist", 0.5f, ModifierType::Flat, ModifierDuration::Permanent), 1);
    }
    if (auto* tap = player.GetAbility<TapAttackSpecialistAbility>()) {
        tap->Setup(AttackType::Special, StatModifier("TapSpecialist", 0.5f, ModifierType::Flat, ModifierDuration::Permanent), 2);
    }
    if (auto* frenzy = player.GetAbility<FrenzyMoveSpeedAbility>()) {
        frenzy->Setup(3.0f, StatModifier("Frenzy", 0.2f, ModifierType::Percentage, ModifierDuration::Temporary));
    }
    if (auto* longShot = player.GetAbility<LongShot>()) longShot->distanceAsDamageMultiplier = 0.75f;
    for (const auto& ability : player.abilities) {
        // This covers every live entry of the list, including abilities that are not named in this
        // method. One whose Start has not run yet gets its activation callback there, as Start
        // runs the callback for the current value.
        if (Ability* live = ability.Get()) live->isActive.SetValue(true);
    }
    if (auto* streak = player.GetAbility<KillStreakAbility>()) {
        streak->AddBonus<KillStreakBonusRangedPower>(StatModifier("StreakPower", 1.0f, ModifierType::Flat, ModifierDuration::Permanent), 3);
    }
    if (auto* revenge = player.GetAbility<Revenge>()) {
        revenge->_lifestealActive = true;
        revenge->LifestealMultiplier = 0.5f;
        revenge->SetEnabled(true);
    }
}

void AbilityShowcase::SwitchOnDefences(PlayerCharacter& player) {
    if (auto* bubble = player.GetAbility<BubbleShield>()) {
        // One call adds one charge, so a count of 0 or less adds none.
        for (int charge = 0; charge < bubbleCharges; ++charge) bubble->AddCharge();
    }
    // This one is looked up as a component on the hero, not as an entry of its abilities, so the
    // activation loop above does not cover it.
    if (auto* cycle = player.GetComponent<HeroInvulnerabilityShield>()) cycle->SetIsActive(true);
}

void AbilityShowcase::FillRing(PlayerCharacter& player) {
    auto* bombardment = player.GetComponent<BombardmentAbility>();
    auto* ring = player.GetAbility<OrbitalAbility>();
    // Without a ring nothing is created, and the bombardment orbitals are skipped as well, even if
    // their component is present.
    if (ring == nullptr) return;
    if (bombardment != nullptr && bombardment->bombardmentOrbital.Get() != nullptr) {
        // The bombardment component makes these orbitals itself; only their owner is filled in
        // here.
        for (BombardmentOrbital* orbital : bombardment->ActivateBombardmentOrbitals(*bombardment->bombardmentOrbital, bombardmentOrbitals)) {
            orbital->owner = &player;
        }
    }
    for (const auto& orbitalTemplate : orbitalTemplates) {
        // Empty slots in the configured list are passed over, so the ring may get fewer orbitals
        // than the list has entries.
        if (orbitalTemplate.Get() == nullptr) continue;
        auto* orbital = engine::Instantiate(orbitalTemplate->gameObject()).GetComponent<Orbital>();
        // The ring receives a fresh copy of the template, and its owner is set before it is added,
        // so the ring never holds one without an owner.
        orbital->owner = &player;
        ring->orbitals.emplace_back(orbital);
    }
}

void AbilityShowcase::SwitchOnSummons(PlayerCharacter& player) {
    // The configured values are copied into one heap object that is handed to all the summons
    // found. It is shared between them, so a change made through one would show in the others, and
    // it does not depend on this component staying alive.
    auto level = std::make_shared<GhostSummonLevel>();
    level->damageStat = ghostLevel.damageStat;
    level->summonDuration = ghostLevel.summonDuration;
    for (GhostSummonAbility* summon : player.gameObject().GetComponentsInChildren<GhostSummonAbility>(true)) {
        summon->Activate(player, level, 3.0f, 5.0f);
    }
}

void AbilityShowcase::Reflect(engine::Fields<AbilityShowcase>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("hero", &AbilityShowcase::hero);
    fields.Field("orbitalTemplates", &AbilityShowcase::orbitalTemplates);
    fields.Field("bombardmentOrbitals", &AbilityShowcase::bombardmentOrbitals);
    fields.Field("bubbleCharges", &AbilityShowcase::bubbleCharges);
    fields.Field("ghostLevel", &AbilityShowcase::ghostLevel);
}

}  // namespace gloam
