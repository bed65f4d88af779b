/*
 * Runs a hero with the amulet and the hack component twice, once with the hack's act selected and
 * once with another, and checks that the amulet ends up disarmed in the first case and armed in
 * the second. The constructor selects the act before it makes the hero, and MakeHero calls
 * AddAttacks, which supplies the amulet. After two frames the test reads the result from the
 * amulet and from the attack manager.
 */
#include <gtest/gtest.h>

#include "game/hero/DisarmAmuletInActsHack.h"
#include "game/hero/UserAmuletHeal.h"
#include "game/progression/ActManager.h"
#include "tests/game/hero/AbilityFixture.h"

namespace gloam::testing {
namespace {

// The hack on the hero in the act it names, or in another act.
class DisarmAmuletTest : public AbilityFixture, public ::testing::WithParamInterface<bool> {
protected:
    DisarmAmuletTest() {
        SetGameplayType(GameplayType::PC);
        auto named = engine::DataAsset::Create<ActConfig>();
        named->key = "Named";
        auto other = engine::DataAsset::Create<ActConfig>();
        other->key = "Other";
        // Its acts are read when it wakes.
        engine::GameObject& holder = Create("Acts");
        holder.SetActive(false);
        auto& acts = holder.AddComponent<ActManager>();
        acts.actConfigs = {named, other};
        holder.SetActive(true);
        EXPECT_TRUE(acts.SelectAct(GetParam() ? named : other));
        hero = &MakeHero();
        hero->gameObject().AddComponent<DisarmAmuletInActsHack>().whichAct = named;
    }

    void AddAttacks(engine::Transform& attacks) override {
        amulet = &engine::GameObject::Create("Amulet", attacks).AddComponent<UserAmuletHeal>();
        amulet->AttackID = 1;
    }

    UserAmuletHeal* amulet = nullptr;
};

TEST_P(DisarmAmuletTest, TheAmuletIsDisarmedInTheNamedActOnlyAndTheHackGoes) {
    StepFrames(2);
    EXPECT_EQ(amulet->disarmed, GetParam());
    EXPECT_EQ(hero->GetComponent<DisarmAmuletInActsHack>(), nullptr);
    // At 50 of 100 hit points, full health cannot be the reason why the attack is refused.
    hero->hitPoints.SetCurrentValue(50);
    EXPECT_EQ(hero->attackManager->TryInvokeAttack(AttackType::Special), !GetParam());
}

INSTANTIATE_TEST_SUITE_P(Acts, DisarmAmuletTest, ::testing::Values(true, false));

}  // namespace
}  // namespace gloam::testing
