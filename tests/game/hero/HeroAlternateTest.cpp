/*
 * Fires the hero's alternate weapons through the attack manager and checks damage, energy, events
 * and the locks they hold. AddAttacks makes the weapons while the hero is being built; GiveHands
 * runs afterwards, because it hangs the sword holder and the hook's rest on the finished hero.
 * Hero() joins the two steps, arms the weapon with the given id and leaves 50 energy. The tests
 * then step time in slices, to look at a shot half way and again after its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/effects/HookRopeVFX.h"
#include "game/hero/HookshotGripPoint.h"
#include "game/hero/UserAlternateHookshot.h"
#include "game/hero/UserBoomerangSwordAlternateAttack.h"
#include "game/hero/UserParabolicAlternateAttack.h"
#include "game/hero/UserShotgunAlternateAttack.h"
#include "tests/game/hero/WeaponFixture.h"

namespace gloam::testing {
namespace {

using engine::Vector3;

// The alternate weapons beside the fixture's: shotgun 1, hookshot 2 (the id the hook clips play for),
// boomerang 3, lobbed shot 4; each costs 20.
class HeroAlternateTest : public WeaponFixture {
protected:
    void AddAttacks(engine::Transform& attacks) override {
        shotgun = &MakeWeapon<UserShotgunAlternateAttack>("Shotgun", attacks, 1);
        shotgun->projectilePrefab = bulletTemplate;
        // Counts how often the shotgun applies its extra hit effects, which the test expects once
        // per pellet.
        shotgun->AdditionalHitEffects["count"] = [this](const Projectile::ObjectsHit&, const std::shared_ptr<Damage>&) {
            ++extraEffects;
        };
        hookshot = &MakeWeapon<UserAlternateHookshot>("Hookshot", attacks, 2);
        hookshot->maxRange = 9.0f;
        boomerang = &MakeWeapon<UserBoomerangSwordAlternateAttack>("Boomerang", attacks, 3);
        lobbed = &MakeWeapon<UserParabolicAlternateAttack>("Lobbed", attacks, 4);
        lobbed->projectilePrefab = rocketTemplate;
        lobbed->maxRange = 6.0f;
    }

    // The hand the thrown sword leaves and comes back to, and the hook's rest on the hero.
    void GiveHands(PlayerCharacter& hero) {
        engine::GameObject& holder = engine::GameObject::Create("SwordHolder", hero.transform());
        holder.transform().SetLocalPosition({0.4f, 1.0f, 0.3f});
        boomerang->swordHolder = &holder.transform();
        boomerang->defaultSword = &engine::GameObject::Create("SwordModel", holder.transform()).transform();
        engine::GameObject& attach = engine::GameObject::Create("HookAttach", hero.transform());
        attach.transform().SetLocalPosition({0.3f, 1.1f, 0.4f});
        engine::GameObject& hookObject = Create("Hook");
        // Inactive before the rope is added, so that attachPoint is set before the rope can wake.
        // The hookshot test expects the hook to be inactive again once the shot is over.
        hookObject.SetActive(false);
        auto& rope = hookObject.AddComponent<HookRopeVFX>();
        rope.attachPoint = &attach.transform();
        hookshot->hook = &rope;
        lobbed->skillShotPosition = hero.firePosition;
    }

    PlayerCharacter& Hero(int alternateId) {
        PlayerCharacter& hero = MakeArmedHero({0, 0, alternateId, 1});
        GiveHands(hero);
        // Enough for two shots at 20 each, with 10 left over.
        hero.energyPoints.SetCurrentValue(50);
        return hero;
    }

    UserShotgunAlternateAttack* shotgun = nullptr;
    UserAlternateHookshot* hookshot = nullptr;
    UserBoomerangSwordAlternateAttack* boomerang = nullptr;
    UserParabolicAlternateAttack* lobbed = nullptr;
    int extraEffects = 0;
};

TEST_F(HeroAlternateTest, TheShotgunsPelletsAllHitAndSpendTheirEnergyAndWithoutItOnlyPuff) {
    PlayerCharacter& hero = Hero(1);
    // Five pellets of 10 take 50 from these 200 hit points, so the target outlives the shots of
    // the whole test.
    Target& target = MakeTarget("Target", {0, 0, 4}, 200.0f);
    target.GetComponent<Pushback>()->pushbackForce = 0.0f;  // stays where the pellets meet it
    StepFrames(1);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Alternate, &target.gameObject()));
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(target.hitPoints.currentValue(), 150.0f);
    // The shot costs 20 and each of the five pellets brings 5 back: 50 - 20 + 25 = 55.
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 50.0f - 20.0f + 5 * 5.0f);
    EXPECT_EQ(extraEffects, 5);
    EXPECT_EQ(events.Count(EventManager::OnPlayerCharacterAttackEnded), 1);

    // Short of energy the manager still starts it (it never skips), and it only puffs.
    hero.energyPoints.SetCurrentValue(5);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Alternate, &target.gameObject()));
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(target.hitPoints.currentValue(), 150.0f);
    // The puff runs to its end like a real shot and reports it, so the hero is not left performing
    // an attack.
    EXPECT_EQ(events.Count(EventManager::OnPlayerCharacterAttackEnded), 2);

    // As the automatic extra attack it fires for nothing.
    AttackTargetingData automatic;
    automatic.isAutoAlternate = true;
    // The three phases are called by hand, past the manager. The hero was left with 5 energy,
    // below the cost of 20, and still five pellets land and take the target from 150 to 100.
    shotgun->PreAttack(automatic);
    shotgun->PerformAttack();
    shotgun->PostAttack();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(target.hitPoints.currentValue(), 100.0f);
}

TEST_F(HeroAlternateTest, TheLobbedShotFliesFromThePoolAndTheSameCopyFliesAgain) {
    MakeFloor();
    PlayerCharacter& hero = Hero(4);
    // The shot starts at the fire point, 0.5 ahead of the hero, and has a range of 6, which adds
    // up to the target's 6.5.
    Target& target = MakeTarget("Target", {0, 0, 6.5f});
    StepFrames(1);
    // No target is passed and the module that picks a focus is off, so the hero's own facing,
    // along +z, has to bring the shot there.
    hero.targetingModuleKeyboard->SetEnabled(false);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Alternate));
    StepSeconds(0.3f);
    const auto flying = engine::GameObject::FindGameObjectsWithTag("Rocket");
    ASSERT_EQ(flying.size(), 1u);
    // Keeps hold of this copy while it lies inactive, so that the second throw can be compared
    // with it by identity and not just by tag.
    const engine::Ref<engine::GameObject> first(flying.front());
    StepSeconds(1.5f);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_LT(target.hitPoints.currentValue(), 100.0f);
    // One enemy hit gives back 5, which leaves 35 and so enough for the second throw at 20.
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 50.0f - 20.0f + 5.0f);

    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Alternate));
    StepSeconds(0.3f);
    ASSERT_EQ(engine::GameObject::FindGameObjectsWithTag("Rocket").size(), 1u);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Rocket").front(), first.Get());
}

// The same throw at three frame rates: the same hits, and the sword back in the hand at the same time.
class BoomerangFrameRateTest : public HeroAlternateTest, public ::testing::WithParamInterface<float> {};

TEST_P(BoomerangFrameRateTest, TheThrowStaysHitsAndReturnsExactlyToTheHandAtAnyFrameRate) {
    const float frame = GetParam();
    PlayerCharacter& hero = Hero(3);
    // A stay of 2.5 s with an interval of 1 s has room for hits after 1 s and 2 s. The half second
    // left over keeps the frame length from adding or losing one.
    boomerang->destinationStayDuration = 2.5f;
    boomerang->dotInterval = 1.0f;
    engine::Transform& holder = *boomerang->swordHolder;
    // Taken before the throw, because the end of the test asks for the same parent and for exactly
    // this position, with no tolerance for drift.
    const Vector3 rest = holder.localPosition();
    // In line with the sword holder at x 0.4, and 9 units beyond its z of 0.3, which is the far
    // end of the throw.
    Target& target = MakeTarget("Target", {0.4f, 0, 9.3f}, 200.0f);
    StepFrames(1, frame);
    hero.targetingModuleKeyboard->SetEnabled(false);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Alternate));
    // The way out takes 9/22 s, about 0.41 s, so at 0.5 s the sword is already in its stay.
    StepSeconds(0.5f, frame);
    EXPECT_TRUE(boomerang->Thrown());
    EXPECT_TRUE(sword->disarmed);
    EXPECT_FALSE(hero.attackManager->TryInvokeAttack(AttackType::Melee));
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 30.0f);  // no energy back: the boomerang reports no hits

    // Out 9/22 s, a stay of 2.5 s, back 9/15 s: about 3.5 s after the throw's frame.
    StepSeconds(2.8f, frame);
    EXPECT_TRUE(boomerang->Thrown());
    StepSeconds(0.6f, frame);
    EXPECT_FALSE(boomerang->Thrown());
    EXPECT_EQ(holder.parent(), &hero.transform());
    EXPECT_EQ(holder.localPosition(), rest);
    EXPECT_FALSE(sword->disarmed);
    EXPECT_FALSE(boomerang->disarmed);
    // One hit out, two while it stays, one as it turns back.
    EXPECT_FLOAT_EQ(target.hitPoints.currentValue(), 160.0f);
    EXPECT_EQ(events.Count(EventManager::PlayerDamageInflicted), 0);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, BoomerangFrameRateTest, ::testing::Values(1.0f / 30, 1.0f / 60, 1.0f / 144));

TEST_F(HeroAlternateTest, TheHookshotPullsAnEnemyToTheHeroAndLetsTheHeroGoWhenItEnds) {
    PlayerCharacter& hero = Hero(2);
    Target& target = MakeTarget("Target", {0, 0, 8});
    // Gives the targeting a few frames to choose the enemy; the next line stops the test if it has
    // no focus yet.
    StepFrames(3);
    ASSERT_NE(hero.ActiveTargetingModule()->CurrentFocus(), nullptr);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Alternate, &target.gameObject()));
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 30.0f);
    StepSeconds(0.4f);
    // While the hook is out the hero can neither move nor be touched through its collider. Both
    // states have to be undone when the attack ends.
    EXPECT_TRUE(hero.MovementLock());
    EXPECT_FALSE(hero.GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(hero.attackManager->TryInvokeAttack(AttackType::Ranged));  // disarmed while the hook is out
    StepSeconds(2.5f);
    // The enemy is dragged from z 8 to 1.5 in front of the hero and takes one hit of 10 on the
    // way.
    EXPECT_NEAR(target.transform().position().z, 1.5f, 0.1f);
    EXPECT_FLOAT_EQ(target.hitPoints.currentValue(), 90.0f);
    EXPECT_EQ(events.Count(EventManager::OnPlayerCharacterAttackEnded), 1);
    EXPECT_FALSE(hero.MovementLock());
    EXPECT_TRUE(hero.GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(target.GetComponent<engine::Collider>()->enabled());
    // The disarm and the hook are looked at half a second after the locks, so the test does not
    // require them to end together with the attack.
    StepSeconds(0.5f);
    EXPECT_FALSE(ranged->disarmed);
    EXPECT_FALSE(hookshot->hook->gameObject().activeSelf());
}

TEST_F(HeroAlternateTest, AGripPointPullsTheHeroWithoutFocusOrEnergy) {
    PlayerCharacter& hero = Hero(2);
    engine::GameObject& grip = Create("Grip");
    grip.transform().SetPosition({0, 0, 6});
    grip.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
    grip.AddComponent<HookshotGripPoint>();
    // The shot would cost 20 at an enemy. With nothing to spend, it can start because of the grip
    // point.
    hero.energyPoints.SetCurrentValue(0);
    StepFrames(1);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Alternate));
    StepSeconds(2.5f);
    // The hero stops 1.5 short of the grip point at z 6, the same gap that is left between hero
    // and enemy after a drag.
    EXPECT_NEAR(hero.transform().position().z, 4.5f, 0.1f);
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 0.0f);
    EXPECT_EQ(events.Count(EventManager::OnPlayerCharacterAttackEnded), 1);
    EXPECT_FALSE(hero.MovementLock());
}

TEST_F(HeroAlternateTest, ATargetDyingMidDragReleasesTheHeroAndTheEnemy) {
    PlayerCharacter& hero = Hero(2);
    Target& target = MakeTarget("Target", {0, 0, 8});
    StepFrames(3);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Alternate, &target.gameObject()));
    StepSeconds(0.8f);
    // A finished drag would leave the target at 1.5, so a z above 3 shows that it is still under
    // way.
    ASSERT_GT(target.transform().position().z, 3.0f);  // mid-drag
    target.Kill();
    StepFrames(2);
    // Exactly one end: the death has to close the attack, and the rest of the drag must not close
    // it again.
    EXPECT_EQ(events.Count(EventManager::OnPlayerCharacterAttackEnded), 1);
    EXPECT_FALSE(hero.MovementLock());
    EXPECT_TRUE(hero.GetComponent<engine::Collider>()->enabled());
    // Compared again a second later, to show that nothing keeps pulling the body after the
    // release.
    const float stoppedAt = target.transform().position().z;
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(target.transform().position().z, stoppedAt);
    EXPECT_FALSE(ranged->disarmed);
}

}  // namespace
}  // namespace gloam::testing
