/*
 * Checks which pickup a crate drops, where it lands and how often each kind comes up. The fixture
 * lists one template per kind in the pooler and gives the crate a table with equal weights for
 * hearts and coins; each Drop then adds at most one copy to the scene, which Dropped finds by
 * leaving the templates out. A Hero in the scene shifts the weights through its two rates. Tests
 * of chance either set a rate to zero, which makes the result certain, or use bounds wide enough
 * for random rolls.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/combat/ConstantCharacterStat.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/ObjectPooler.h"
#include "game/world/DropCollectables.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestClasses.h"

namespace {

using gloam::Collectable;
using gloam::DropCollectables;
using Type = Collectable::CollectableType;

// What a pickup template carries, so that copies can be told by kind.
class Pickup : public engine::Behaviour {
public:
    Type kind = Type::None;
    static void Reflect(engine::Fields<Pickup>& fields) {
        fields.Base<engine::Behaviour>();
        // The field is reflected so that a copied template can carry its kind along; DroppedOf
        // counts by it.
        fields.Field("kind", &Pickup::kind);
    }
};
const gloam::testing::TestClasses registered([] { GLOAM_REGISTER_COMPONENT(Pickup); });

// Stands in for the hero through the drop rate interface alone. Both rates start at 1, and a test
// changes them with SetCurrentValue between drops.
class Hero : public engine::Behaviour, public gloam::IHeroDropRates {
public:
    gloam::ConstantCharacterStat heartRate{"HeartDropRate", 1.0f};
    gloam::ConstantCharacterStat coinRate{"CoinDropRate", 1.0f};
    gloam::CharacterStat& HeartCollectableDropRate() override { return heartRate; }
    gloam::CharacterStat& CoinsColletableDropRate() override { return coinRate; }
};

class DropCollectablesTest : public gloam::testing::SceneFixture {
protected:
    DropCollectablesTest() {
        Create("Events").AddComponent<gloam::EventManager>();
        for (Type kind : {Type::Hp, Type::Coin, Type::Energy}) {
            auto& prefab = Create("Pickup");
            // Templates are live objects in the scene, kept far below the crate. Dropped tells
            // them from copies by identity, not by this height.
            prefab.transform().SetPosition({0, -50, 0});
            prefab.AddComponent<Pickup>().kind = kind;
            templates.push_back(&prefab);
            pooler.collectableItems.push_back({kind, &prefab});
        }
        drop.table = std::make_shared<gloam::CollectablesDropTable>();
        drop.table->collectables.Add(Type::Hp, 1);
        drop.table->collectables.Add(Type::Coin, 1);
        // The crate is turned by 90 degrees on purpose: a drop that copied its rotation would fail
        // the identity check, which an unturned crate could not show.
        crate.transform().SetPositionAndRotation({3, 0, 4}, engine::Quaternion::Euler({0, 90, 0}));
        StepFrames(1);
    }

    // Searches the scene anew on every call, so the result holds the copies alive at that moment
    // and grows with each drop.
    std::vector<Pickup*> Dropped() const {
        std::vector<Pickup*> dropped;
        for (Pickup* pickup : engine::FindObjectsOfType<Pickup>()) {
            if (std::find(templates.begin(), templates.end(), &pickup->gameObject()) == templates.end()) {
                dropped.push_back(pickup);
            }
        }
        return dropped;
    }
    int DroppedOf(Type kind) const {
        int count = 0;
        for (Pickup* pickup : Dropped()) count += pickup->kind == kind ? 1 : 0;
        return count;
    }
    void DropTimes(int times) {
        for (int i = 0; i < times; ++i) drop.Drop();
    }

    std::vector<engine::GameObject*> templates;
    // These members are initialised in order before the constructor body runs, so the body can
    // already fill the pooler and the table. The crate has to stay declared ahead of drop, which
    // is added to it.
    gloam::ObjectPooler& pooler = Create("Pooler").AddComponent<gloam::ObjectPooler>();
    engine::GameObject& crate = Create("Crate");
    DropCollectables& drop = crate.AddComponent<DropCollectables>();
};

TEST_F(DropCollectablesTest, OnePickupAUnitAboveUnrotated) {
    drop.Drop();
    auto dropped = Dropped();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0]->transform().position(), engine::Vector3(3, 1, 4));
    EXPECT_EQ(dropped[0]->transform().rotation(), engine::Quaternion::identity());
    EXPECT_TRUE(dropped[0]->gameObject().activeInHierarchy());
}

TEST_F(DropCollectablesTest, TheHerosRatesWeightHeartsAndCoinsOfACopy) {
    struct Case {
        const char* name;
        float heartRate;
        float coinRate;
        int hearts;
        int coins;
    };
    // Both table weights are 1, so a rate of 0 leaves that kind no share and all 20 drops must be
    // the other kind, whatever the rolls are.
    const Case cases[] = {{"no hearts", 0, 1, 0, 20}, {"no coins", 1, 0, 20, 0}};
    auto& hero = Create("Hero").AddComponent<Hero>();
    for (const Case& c : cases) {
        for (Pickup* pickup : Dropped()) engine::Object::Destroy(pickup->gameObject());
        // The frame lets the destruction take effect, so the counts of this case start from zero.
        StepFrames(1);
        hero.heartRate.SetCurrentValue(c.heartRate);
        hero.coinRate.SetCurrentValue(c.coinRate);
        DropTimes(20);
        EXPECT_EQ(DroppedOf(Type::Hp), c.hearts) << c.name;
        EXPECT_EQ(DroppedOf(Type::Coin), c.coins) << c.name;
        EXPECT_FLOAT_EQ(drop.table->collectables[0].weight, 1.0f) << "the shared table is left alone";
    }
}

TEST_F(DropCollectablesTest, AGoneHeroIsFoundAgain) {
    auto& first = Create("Hero").AddComponent<Hero>();
    first.heartRate.SetCurrentValue(0);
    DropTimes(10);
    EXPECT_EQ(DroppedOf(Type::Hp), 0);
    engine::Object::Destroy(first.gameObject());
    StepFrames(1);
    auto& second = Create("Hero").AddComponent<Hero>();
    second.coinRate.SetCurrentValue(0);
    // The second hero allows hearts only. If the rates of the destroyed one were still used, these
    // ten would all be coins and the heart count would stay 0.
    DropTimes(10);
    EXPECT_EQ(DroppedOf(Type::Hp), 10);
}

TEST_F(DropCollectablesTest, WithoutAHeroTheTablesWeightsHold) {
    DropTimes(40);
    // Equal weights give about 20 of each in 40 drops, so a bound of 5 leaves plenty of room for
    // chance.
    EXPECT_GT(DroppedOf(Type::Hp), 5);
    EXPECT_GT(DroppedOf(Type::Coin), 5);
    EXPECT_EQ(DroppedOf(Type::Energy), 0);
}

TEST_F(DropCollectablesTest, NothingDropsFromAnEmptyTableOrTheNothingShareOfAMinimumWeight) {
    // Two cases in turn: a table without entries, then no table at all. Neither may throw or drop
    // anything.
    drop.table->collectables.items.clear();
    DropTimes(5);
    drop.table.reset();
    DropTimes(5);
    EXPECT_TRUE(Dropped().empty());

    drop.table = std::make_shared<gloam::CollectablesDropTable>();
    drop.table->collectables.hasMinimumTotalWeight = true;
    drop.table->collectables.minimumTotalWeight = 100;
    // A weight of 10 against a minimum total of 100 leaves 90 for nothing, so 100 drops give about
    // ten pickups; the bounds of 0 and 30 allow for chance.
    drop.table->collectables.Add(Type::Energy, 10);
    DropTimes(100);
    EXPECT_GT(DroppedOf(Type::Energy), 0);
    EXPECT_LT(DroppedOf(Type::Energy), 30) << "about nine rolls in ten draw nothing";
}

TEST_F(DropCollectablesTest, AMissingTemplateOrPoolIsAnError) {
    drop.table->collectables.items.clear();
    // The pooler lists templates for Hp, Coin and Energy only, so drawing this kind finds none.
    drop.table->collectables.Add(Type::CoinDisappearing, 1);
    EXPECT_THROW(drop.Drop(), std::out_of_range);

    engine::Object::Destroy(pooler.gameObject());
    StepFrames(1);
    // Caught by hand because the message matters too: it has to name the missing ObjectPooler.
    try {
        drop.Drop();
        FAIL() << "no error";
    } catch (const engine::MissingReferenceError& e) {
        EXPECT_NE(std::string(e.what()).find("ObjectPooler"), std::string::npos) << e.what();
    }
}

}  // namespace
