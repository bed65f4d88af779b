/*
 * Exercises timed effects on fighters: burns that tick, slows that change stats, and lightning
 * that jumps between enemies. An effect is built with an owner, a target and a duration, then
 * added to the target's buff or debuff group, which applies it and raises an event; stepping time
 * makes it tick and finally expire. Test doubles record what arrives: the enemy notes hits, the
 * bolt notes its two ends. Where a test relies on tick times, it steps a little past the whole
 * second so that frame rounding cannot decide the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Reflection.h"
#include "game/combat/AnimatorSlowDebuff.h"
#include "game/combat/AttackTypeResistanceData.h"
#include "game/combat/BurnDebuff.h"
#include "game/combat/CriticalStatusFire.h"
#include "game/combat/CriticalStatusLightning.h"
#include "game/combat/SlowDebuff.h"
#include "game/combat/ZapDebuff.h"
#include "game/enemies/IEnemy.h"
#include "game/hero/IHeroExperience.h"
#include "tests/game/combat/FighterFixture.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestClasses.h"

namespace gloam::testing {

// Notes every hit it takes, with the experience multiplier that came with it.
class TestEnemy final : public Character, public IEnemy {
public:
    void HookToAnimationEvents() override {}
    void TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData, float xp) override {
        // Noted before forwarding, because the base class may shrink the amount in this same
        // record and the pointer is moved away on the next line.
        hits.push_back({engine::Time::time(), dmg->Amount, xp});
        Character::TakeDamage(std::move(dmg), pushbackData, xp);
    }
    struct Taken {
        float time, amount, xp;
    };
    std::vector<Taken> hits;
};

class TestHero final : public Character, public IHeroExperience {
public:
    void HookToAnimationEvents() override {}
    CharacterStat& XpMultiplier() override { return xpMultiplier; }
    // Differs from 1 so that a hit carrying 1.5 proves the multiplier was taken from the hero.
    ConstantCharacterStat xpMultiplier{"XpMultiplier", 1.5f};
};

// A bolt that notes the two ends it was shown between.
class RecordingBolt final : public engine::Behaviour, public IChainLightningVisual {
public:
    void Show(Ref<engine::GameObject> a, Ref<engine::GameObject> b) override {
        Shown().push_back((a ? a->name : "-") + ">" + (b ? b->name : "-"));
    }
    // Static because the visual is given as a template object and the bolts on show are other
    // instances, which the test has no handle on. The list outlives a test, so the fixture has to
    // clear it.
    static std::vector<std::string>& Shown() {
        static std::vector<std::string> shown;
        return shown;
    }
    static void Reflect(engine::Fields<RecordingBolt>& fields) { fields.Base<engine::Behaviour>(); }
};
const gloam::testing::TestClasses registered([] { GLOAM_REGISTER_COMPONENT(RecordingBolt); });

namespace {

class BuffTest : public FighterFixture {
protected:
    BuffTest() {
        RecordingBolt::Shown().clear();
        StepFrames(1);
    }

    // Values are fractions of the base stat: -0.5 takes away half, 0.5 adds half.
    std::shared_ptr<StatModifier> Slow(const char* name, float value) {
        return std::make_shared<StatModifier>(name, value, ModifierType::Percentage, ModifierDuration::Temporary);
    }

    // Builds an effect from the hero on the enemy, unique unless told otherwise. Tests that need
    // another owner or target overwrite the field before adding it to a group.
    template <class T>
    std::shared_ptr<T> Effect(float duration, Buff::StackingType stacking = Buff::StackingType::UNIQUE) {
        auto effect = std::make_shared<T>();
        effect->owner = &hero;
        effect->playerCharacterOwner = &hero;
        effect->target = &enemy;
        effect->duration = duration;
        effect->stackingType = stacking;
        return effect;
    }

    // Four seconds at one tick per second makes four hits, so the default amount costs 20 points
    // in total.
    std::shared_ptr<BurnDebuff> Burn(float amount = 5) {
        auto burn = Effect<BurnDebuff>(4);
        burn->interval = 1;
        burn->damage = std::make_shared<Damage>(amount, false, AttackType::Ability, Ref<engine::GameObject>(&hero.gameObject()));
        return burn;
    }

    TestHero& hero = MakeFighter<TestHero>("Hero", Vector3(-4, 0, 0), 100);
    TestEnemy& enemy = MakeFighter<TestEnemy>("Enemy", Vector3(0, 0, 0), 100);
    EventRecorder events;
};

TEST_F(BuffTest, ABurnTicksFourTimesThenExpires) {
    enemy.debuffs->Add(Burn());
    StepSeconds(4.5f);
    ASSERT_EQ(enemy.hits.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // The first tick comes after a full interval, not when the effect is added, so the hits
        // fall at 1, 2, 3 and 4 seconds.
        EXPECT_NEAR(enemy.hits[i].time, 1.0f + static_cast<float>(i), 0.05f);
        EXPECT_FLOAT_EQ(enemy.hits[i].xp, 1.5f);
    }
    EXPECT_FLOAT_EQ(enemy.hitPoints.currentValue(), 80);
    EXPECT_TRUE(enemy.debuffs->elements.empty());
    EXPECT_EQ(events.Count(EventManager::OnDebuffApplied), 1);
    EXPECT_EQ(events.Count(EventManager::OnDebuffExpired), 1);
    for (const auto& heard : events.heard) {
        if (heard.name != EventManager::OnDebuffApplied) continue;
        EXPECT_EQ(heard.param.EventOrigin().Get(), &hero.gameObject());
        EXPECT_EQ(heard.param.EventTarget().Get(), &enemy.gameObject());
        EXPECT_NE(heard.param.AdditionalParam().Shared<Buff>(), nullptr);
    }
}

TEST_F(BuffTest, TheTargetsResistanceShrinksTheSameRecordAtEachTick) {
    TestEnemy& resistant = MakeFighter<TestEnemy>("Resistant", Vector3(2, 0, 0), 100);
    resistant.damageResistanceTable = std::make_shared<AttackTypeResistanceData>();
    resistant.damageResistanceTable->resistances = {{AttackType::Ability, 50}};
    // Run by hand after the resistances are filled in, since this table is created in code.
    resistant.damageResistanceTable->RunCreationHooks();
    StepFrames(1);
    auto burn = Burn();
    burn->target = &resistant;
    resistant.debuffs->Add(burn);
    StepSeconds(4.5f);
    std::vector<float> dealt;
    for (const auto& hit : resistant.hits) dealt.push_back(hit.amount);
    // All ticks share one damage record and the 50 percent resistance halves it in place. The
    // enemy notes 5 before it becomes 2.5, the next tick arrives with 2.5, and so on. The points
    // lost are therefore the halved values, 2.5 down to 0.3125.
    EXPECT_EQ(dealt, (std::vector<float>{5, 2.5f, 1.25f, 0.625f}));  // as each tick arrives
    EXPECT_FLOAT_EQ(resistant.hitPoints.currentValue(), 100 - (2.5f + 1.25f + 0.625f + 0.3125f));
}

TEST_F(BuffTest, ANewUniqueEffectReplacesAndRestarts) {
    auto first = Burn();
    // The second burn belongs to the hero, so a unique effect replaces its own kind even when the
    // owners differ.
    first->owner = &enemy;  // whoever applied it
    enemy.debuffs->Add(first);
    StepSeconds(2.5f);
    enemy.debuffs->Add(Burn());
    EXPECT_EQ(enemy.debuffs->elements.size(), 1u);
    StepSeconds(3.0f);
    // The first burn ticked at 1 and 2 seconds and was replaced at 2.5. The second counts from
    // there and ticks at 3.5, 4.5 and 5.5, which gives five hits; its fourth, at 6.5, comes in the
    // next step.
    EXPECT_EQ(enemy.hits.size(), 2u + 3u);  // two from the first, three of the second so far
    EXPECT_EQ(enemy.debuffs->elements.size(), 1u);
    StepSeconds(1.2f);
    EXPECT_EQ(enemy.hits.size(), 6u);
    EXPECT_TRUE(enemy.debuffs->elements.empty());
}

TEST_F(BuffTest, SlowsAddTheirModifiersWhileTheyLast) {
    enemy.movementSpeed = MovementSpeedStat("MovementSpeed", 4);
    auto a = Effect<SlowDebuff>(1);
    a->msMod = Slow("a", -0.5f);
    auto b = Effect<SlowDebuff>(2);
    b->msMod = Slow("b", -0.25f);
    enemy.debuffs->Add(a);
    enemy.debuffs->Add(b);
    // The replaced slow must take its modifier with it: 4 less 25 percent is 3, while both
    // together would give 1.
    EXPECT_FLOAT_EQ(enemy.movementSpeed.currentValue(), 3);  // only the second
    auto stacked = Effect<SlowDebuff>(1, Buff::StackingType::INDEPENDANT);
    stacked->msMod = Slow("c", -0.25f);
    enemy.debuffs->Add(stacked);
    // Percentages add up before they are applied: 4 * (1 - 0.25 - 0.25) = 2. Applying them one
    // after the other would give 2.25.
    EXPECT_FLOAT_EQ(enemy.movementSpeed.currentValue(), 2);
    EXPECT_FLOAT_EQ(b->progress(), 0);
    StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(enemy.movementSpeed.currentValue(), 3);
    // About 1.05 of 2 seconds have passed, or 0.525, which the tolerance allows for.
    EXPECT_NEAR(b->progress(), 0.5f, 0.03f);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(enemy.movementSpeed.currentValue(), 4);
    EXPECT_FLOAT_EQ(b->progress(), 1);
    // The group dropped the slow when it expired, so there is nothing left to remove.
    EXPECT_FALSE(enemy.debuffs->Remove(b));
}

TEST_F(BuffTest, AnimatorSlowsSlowTheAnimationsToo) {
    auto slow = Effect<AnimatorSlowDebuff>(1);
    slow->animatorMod = Slow("anim", -0.5f);
    slow->msMod = Slow("ms", -0.5f);
    enemy.movementSpeed = MovementSpeedStat("MovementSpeed", 4);
    enemy.debuffs->Add(slow);
    EXPECT_FLOAT_EQ(enemy.animator->speed(), 0.5f);
    EXPECT_FLOAT_EQ(enemy.movementSpeed.currentValue(), 2);
    StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(enemy.animator->speed(), 1);
    EXPECT_FLOAT_EQ(enemy.movementSpeed.currentValue(), 4);
}

TEST_F(BuffTest, TheVisualRidesOnTheTargetUntilTheEnd) {
    engine::GameObject& flame = Create("Flame");
    // The template is hidden; the effect shows its own instance, parented to the target so that it
    // moves along.
    flame.SetActive(false);
    auto burn = Burn();
    burn->vfxTemplate = &flame;
    burn->attachmentPoint = Vector3(0, 1.4f, 0);
    enemy.debuffs->Add(burn);
    ASSERT_TRUE(burn->vfx);
    EXPECT_EQ(burn->vfx->transform().parent(), &enemy.transform());
    EXPECT_NEAR(burn->vfx->transform().position().y - enemy.transform().position().y, 1.4f, 1e-5f);
    StepSeconds(4.5f);
    // The visual is gone although the test still holds the effect, so it is removed at expiry and
    // not with the last pointer.
    EXPECT_FALSE(burn->vfx);
}

TEST_F(BuffTest, AnEffectOutlivesItsDestroyedTarget) {
    auto slow = Effect<SlowDebuff>(1);
    slow->msMod = Slow("ms", -0.5f);
    enemy.debuffs->Add(slow);
    enemy.debuffs->Add(Burn());
    // Both effects are still running here. The slow must go on counting to its end without
    // touching the dead target, and no expiry is announced.
    engine::Object::Destroy(enemy.gameObject());
    StepSeconds(4.5f);
    EXPECT_EQ(events.Count(EventManager::OnDebuffExpired), 0);  // its group went with it
    EXPECT_FLOAT_EQ(slow->progress(), 1);
}

TEST_F(BuffTest, GroupsIgnoreNoneAndTellBuffsFromDebuffs) {
    enemy.buffs->Add(nullptr);
    auto haste = Effect<SlowDebuff>(1);
    haste->msMod = Slow("haste", 0.5f);
    // The same class is used for debuffs elsewhere, so the event raised depends on the group it
    // was added to, not on its type. Early removal also counts as expiry.
    enemy.buffs->Add(haste);
    EXPECT_EQ(events.Count(EventManager::OnBuffApplied), 1);
    EXPECT_TRUE(enemy.buffs->Remove(haste));
    EXPECT_EQ(events.Count(EventManager::OnBuffExpired), 1);
    EXPECT_FALSE(enemy.buffs->Remove(haste));
}

class LightningTest : public BuffTest {
protected:
    // The carrier stands at 0, one enemy at 3 and another at 7 along x, so the nearest target is
    // unambiguous. A chance of 1 removes luck from applying the orb, and the bolt template is
    // hidden so that it does not act by itself.
    LightningTest() {
        engine::GameObject& boltTemplate = Create("Bolt");
        boltTemplate.AddComponent<RecordingBolt>();
        boltTemplate.SetActive(false);
        lightning.zapData->_chainLightningVisual = &boltTemplate;
        lightning.zapData->chanceToApplyOrb = 1;
        StepFrames(1);
    }

    CriticalStatusLightning lightning{hero, ""};
    TestEnemy& near = MakeFighter<TestEnemy>("Near", Vector3(3, 0, 0), 100);
    TestEnemy& far = MakeFighter<TestEnemy>("Far", Vector3(7, 0, 0), 100);
};

TEST_F(LightningTest, AnOrbZapsOneNearbyEnemyPerTick) {
    lightning.ApplyEffect(enemy);
    ASSERT_EQ(enemy.debuffs->elements.size(), 1u);
    EXPECT_EQ(enemy.debuffs->elements[0]->name, "CriticalStatusLightningZap");
    StepSeconds(4.5f);
    EXPECT_EQ(near.hits.size(), 4u);
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_TRUE(far.hits.empty());
    EXPECT_FLOAT_EQ(near.hits[0].amount, 20);
    EXPECT_FLOAT_EQ(near.hits[0].xp, 1.5f);
    // The zap starts at no object, noted as "-". The adjacent literals join into "->Near".
    EXPECT_EQ(RecordingBolt::Shown(), (std::vector<std::string>(4, "-" ">" "Near")));
}

TEST_F(LightningTest, ACertainHopJumpsOnceMoreAndStops) {
    // One entry allows one additional hop, and a chance of 1 makes it certain. With the orb
    // lasting one second there is a single zap to follow.
    lightning.zapData->chainLightningAdditionalTargetsChance = {1};
    lightning.zapData->orbDuration = 1;
    lightning.ApplyEffect(enemy);
    StepSeconds(1.3f);
    EXPECT_EQ(near.hits.size(), 1u);
    // From "Near" the carrier is 3 units away and "Far" is 4. Which one is chosen is left open, so
    // the test accepts either, about 0.1 seconds after the first hit.
    ASSERT_EQ(far.hits.size() + enemy.hits.size(), 1u);  // the hop lands on an enemy near "Near"
    EXPECT_NEAR(far.hits.empty() ? enemy.hits[0].time : far.hits[0].time, near.hits[0].time + 0.1f, 0.02f);
    ASSERT_EQ(RecordingBolt::Shown().size(), 2u);
    EXPECT_EQ(RecordingBolt::Shown()[1].substr(0, 5), "Near>");
}

TEST_F(LightningTest, NoEnemyInReachMeansNoZap) {
    engine::Object::Destroy(near.gameObject());
    engine::Object::Destroy(far.gameObject());
    // Lets the destruction take effect before the orb looks for targets.
    StepFrames(1);
    lightning.ApplyEffect(enemy);
    StepSeconds(2.5f);
    // With nobody else around, the carrier is not hit by its own orb.
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_TRUE(RecordingBolt::Shown().empty());
}

TEST_F(BuffTest, CriticalFireBurnsByChance) {
    CriticalStatusFire fire(hero, "");
    // Twenty tries at chance 0 must all fail, then a single try at chance 1 must succeed, so both
    // ends of the range are certain and the test needs no seed.
    fire.burnData.chanceToApply = 0;
    for (int i = 0; i < 20; ++i) fire.ApplyEffect(enemy);
    EXPECT_TRUE(enemy.debuffs->elements.empty());
    fire.burnData.chanceToApply = 1;
    fire.burnData.damagePerInterval = 7;
    fire.ApplyEffect(enemy);
    ASSERT_EQ(enemy.debuffs->elements.size(), 1u);
    auto burn = std::dynamic_pointer_cast<BurnDebuff>(enemy.debuffs->elements[0]);
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->name, "CriticalStatusFireBurn");
    EXPECT_FLOAT_EQ(burn->damage->Amount, 7);
    EXPECT_EQ(burn->damage->AttackType, AttackType::Ability);
    // The flames are placed by the target's own height, at 70 percent of it, rather than at a
    // fixed offset.
    EXPECT_FLOAT_EQ(burn->attachmentPoint.y, enemy.AgentHeight() * 0.7f);
}

}  // namespace
}  // namespace gloam::testing
