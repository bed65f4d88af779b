/*
 * Pins down what the attack base class gives to a subclass that implements a single way of
 * attacking. A minimal subclass records the aimed point and builds damage from the inherited
 * fields, so the tests can tell base behaviour from overridden behaviour. The last test covers the
 * option records for projectiles, including which of them are shared and which are new on each
 * call.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/combat/Attack.h"
#include "tests/support/SceneFixture.h"

namespace {

using gloam::Attack;

// An attack that only supports being aimed at a point.
class PointAttack : public Attack {
public:
    using Attack::PerformAttack;
    // Overriding one overload hides the others by name, so the using declaration above is needed
    // for the tests to call the unsupported forms on this type.
    void PerformAttack(engine::Vector3 targetPosition) override { aimedAt = targetPosition; }
    // Reads the fields at the time of the call, so changes made to the attack earlier show up in
    // the record.
    std::shared_ptr<gloam::Damage> GetDamage() override {
        return std::make_shared<gloam::Damage>(5.0f, false, attackType, gameObject(), armorPiercing, shakeCSS);
    }
    engine::Vector3 aimedAt;
};

using AttackTest = gloam::testing::SceneFixture;

TEST_F(AttackTest, UnsupportedFormsAreProgrammingErrors) {
    auto& attack = Create("Turret").AddComponent<PointAttack>();
    attack.PerformAttack(engine::Vector3(1, 2, 3));
    EXPECT_EQ(attack.aimedAt, engine::Vector3(1, 2, 3));
    EXPECT_THROW(attack.PerformAttack(), std::logic_error);
    // The message is examined too, which EXPECT_THROW cannot do: it must name both the object and
    // the unsupported form.
    try {
        attack.PerformAttack(engine::Ref<engine::GameObject>());
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Turret"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("PerformAttack(target)"), std::string::npos) << e.what();
    }
}

TEST_F(AttackTest, DamageRecordsAndFactorsComeFromTheAttacksFields) {
    auto& attack = Create("Turret").AddComponent<PointAttack>();
    attack.attackType = gloam::AttackType::Ranged;
    attack.armorPiercing = 0.25f;
    attack.pushbackForceFactor = 2.0f;
    attack.pushbackTimeFactor = 0.5f;
    auto first = attack.GetDamage();
    auto second = attack.GetDamage();
    EXPECT_NE(first, second) << "a fresh record per hit";
    EXPECT_EQ(first->AttackType, gloam::AttackType::Ranged);
    EXPECT_FLOAT_EQ(first->ArmorPiercing, 0.25f);
    EXPECT_FLOAT_EQ(attack.GetPushbackForceFactor(), 2.0f);
    EXPECT_FLOAT_EQ(attack.GetPushbackTimeFactor(), 0.5f);
    // Calling GetDamage twice has not filled the stored damage.
    EXPECT_EQ(attack.damage(), nullptr);
    EXPECT_TRUE(attack.shouldShake);
}

TEST_F(AttackTest, ProjectileOptionsAreOffOrOnWithTheirValues) {
    EXPECT_FALSE(Attack::Piercing::Off()->Enabled);
    EXPECT_EQ(Attack::Piercing::On(3)->MaxPiercingTargets, 3);
    EXPECT_TRUE(Attack::Piercing::On(3)->Enabled);

    auto off = Attack::Ricochet::Off();
    EXPECT_FALSE(off->Enabled);
    EXPECT_EQ(off->count, 0);
    EXPECT_FLOAT_EQ(off->chance, 0.0f);
    // A default-constructed record carries usable values, unlike Off, which zeroes the count and
    // chance.
    Attack::Ricochet authored;
    EXPECT_FLOAT_EQ(authored.chance, 0.5f);
    EXPECT_EQ(authored.count, 1);
    EXPECT_FLOAT_EQ(authored.radius, 10.0f);
    auto on = Attack::Ricochet::On(0.3f, 2, 6.0f);
    EXPECT_TRUE(on->Enabled);
    EXPECT_FLOAT_EQ(on->radius, 6.0f);

    EXPECT_FLOAT_EQ(Attack::Shrapnel::On(0.2f)->MaxTimeOffset, 0.2f);
    // Both temporaries live until the comparison ends, so different pointers really mean two
    // records.
    EXPECT_NE(Attack::Shrapnel::Off(), Attack::Shrapnel::Off()) << "a new record each time";

    EXPECT_EQ(Attack::Tracking::Off(), Attack::Tracking::Off()) << "one shared disabled record";
    EXPECT_FALSE(Attack::Tracking::Off()->Enabled);
    auto& target = Create("Rat").transform();
    auto tracking = Attack::Tracking::On(5, 2, &target);
    EXPECT_TRUE(tracking->Enabled);
    EXPECT_EQ(tracking->TrackingTarget.Get(), &target);
    // Clearing the target after creation is allowed and leaves an empty reference.
    tracking->SwitchTrackingTarget(nullptr);
    EXPECT_FALSE(tracking->TrackingTarget);
}

}  // namespace
