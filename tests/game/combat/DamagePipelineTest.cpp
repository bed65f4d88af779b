/*
 * Drives hits through TakeDamage and checks what comes out: hit points, the damage record, events,
 * sounds and combat state. One shared Damage record travels through listeners, the source attack's
 * hooks, the resistance table and the shield, and they change its Amount in place. Armour is kept
 * apart in reducedByArmor, so the loss of hit points is CalculatedAmount and not Amount. Fighters
 * are configured first and started by stepping a frame, after which tests clear the recorded
 * events where start-up noise would matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/Attack.h"
#include "game/combat/AttackTypeResistanceData.h"
#include "game/combat/Shield.h"
#include "tests/game/combat/FighterFixture.h"
#include "tests/support/EventRecorder.h"

namespace gloam::testing {
namespace {

// Doubles its hits before mitigation and notes what it saw.
class DoublingAttack final : public Attack {
public:
    // The record carries a reference to this attack, which is how the victim's TakeDamage can
    // reach the two hooks below.
    std::shared_ptr<Damage> GetDamage() override {
        return std::make_shared<Damage>(10.0f, false, attackType, engine::Ref<engine::GameObject>(), 0.0f, nullptr, true,
                                        nullptr, engine::Ref<Attack>(this));
    }
    void OnAttackDealsPremitigateDamage(Character& target, const std::shared_ptr<Damage>& dmg) override {
        // Noted before doubling, so the entry shows the amount as it arrived. The cast drops any
        // fraction.
        seen.push_back(target.name() + " before " + std::to_string(static_cast<int>(dmg->Amount)));
        dmg->Amount *= 2;
    }
    void OnAttackDealsDamage(Character& target, const std::shared_ptr<Damage>& dmg) override {
        seen.push_back(target.name() + " after " + std::to_string(static_cast<int>(dmg->Amount)));
    }
    std::vector<std::string> seen;
};

// Finishes off whatever it hits, from inside the hit.
class FinishingAttack final : public Attack {
public:
    std::shared_ptr<Damage> GetDamage() override {
        return std::make_shared<Damage>(10.0f, false, attackType, engine::Ref<engine::GameObject>(), 0.0f, nullptr, true,
                                        nullptr, engine::Ref<Attack>(this));
    }
    // This hook runs while the victim's TakeDamage is still in progress, so the victim is already
    // dead when that call carries on.
    void OnAttackDealsDamage(Character& target, const std::shared_ptr<Damage>&) override { target.Kill(); }
};

// Builds a table with one entry. The list must be filled before the creation hooks run, because
// they build the lookup from it. A percent above 100 turns the damage negative.
std::shared_ptr<AttackTypeResistanceData> Resistance(AttackType type, float percent) {
    auto table = std::make_shared<AttackTypeResistanceData>();
    table->resistances = {{type, percent}};
    table->RunCreationHooks();
    return table;
}

class DamagePipelineTest : public FighterFixture {
protected:
    // Tests set their fighters up, then step a frame to start them.
    DamagePipelineTest() { victim.onHitSFX = {ouch}; }

public:
    // Starts the fighters with a shield on the victim, of 50 % Melee resistance and the given gauge.
    Shield& AddShield(float gauge) {
        // Public because the setups in kPipelineCases are lambdas outside the class. The bar and
        // table are in place before the frame that starts the shield, and the gauge is set after
        // it.
        auto& bar = Create("ShieldBar").AddComponent<RecordingShieldBar>();
        auto& shield = victim.gameObject().AddComponent<Shield>();
        shield.shieldBar = InterfaceOf<IShieldBar>(bar);
        shield.resistanceTable = Resistance(AttackType::Melee, 50);
        StepFrames(1);
        shield.SetShieldAmount(gauge);
        return shield;
    }

protected:
    // Keeps the names in the order heard, so comparing with a list also checks the sequence.
    // Events such as CharacterDeath match neither word and are filtered out.
    std::vector<std::string> DamageEvents() const {
        std::vector<std::string> names;
        for (const auto& heard : events.heard) {
            if (heard.name.find("Damage") != std::string::npos || heard.name.find("Combat") != std::string::npos) {
                names.push_back(heard.name);
            }
        }
        return names;
    }

    // Members are built in this order, before the constructor body assigns ouch to the victim.
    AudioClipPlayer::Clip ouch = MakeClip("Ouch");
    TestFighter& attacker = MakeFighter("Attacker", Vector3(-2, 0, 0), 100);
    TestFighter& victim = MakeFighter("Victim", Vector3(2, 0, 0), 100);
    EventRecorder events;
};

// Combat is entered twice because the victim and the attacker each raise the event, between the
// two damage events.
const std::vector<std::string> kFullHit = {"OnCharacterTakesPremitigateDamage", "CharacterEntersCombat",
                                           "CharacterEntersCombat", "OnCharacterTakesDamage"};
// A hit on an invulnerable or dead victim is refused before the first event.
const std::vector<std::string> kDropped = {};
// A hit with nothing left after the first event stops there: no combat, no second event.
const std::vector<std::string> kPremitigateOnly = {"OnCharacterTakesPremitigateDamage"};

struct PipelineCase {
    const char* name;
    std::function<void(DamagePipelineTest&, TestFighter&)> setup;
    float amount;
    AttackType type;
    float armorPiercing;
    float hitPointsAfter;
    // Counted from 100, the hit points both fighters start with.
    float amountAfter;
    // Armour left after piercing, not the damage it really stopped: 15 armour against a hit of 10
    // records 15, while 4 armour at 0.5 piercing records 4 * (1 - 0.5) = 2.
    float reducedByArmor;
    std::vector<std::string> events;
    // Among the full hits in the table, the ones where armour took something expect no hit sound.
    // One whose damage came out negative still expects it.
    int hitSounds;
    float shieldAfter = -1.0f;  // without a shield
};

class DamagePipelineCases : public DamagePipelineTest, public ::testing::WithParamInterface<PipelineCase> {};

TEST_P(DamagePipelineCases, MitigatesInOrderAndReportsTheFinalRecord) {
    const PipelineCase& c = GetParam();
    // Runs before the step so that the change is in place when the fighters start. Cases given
    // nullptr hold an empty function, which tests false.
    if (c.setup) c.setup(*this, victim);
    StepFrames(1);
    // Drops anything raised during start-up, so the comparison below covers this hit alone.
    events.heard.clear();
    auto dmg = Hit(c.amount, c.type, &attacker, c.armorPiercing);
    victim.TakeDamage(dmg, std::nullopt, 1.0f);
    EXPECT_FLOAT_EQ(victim.hitPoints.currentValue(), c.hitPointsAfter);
    EXPECT_FLOAT_EQ(dmg->Amount, c.amountAfter);
    EXPECT_FLOAT_EQ(dmg->reducedByArmor, c.reducedByArmor);
    EXPECT_EQ(DamageEvents(), c.events);
    // Of the three event lists only kFullHit has more than one entry, so the expected combat state
    // follows from the list.
    EXPECT_EQ(victim.InCombat(), !c.events.empty() && c.events.size() > 1);
    EXPECT_EQ(Playing(ouch), c.hitSounds);
    // The default of -1 skips the check, while 0 still checks that an empty gauge stays empty.
    if (c.shieldAfter >= 0.0f) {
        EXPECT_FLOAT_EQ(victim.CharacterShield()->ShieldAmount(), c.shieldAfter);
    }
}

// Resistance acts on Amount: 40 at 25 % becomes 30, leaving 70 hit points. A charged shield
// applies its own 50 %: 40 becomes 20, the victim drops to 80 and the gauge from 100 to 80. Armour
// leaves Amount alone: 10 against 4 armour half pierced loses 10 - 2 = 8, leaving 92, and the
// record still says 10. At 150 % resistance Amount becomes 10 * (1 - 1.5) = -5, which neither
// hurts nor heals.
const PipelineCase kPipelineCases[] = {
    {"Plain", nullptr, 30, AttackType::Melee, 0, 70, 30, 0, kFullHit, 1},
    {"Resistance", [](auto&, TestFighter& v) { v.damageResistanceTable = Resistance(AttackType::Ranged, 25); },
     40, AttackType::Ranged, 0, 70, 30, 0, kFullHit, 1},
    {"ResistanceOfAnotherType", [](auto&, TestFighter& v) { v.damageResistanceTable = Resistance(AttackType::Ranged, 25); },
     40, AttackType::Melee, 0, 60, 40, 0, kFullHit, 1},
    {"ShieldScalesAgain", [](DamagePipelineTest& t, TestFighter&) { t.AddShield(100); }, 40, AttackType::Melee, 0, 80,
     20, 0, kFullHit, 1, 80},
    {"EmptyShieldIsSkipped", [](DamagePipelineTest& t, TestFighter&) { t.AddShield(0); }, 40, AttackType::Melee, 0, 60,
     40, 0, kFullHit, 1, 0},
    {"ArmourAboveTheHit", [](auto&, TestFighter& v) { v.armorPoints = ConstantCharacterStat("Armor", 15); }, 10,
     AttackType::Melee, 0, 100, 10, 15, kFullHit, 0},
    {"ArmourHalfPierced", [](auto&, TestFighter& v) { v.armorPoints = ConstantCharacterStat("Armor", 4); }, 10,
     AttackType::Melee, 0.5f, 92, 10, 2, kFullHit, 0},
    {"ArmourFullyPierced", [](auto&, TestFighter& v) { v.armorPoints = ConstantCharacterStat("Armor", 4); }, 10,
     AttackType::Melee, 1, 90, 10, 0, kFullHit, 1},
    {"ResistanceAbove100DealsNothing", [](auto&, TestFighter& v) { v.damageResistanceTable = Resistance(AttackType::Melee, 150); },
     10, AttackType::Melee, 0, 100, -5, 0, kFullHit, 1},
    {"Invulnerable", [](auto&, TestFighter& v) { v.Invulnerable = true; }, 30, AttackType::Melee, 0, 100, 30, 0,
     kDropped, 0},
    {"AlreadyDead", [](auto&, TestFighter& v) { v.hitPoints.SetCurrentValue(0); }, 30, AttackType::Melee, 0, 0, 30, 0,
     kDropped, 0},
    {"NothingLeftBeforeMitigation", nullptr, 0, AttackType::Melee, 0, 100, 0, 0, kPremitigateOnly, 0},
};

// The name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, DamagePipelineCases, ::testing::ValuesIn(kPipelineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagePipelineTest, ListenersChangeTheRecordBetweenSteps) {
    StepFrames(1);
    victim.armorPoints = ConstantCharacterStat("Armor", 5);
    std::vector<float> seen;
    // The handler writes to the record that TakeDamage is working on, so later steps see the new
    // amount.
    EventHandler halve = [](const EventParam& param) { param.AdditionalParam().Shared<Damage>()->Amount *= 0.5f; };
    EventHandler read = [&](const EventParam& param) {
        auto dmg = param.AdditionalParam().Shared<Damage>();
        seen.insert(seen.end(), {dmg->Amount, dmg->reducedByArmor, dmg->CalculatedAmount(), dmg->IsCrit ? 1.0f : 0.0f});
    };
    EventManager::StartListening(EventManager::OnCharacterTakesPremitigateDamage, halve);
    EventManager::StartListening(EventManager::OnCharacterTakesDamage, read);
    auto crit = std::make_shared<Damage>(40, true, AttackType::Melee, Ref<engine::GameObject>(&attacker.gameObject()));
    victim.TakeDamage(crit, std::nullopt, 1.0f);
    // The 40 is halved to 20 before mitigation, armour records 5, and 20 - 5 = 15 is lost, which
    // leaves 85 hit points. The final 1 is the crit flag.
    EXPECT_EQ(seen, (std::vector<float>{20, 5, 15, 1}));
    EXPECT_FLOAT_EQ(victim.hitPoints.currentValue(), 85);

    // Halving is still active, but the order of the two listeners does not matter, since either
    // way the amount ends at 0.
    EventHandler cancel = [](const EventParam& param) { param.AdditionalParam().Shared<Damage>()->Amount = 0; };
    EventManager::StartListening(EventManager::OnCharacterTakesPremitigateDamage, cancel);
    victim.TakeDamage(Hit(40, AttackType::Melee, &attacker), PushbackData(Vector3(1, 0, 0), 1, 1), 1.0f);
    EXPECT_FLOAT_EQ(victim.hitPoints.currentValue(), 85);
    // Still the four values of the first hit: a cancelled hit never reaches the second damage
    // event.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_TRUE(victim.PushbackActive);  // a cancelled hit still knocks back
    // The handlers go while seen still exists, since read holds a reference to it.
    EventManager::StopListening(EventManager::OnCharacterTakesPremitigateDamage, cancel);
    EventManager::StopListening(EventManager::OnCharacterTakesPremitigateDamage, halve);
    EventManager::StopListening(EventManager::OnCharacterTakesDamage, read);
}

TEST_F(DamagePipelineTest, TheSourceAttackHearsBeforeAndAfterMitigation) {
    victim.damageResistanceTable = Resistance(AttackType::Melee, 25);
    StepFrames(1);
    auto& attack = attacker.gameObject().AddComponent<DoublingAttack>();
    attack.attackType = AttackType::Melee;
    victim.TakeDamage(attack.GetDamage(), std::nullopt, 1.0f);
    // The first hook sees 10 and doubles it, then 25 % resistance turns 20 into 15, which the
    // second hook sees. Doubling after mitigation would have cost the same here, but the first
    // entry and the 15 pin down the order.
    EXPECT_EQ(attack.seen, (std::vector<std::string>{"Victim before 10", "Victim after 15"}));
    EXPECT_FLOAT_EQ(victim.hitPoints.currentValue(), 85);
}

// Whatever kills the victim from inside a hit, it dies once: one death event, one death sound.
TEST_F(DamagePipelineTest, AVictimKilledDuringAHitDiesOnce) {
    struct Case {
        const char* name;
        std::function<void(TestFighter&)> onDamage;  // a listener of the hit; none: the source attack finishes
        // Kill raises the death event without CharacterIsKilled, while a lethal hit raises both.
        int killedEvents;
    };
    const Case cases[] = {
        {"a listener kills", [](TestFighter& v) { v.Kill(); }, 0},
        {"a listener deals a nested lethal hit", [](TestFighter& v) { v.TakeDamage(Hit(500), std::nullopt, 0); }, 1},
        {"the source attack kills", nullptr, 0},
    };
    StepFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh fighter because a dead one refuses further hits. The new clip
        // keeps a scream from an earlier case out of the count.
        TestFighter& doomed = MakeFighter("Doomed", Vector3(0, 0, 4), 100);
        AudioClipPlayer::Clip scream = MakeClip("Scream");
        doomed.onDeathSFX = {scream};
        StepFrames(1);
        events.heard.clear();
        // Captures the loop's case and fighter by reference, so it must be removed before this
        // iteration ends.
        EventHandler finish = [&](const EventParam&) { c.onDamage(doomed); };
        if (c.onDamage) EventManager::StartListening(EventManager::OnCharacterTakesDamage, finish);
        auto& attack = attacker.gameObject().AddComponent<FinishingAttack>();
        // A listener case uses a plain hit, so the attack's own hook cannot be what kills. The
        // last case has no listener and relies on the hook.
        doomed.TakeDamage(c.onDamage ? Hit(10) : attack.GetDamage(), std::nullopt, 1.0f);
        if (c.onDamage) EventManager::StopListening(EventManager::OnCharacterTakesDamage, finish);
        EXPECT_TRUE(doomed.IsDead());
        EXPECT_EQ(events.Count(EventManager::CharacterDeath), 1);
        EXPECT_EQ(events.Count(EventManager::CharacterIsKilled), c.killedEvents);
        EXPECT_EQ(Playing(scream), 1);
        engine::Object::Destroy(attack);
        engine::Object::Destroy(doomed.gameObject());
        StepFrames(1);
    }
}

TEST_F(DamagePipelineTest, OneRecordShrinksThroughEachVictimInTurn) {
    victim.damageResistanceTable = Resistance(AttackType::Melee, 50);
    TestFighter& second = MakeFighter("Second", Vector3(4, 0, 0), 100);
    StepFrames(1);
    // Resistance shrinks the record itself from 40 to 20, so the second victim loses 20 although
    // it has no table. Code that wants full damage on every target has to pass each one its own
    // copy.
    auto shared = Hit(40, AttackType::Melee, &attacker);
    victim.TakeDamage(shared, std::nullopt, 1.0f);
    second.TakeDamage(shared, std::nullopt, 1.0f);
    EXPECT_FLOAT_EQ(victim.hitPoints.currentValue(), 80);
    EXPECT_FLOAT_EQ(second.hitPoints.currentValue(), 80);
}

TEST_F(DamagePipelineTest, EvasionRollsAgainstTheChance) {
    StepFrames(1);
    // The chance is a fraction from 0 to 1, not a percentage. Both ends are exact, so those rounds
    // need no tolerance.
    victim.evasionChance = ConstantCharacterStat("Evasion", 0);
    int dodges = 0;
    for (int i = 0; i < 200; ++i) dodges += victim.DidEvade() ? 1 : 0;
    EXPECT_EQ(dodges, 0);
    victim.evasionChance = ConstantCharacterStat("Evasion", 1);
    for (int i = 0; i < 200; ++i) dodges += victim.DidEvade() ? 1 : 0;
    EXPECT_EQ(dodges, 200);
    victim.evasionChance = ConstantCharacterStat("Evasion", 0.25f);
    dodges = 0;
    for (int i = 0; i < 2000; ++i) dodges += victim.DidEvade() ? 1 : 0;
    // 2000 rolls at 0.25 average 500 with a standard deviation of about 19, so a margin of 80 is
    // roughly four deviations.
    EXPECT_NEAR(dodges, 500, 80);
    // The counter was reset before the last round, so the 200 sure dodges are added back. The
    // zero-chance round raised none.
    EXPECT_EQ(events.Count(EventManager::CharacterDodgedAttack), 200 + dodges);
}

TEST_F(DamagePipelineTest, CombatLastsItsDurationAfterTheLastRenewal) {
    StepFrames(1);
    victim.inCombatDuration = 1.0f;
    victim.TakeDamage(Hit(1, AttackType::Melee, &attacker), std::nullopt, 1.0f);
    // The second hit at 0.5 s moves the end from 1.0 s to 1.5 s. The checks fall at 1.4 s, still
    // in combat, and 1.6 s, out of it.
    StepSeconds(0.5f);
    victim.TakeDamage(Hit(1, AttackType::Melee, &attacker), std::nullopt, 1.0f);
    StepSeconds(0.9f);
    EXPECT_TRUE(victim.InCombat());
    StepSeconds(0.2f);
    EXPECT_FALSE(victim.InCombat());
    EXPECT_EQ(events.Count(EventManager::CharacterEntersCombat), 2);  // victim and attacker, once each
    // Just the victim's duration was shortened, so the attacker has not left combat yet.
    EXPECT_EQ(events.Count(EventManager::CharacterExitsCombat), 1);
}

TEST_F(DamagePipelineTest, HealIgnoresInvulnerabilityButNotDeath) {
    StepFrames(1);
    victim.hitPoints.SetCurrentValue(50);
    victim.Invulnerable = true;
    auto heal = std::make_shared<Damage>(80);
    victim.Heal(heal);
    // 50 + 80 would be 130, so the heal stops at the maximum of 100.
    EXPECT_FLOAT_EQ(victim.hitPoints.currentValue(), 100);
    ASSERT_EQ(events.Count(EventManager::CharacterHealed), 1);
    // Listeners receive the caller's own record and not a copy.
    EXPECT_EQ(events.heard.back().param.AdditionalParam().Shared<Damage>(), heal);
    victim.hitPoints.SetCurrentValue(0);
    victim.Heal(heal);
    EXPECT_FLOAT_EQ(victim.hitPoints.currentValue(), 0);
    // The victim is dead and invulnerable here, yet a null record still throws, so it is rejected
    // before those states can drop the hit.
    EXPECT_THROW(victim.TakeDamage(nullptr, std::nullopt, 1.0f), std::invalid_argument);
}

}  // namespace
}  // namespace gloam::testing
