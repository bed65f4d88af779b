/*
 * Exercises the character base class through plain fighters: setup in the first frame, damage,
 * death, slowdown, locks, and stats derived from a hero. Two fighters and an event recorder exist
 * before each test begins, and stepping the first frame completes their setup. Deaths and kills
 * are read from the recorded events, visible effects from the animator, particles and model. Timed
 * effects are checked shortly before and after the moment they are due.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/combat/AttackTypeResistanceData.h"
#include "game/combat/DeriveBaseFromPowerStat.h"
#include "game/hero/IHeroPowerStats.h"
#include "game/foundation/CoroutineRunner.h"
#include "tests/game/combat/FighterFixture.h"
#include "tests/support/EventRecorder.h"

namespace gloam::testing {
namespace {

// A hero stand-in with its three power stats.
class PoweredFighter final : public Character, public IHeroPowerStats {
public:
    // Has nothing to hook up, but needs a body so that the class can be instantiated.
    void HookToAnimationEvents() override {}
    CharacterStat& MeleePower() override { return meleePower; }
    CharacterStat& RangedPower() override { return rangedPower; }
    CharacterStat& SpecialPower() override { return specialPower; }
    // Three different values, so reading the wrong power stat changes the result.
    ConstantCharacterStat meleePower{"MeleePower", 10};
    ConstantCharacterStat rangedPower{"RangedPower", 20};
    ConstantCharacterStat specialPower{"SpecialPower", 30};
};

class CharacterTest : public FighterFixture {
protected:
    TestFighter& fighter = MakeFighter("Fighter", Vector3(0, 0, 0), 100);
    TestFighter& other = MakeFighter("Other", Vector3(3, 0, 0), 100);
    // Exists before the first frame is stepped, so it also hears the spawn events that both
    // fighters send in that frame.
    EventRecorder events;
};

// Everything is set before the first step, because the character takes over its agent, animator
// and resistance values in that frame.
TEST_F(CharacterTest, FirstFrameSetsUpAndAnnouncesTheCharacter) {
    fighter.hitPoints.SetCurrentValue(250);  // clamped at start
    fighter.agent->height = 1.8f;
    fighter.agent->angularSpeed = 360;
    fighter.animator->SetSpeed(1.25f);
    auto shared = std::make_shared<AttackTypeResistanceData>();
    shared->RunCreationHooks();
    fighter.damageResistanceTable = shared;
    StepFrames(1);
    EXPECT_EQ(fighter.hookUps, 1);
    EXPECT_FLOAT_EQ(fighter.hitPoints.currentValue(), 100);
    EXPECT_FLOAT_EQ(fighter.animatorDefaultSpeed, 1.25f);
    EXPECT_FLOAT_EQ(fighter.AgentHeight(), 1.8f);
    EXPECT_FLOAT_EQ(fighter.AgentAngularSpeed(), 360);
    // A character that stands still is an obstacle for others. Agent and obstacle are not enabled
    // together here.
    EXPECT_FALSE(fighter.agent->enabled());
    EXPECT_TRUE(fighter.obstacle->enabled());
    ASSERT_NE(fighter.damageResistance(), nullptr);
    // Changes the fighter's resistance and then looks at the shared table. The table still holds
    // 0, so the character works on a copy and does not alter other users of the asset.
    fighter.damageResistance()->ChangeResistance(AttackType::Melee, 90);
    EXPECT_FLOAT_EQ(shared->resistancesHash.at(AttackType::Melee), 0);
    // One from each of the two fighters in the fixture.
    EXPECT_EQ(events.Count(EventManager::CharacterSpawned), 2);
    EXPECT_EQ(events.heard.front().name, "OnCharacterSpawned");
}

TEST_F(CharacterTest, TheAnimatorMirrorsInterruptibility) {
    StepFrames(1);
    // The animator is only brought up to date during a frame, so each change is followed by a step
    // before it is read.
    fighter.Interruptible = false;
    StepFrames(1);
    EXPECT_FALSE(fighter.animator->GetBool("IsInterruptible"));
    fighter.Interruptible = true;
    StepFrames(1);
    EXPECT_TRUE(fighter.animator->GetBool("IsInterruptible"));
    EXPECT_FALSE(fighter.animator->GetBool("Shielded"));
}

TEST_F(CharacterTest, KillDiesOnceWithoutAKiller) {
    StepFrames(1);
    fighter.Kill();
    // The second call must do nothing, or the death would be announced twice.
    fighter.Kill();
    EXPECT_TRUE(fighter.IsDead());
    EXPECT_EQ(events.Count(EventManager::CharacterDeath), 1);
    EXPECT_EQ(events.Count(EventManager::CharacterIsKilled), 0);
    EXPECT_FALSE(fighter.agent->enabled());
    EXPECT_FALSE(fighter.obstacle->enabled());
    for (auto* collider : fighter.gameObject().GetComponents<engine::Collider>()) EXPECT_FALSE(collider->enabled());
    // After death even an explicit request must not turn the obstacle on again.
    fighter.MakeObstacle(true, true);
    EXPECT_FALSE(fighter.obstacle->enabled());  // frozen
    StepFrames(1);
    EXPECT_TRUE(fighter.animator->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
    // Longer than the 2.1 s after which a fighter marked for removal is gone, so this one clearly
    // stays.
    StepSeconds(3);
    EXPECT_FALSE(fighter.gameObject().isDestroyed());  // only enemies go
}

TEST_F(CharacterTest, MutualLethalHitsKillBothAndNameTheDeadKiller) {
    StepFrames(1);
    other.TakeDamage(Hit(150, AttackType::Ranged, &fighter), std::nullopt, 1.0f);
    // The attacker is already dead here, as from a shot still in flight. The damage must count all
    // the same and be credited to it.
    fighter.TakeDamage(Hit(150, AttackType::Special, &other), std::nullopt, 1.0f);
    EXPECT_TRUE(fighter.IsDead());
    EXPECT_TRUE(other.IsDead());
    std::vector<std::string> kills;
    for (const auto& heard : events.heard) {
        // Spawns and deaths are recorded in the same list, so only the kills are picked out, in
        // the order they happened.
        if (heard.name != EventManager::CharacterIsKilled) continue;
        kills.push_back(heard.param.EventOrigin()->name + " killed " + heard.param.EventTarget()->name + " by " +
                        std::string(ToString(*heard.param.AdditionalParam().As<AttackType>())));
    }
    EXPECT_EQ(kills, (std::vector<std::string>{"Fighter killed Other by Ranged", "Other killed Fighter by Special"}));
}

TEST_F(CharacterTest, EnemiesAreDestroyedAfterTheirFade) {
    struct Case {
        bool withModel;
        float destroyedAfter;
    };
    // With a model the removal waits for the fade and comes at 2.1 s. Without one it comes after 1
    // s.
    for (const Case c : {Case{true, 2.1f}, Case{false, 1.0f}}) {
        TestFighter& enemy = MakeFighter("Enemy", Vector3(-3, 0, 0), 10);
        enemy.destroyAfterDeath = true;
        if (c.withModel) GiveModel(enemy);
        StepFrames(1);
        // Turns false once the object is destroyed, so it can be tested afterwards, when the plain
        // `enemy` reference may no longer be used.
        Ref<engine::GameObject> object(&enemy.gameObject());
        enemy.TakeDamage(Hit(20), std::nullopt, 1.0f);
        // The two steps enclose the expected moment by 0.05 s on either side.
        StepSeconds(c.destroyedAfter - 0.05f);
        EXPECT_TRUE(object) << c.withModel;
        StepSeconds(0.1f);
        EXPECT_FALSE(object) << c.withModel;
    }
}

TEST_F(CharacterTest, HitsTintAndDeathFadesTheModel) {
    engine::MeshRenderer& body = GiveModel(fighter);
    StepFrames(1);
    fighter.TakeDamage(Hit(10), std::nullopt, 1.0f);
    StepSeconds(0.3f);
    EXPECT_TRUE(ColorNear(body.ShownColor(CharacterModel::BaseColorId()), {1, 0, 0, 1}));
    // The tint is still held at this point, so the fade has to take over from a running hit
    // colour.
    fighter.Kill();
    StepSeconds(0.6f);  // 0.1 s delay, then half the fade
    EXPECT_NEAR(body.ShownColor(CharacterModel::BaseColorId()).a, 0.5f, 0.05f);
    // Now 1.2 s after death, past the end of the fade at 1.1 s.
    StepSeconds(0.6f);
    EXPECT_NEAR(body.ShownColor(CharacterModel::BaseColorId()).a, 0.0f, 1e-4f);
}

TEST_F(CharacterTest, ANewSlowReplacesTheRunningOneAndRestoresTheDefault) {
    StepFrames(1);
    fighter.SlowAnimator(0.2f, 1.0f);
    EXPECT_FLOAT_EQ(fighter.animator->speed(), 0.2f);
    StepSeconds(0.5f);
    fighter.SlowAnimator(0.5f, 1.0f);
    // Now 1.2 s after the first slow, whose restore was due at 1.0 s, and 0.7 s after the second,
    // which is still running.
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(fighter.animator->speed(), 0.5f);  // the first restore was cancelled
    StepSeconds(0.4f);
    // The second restore was due at 1.5 s. It returns to the speed noted at setup and not to the
    // 0.2 that was active when the second slow began.
    EXPECT_FLOAT_EQ(fighter.animator->speed(), 1.0f);

    fighter.SlowAnimator(0.1f, 1.0f);
    engine::Object::Destroy(fighter.gameObject());
    StepSeconds(1.5f);  // the restore finds the character gone and leaves it
    // A speed that is not a number is rejected with an exception. The other fighter is used
    // because the first is gone.
    EXPECT_THROW(other.SlowAnimator(std::nanf(""), 1.0f), std::invalid_argument);
}

TEST_F(CharacterTest, MovementParticlesFollowTheRequestUntilDeath) {
    auto& particles = engine::GameObject::Create("Dust", fighter.transform()).AddComponent<engine::ParticleSystem>();
    fighter.movementParticles = &particles;
    StepFrames(1);
    fighter.PlayMovementParticles(true);
    EXPECT_TRUE(particles.isPlaying());
    fighter.Kill();
    EXPECT_FALSE(particles.isPlaying());
    // A request after death is ignored, so the particles stay off.
    fighter.PlayMovementParticles(true);
    EXPECT_FALSE(particles.isPlaying());
}

TEST_F(CharacterTest, DerivedBasesFollowTheFirstHerosPowerStat) {
    auto& hero = Create("Hero").AddComponent<PoweredFighter>();
    DeriveBaseFromPowerStat base;
    // Used as long as no hero is set, and also with a hero while the stat type is SINGLE.
    base.singleValue = 7;
    EXPECT_FLOAT_EQ(base.value(), 7);
    base.playerCharacter = &hero;
    EXPECT_FLOAT_EQ(base.value(), 7);  // SINGLE
    base.statType = DeriveBaseFromPowerStat::StatType::RP;
    base.mulPenalty = 0.5f;
    base.valPenalty = 1;
    // The factor comes before the addition: 20 * 0.5 + 1 = 11. The other order would give 10.5.
    EXPECT_FLOAT_EQ(base.value(), 11);
    hero.rangedPower.AddModifier(std::make_shared<StatModifier>("Up", 10, ModifierType::Flat, ModifierDuration::Permanent));
    // The modifier lifts the stat to 30, and 30 * 0.5 + 1 = 16. The value is computed anew at each
    // call, so the change shows at once.
    EXPECT_FLOAT_EQ(base.value(), 16);

    auto& second = Create("Second").AddComponent<PoweredFighter>();
    base.playerCharacter = &second;
    EXPECT_FLOAT_EQ(base.value(), 16);  // the first hero's stat is kept while it lives
    engine::Object::Destroy(hero.gameObject());
    StepFrames(1);
    // With the first hero gone, the stat is looked up again on the second, whose unmodified 20
    // gives 11.
    EXPECT_FLOAT_EQ(base.value(), 11);
    base.playerCharacter = &fighter;
    base.statType = DeriveBaseFromPowerStat::StatType::MP;
    // Neither the plain fighter nor the new stat type causes a new lookup while the stat in use
    // lives. The second hero's melee power of 10 would have given 6.
    EXPECT_FLOAT_EQ(base.value(), 11);  // still the second hero's
}

// A lock holds if either the state or the manual flag asks for it, so releasing the state's lock
// does not undo a manual one.
TEST_F(CharacterTest, LocksCombineStateAndManualFlags) {
    fighter.SetMovementLock(true);
    EXPECT_TRUE(fighter.MovementLock());
    fighter.SetMovementLock(false);
    fighter.ManualMovementLock = true;
    EXPECT_TRUE(fighter.MovementLock());
    fighter.SetRotationLock(false);
    EXPECT_FALSE(fighter.RotationLock());
    fighter.ManualRotationLock = true;
    fighter.SetRotationLock(false);
    EXPECT_TRUE(fighter.RotationLock());
}

}  // namespace
}  // namespace gloam::testing
