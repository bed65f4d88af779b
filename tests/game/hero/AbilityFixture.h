#pragma once

#include <memory>

#include "game/hero/Ability.h"
#include "game/hero/IRevengeUpgrade.h"
#include "tests/game/hero/HeroFixture.h"

namespace gloam::testing {

// An owned revenge upgrade at some level value.
class TestRevengeUpgrade final : public UpgradeData, public IRevengeUpgrade {
public:
    TestRevengeUpgrade(Kind kind, float value) : kind_(kind), value_(value) {}
    Kind RevengeKind() const override { return kind_; }
    float RevengeValue() const override { return value_; }

private:
    Kind kind_;
    float value_;
};

// The hero of the hero fixture with abilities on a child of its own, listed in its `abilities`, and enemies
// that it hits and kills with plain records.
class AbilityFixture : public HeroFixture {
protected:
    template <class T>
    T& GiveAbility() {
        engine::GameObject& holder = engine::GameObject::Create("Abilities", hero->transform());
        T& ability = holder.AddComponent<T>();
        hero->abilities.emplace_back(&ability);
        return ability;
    }

    std::shared_ptr<Damage> HeroHit(float amount, AttackType type = AttackType::Melee, bool crit = false) {
        return std::make_shared<Damage>(amount, crit, type, engine::Ref<engine::GameObject>(&hero->gameObject()));
    }

    void Kill(Character& enemy, AttackType type = AttackType::Melee) { enemy.TakeDamage(HeroHit(10000, type), std::nullopt, 1.0f); }

    // A hit on the hero from `from`.
    std::shared_ptr<Damage> HitHero(float amount, Character& from) {
        auto dmg = std::make_shared<Damage>(amount, false, AttackType::Melee, engine::Ref<engine::GameObject>(&from.gameObject()));
        hero->TakeDamage(dmg, std::nullopt, 1.0f);
        return dmg;
    }

    PlayerCharacter* hero = nullptr;
};

}  // namespace gloam::testing
