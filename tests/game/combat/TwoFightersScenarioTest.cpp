#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/combat/AttackTypeResistanceData.h"
#include "game/combat/Shield.h"
#include "tests/game/combat/FighterFixture.h"
#include "tests/support/EventRecorder.h"

namespace gloam::testing {
namespace {

// A knight and a shielded, armoured crab on a small floor: every step of the pipeline, as its events.
class TwoFightersScenarioTest : public FighterFixture {
protected:
    TwoFightersScenarioTest() {
        crab.destroyAfterDeath = true;
        crab.armorPoints = ConstantCharacterStat("Armor", 2);
        crab.damageResistanceTable = std::make_shared<AttackTypeResistanceData>();
        crab.damageResistanceTable->resistances = {{AttackType::Melee, 50}};
        crab.damageResistanceTable->RunCreationHooks();
        auto& shield = crab.gameObject().AddComponent<Shield>();
        shield.shieldBar = InterfaceOf<IShieldBar>(Create("ShieldBar").AddComponent<RecordingShieldBar>());
        shield.shieldMaxAmount = 10;
        shield.resistanceTable = std::make_shared<AttackTypeResistanceData>();
        shield.resistanceTable->resistances = {{AttackType::Melee, 50}};
        shield.resistanceTable->RunCreationHooks();
        crabBody = &GiveModel(crab);
        StepFrames(1);
        events.heard.clear();
    }

    static std::string Name(const Ref<engine::GameObject>& object) { return object ? object->name : "-"; }

    // "OnCharacterTakesDamage Crab<-Knight 40>7.5/5.5": the record's amount before the event's listeners
    // are done is not kept, so damage records show their final amount, armour and calculated amount.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> lines;
        for (const auto& heard : events.heard) {
            const EventParam& p = heard.param;
            std::string line = heard.name + " " + Name(p.EventOrigin()) + "<-" + Name(p.EventTarget());
            if (auto dmg = p.AdditionalParam().Shared<Damage>()) {
                line += fmt::format(" {}/{}/{}", dmg->Amount, dmg->reducedByArmor, dmg->CalculatedAmount());
            } else if (const AttackType* type = p.AdditionalParam().As<AttackType>()) {
                line += " " + std::string(ToString(*type));
            }
            lines.push_back(line);
        }
        events.heard.clear();
        return lines;
    }

    TestFighter& knight = MakeFighter("Knight", Vector3(-1, 0, 0), 50);
    TestFighter& crab = MakeFighter("Crab", Vector3(1, 0, 0), 20);
    engine::MeshRenderer* crabBody = nullptr;
    EventRecorder events;
};

TEST_F(TwoFightersScenarioTest, HitsMitigateRenewCombatKnockBackTintAndEndInTheDeathSequence) {
    using Lines = std::vector<std::string>;
    Shield& shield = *crab.CharacterShield();

    // A melee swing of 40: halved by the crab, halved again by its shield (which drains by 10 to 0), less
    // 2 armour; knocked back 1.25 along +x over 4 frames.
    crab.TakeDamage(Hit(40, AttackType::Melee, &knight), PushbackData(Vector3(1, 0, 0), 1, 1), 1.0f);
    EXPECT_EQ(TakeLog(), (Lines{"OnCharacterTakesPremitigateDamage Crab<-Knight 10/2/8",
                                "CharacterEntersCombat Crab<--", "CharacterEntersCombat Knight<--",
                                "OnCharacterTakesDamage Crab<-Knight 10/2/8"}));
    EXPECT_FLOAT_EQ(crab.hitPoints.currentValue(), 12);
    EXPECT_FLOAT_EQ(shield.ShieldAmount(), 0);
    StepFrames(4);
    EXPECT_EQ(TakeLog(), (Lines{"CharacterPushedBack Crab<--"}));
    EXPECT_NEAR(crab.transform().position().x, 2.25f, 1e-3f);
    EXPECT_TRUE(crab.agent->enabled());  // a knockback ends as an agent unless a standing state asked otherwise
    StepSeconds(0.3f);
    EXPECT_TRUE(ColorNear(crabBody->ShownColor(CharacterModel::BaseColorId()), {1, 0, 0, 1}));

    // The crab pinches back at range 0 with armour piercing: the knight has no armour or resistance.
    knight.TakeDamage(Hit(15, AttackType::Ranged, &crab, 1), std::nullopt, 1.0f);
    EXPECT_EQ(TakeLog(), (Lines{"OnCharacterTakesPremitigateDamage Knight<-Crab 15/0/15",
                                "OnCharacterTakesDamage Knight<-Crab 15/0/15"}));
    EXPECT_FLOAT_EQ(knight.hitPoints.currentValue(), 35);

    // The empty shield is skipped now: 40 halved once, less armour, kills the crab.
    crab.TakeDamage(Hit(40, AttackType::Melee, &knight), PushbackData(Vector3(1, 0, 0), 1, 1), 1.0f);
    EXPECT_EQ(TakeLog(), (Lines{"OnCharacterTakesPremitigateDamage Crab<-Knight 20/2/18",
                                "OnCharacterTakesDamage Crab<-Knight 20/2/18", "CharacterDeath Crab<--",
                                "CharacterIsKilled Knight<-Crab Melee"}));
    EXPECT_TRUE(crab.IsDead());
    EXPECT_FALSE(crab.PushbackActive);  // the killing blow does not knock back
    EXPECT_FALSE(crab.agent->enabled());
    EXPECT_FALSE(crab.obstacle->enabled());

    // Dead: further hits are dropped. The fade starts 0.1 s after death and the crab is gone 1 s after it.
    crab.TakeDamage(Hit(40, AttackType::Melee, &knight), std::nullopt, 1.0f);
    EXPECT_EQ(TakeLog(), Lines{});
    Ref<engine::GameObject> crabObject(&crab.gameObject());
    StepSeconds(0.6f);
    EXPECT_NEAR(crabBody->ShownColor(CharacterModel::BaseColorId()).a, 0.5f, 0.05f);
    StepSeconds(1.45f);
    EXPECT_TRUE(crabObject);
    StepSeconds(0.1f);
    EXPECT_FALSE(crabObject);

    // Ten seconds after its last renewal the knight leaves combat.
    StepSeconds(8.0f);
    EXPECT_EQ(TakeLog(), (Lines{"CharacterExitsCombat Knight<--"}));
}

}  // namespace
}  // namespace gloam::testing
