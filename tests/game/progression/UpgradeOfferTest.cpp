/*
 * Checks how upgrades are named, which of them are offered and what choosing one changes. The
 * fixture fills a table with five test upgrades; a test may then put levelled copies in the
 * player's owned list, and after that starts an UpgradeSystem whose pool reflects both.
 * BeginUpgradeProcess leaves an offer in pendingUpgrades, and ChooseUpgrade updates the owned list
 * and can draw the next offer. The offer is kept in the player state, so a test that wants a new
 * draw has to empty it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <typeindex>

#include "engine/core/Log.h"
#include "game/foundation/EventManager.h"
#include "game/progression/PlayerState.h"
#include "game/progression/UpgradeExtensions.h"
#include "game/progression/UpgradeSystem.h"
#include "tests/game/progression/TestUpgrades.h"
#include "tests/support/SceneFixture.h"

namespace {

using namespace gloam;
using namespace gloam::testing;

// Kept for its constructor alone, which takes RegisterTestUpgrades during static initialisation,
// before the first test runs.
const TestClasses registered(RegisterTestUpgrades);

TEST(UpgradeIdentityTest, TitlesNamesAndDescriptionsFollowTheLevel) {
    struct Case {
        int levels;
        int level;
        const char* title;
        const char* runtimeName;
    };
    // The first level carries no numeral in the title, while the runtime name shows it as soon as
    // there is more than one level: 1 of 3 is "Storm" and "Storm I". The last level adds "(MAX)",
    // except for a single-level upgrade, which stays plain "Storm" in both.
    const Case cases[] = {{3, 1, "Storm", "Storm I"},   {3, 2, "Storm II", "Storm II"}, {3, 3, "Storm III", "Storm III (MAX)"},
                          {4, 4, "Storm IV", "Storm IV (MAX)"}, {1, 1, "Storm", "Storm"}};
    for (const Case& c : cases) {
        auto upgrade = MakeUpgrade<UpgradeA>(c.levels, "Storm");
        upgrade->currentLevel = c.level;
        EXPECT_EQ(upgrade->GetFormattedTitle(), c.title) << c.levels << " levels at " << c.level;
        EXPECT_EQ(UpgradeExtensions::GetRuntimeUpgradeFormattedName(*upgrade), c.runtimeName);
    }

    auto upgrade = MakeUpgrade<UpgradeA>(3);
    // A placeholder is replaced wherever it occurs, and one the upgrade has no value for stays as
    // written. The test value follows the level: 20 at level 2, 30 at level 3.
    upgrade->description = "<value> now, <value> again, <other> stays";
    upgrade->currentLevel = 2;
    EXPECT_EQ(upgrade->GetFormattedDescription(), "20 now, 20 again, <other> stays");
    auto copy = engine::DataAsset::Clone(*upgrade);
    copy->currentLevel = 3;
    EXPECT_EQ(copy->GetFormattedDescription(), "30 now, 30 again, <other> stays") << "a copy reads its own level";
    EXPECT_EQ(upgrade->GetFormattedDescription(), "20 now, 20 again, <other> stays");
    upgrade->iconName.path = "storm";
    EXPECT_EQ(upgrade->transparentIconName(), "storm-transparent");
}

// A pool of five test upgrades drawn from one table, with what the player owns.
class UpgradeOfferTest : public SceneFixture {
public:
    UpgradeOfferTest() {
        // The counter is static and outlives a fixture, so it starts from zero here.
        TestUpgrade::activations = 0;
        Create("Events").AddComponent<EventManager>();
        state = &Create("PlayerState").AddComponent<PlayerState>();
        settings = engine::DataAsset::Create<GeneralGameSettings>();
        table = engine::DataAsset::Create<UpgradesTable>();
        // All five weigh 10, and the list has one factor per level. At level 1 each factor is 1,
        // so the upgrades are equally likely until something is owned.
        a = Add<UpgradeA>(3, 10, {1, 0.5f, 0.25f});
        b = Add<UpgradeB>(1, 10, {1});
        c = Add<UpgradeC>(1, 10, {1});
        d = Add<UpgradeD>(2, 10, {1, 1});
        e = Add<UpgradeE>(1, 10, {1});
    }

    template <class U>
    std::shared_ptr<U> Add(int levels, float weight, std::vector<float> perLevel) {
        auto upgrade = MakeUpgrade<U>(levels);
        // The table shares the asset with the fixture's member, so a test can still change its
        // requirements or blocks through a, b, c, d or e after it was added.
        table->upgrades.Add({upgrade, std::move(perLevel)}, weight);
        return upgrade;
    }

    // The system starts on the first frame, with the table and the owned list as they are then.
    UpgradeSystem& StartSystem(int choices = 2) {
        settings->choicesPerUpgrade = choices;
        auto& created = Create("Upgrades").AddComponent<UpgradeSystem>();
        // The fields are filled in between AddComponent and the first frame, because the start
        // reads them. Anything a test wants the initial pool to reflect must be in place before
        // this call.
        created.gameSettings = settings;
        created.defaultUpgradeTable = table;
        StepFrames(1);
        return created;
    }

    // Owns a clone, so the level set here does not leak into the asset that the table holds. Call
    // it before StartSystem if the first pool is to take the owned level into account.
    void Own(const std::shared_ptr<UpgradeData>& upgrade, int level) {
        auto copy = engine::DataAsset::Clone(*upgrade);
        copy->currentLevel = level;
        state->activeUpgrades.push_back(copy);
    }

    // Offered cards are copies, so they cannot be matched to the assets by pointer. Each test
    // upgrade has its own class, and the dynamic type stands for its identity; two cards of one
    // class collapse into one entry, which is how duplicates show.
    static std::set<std::type_index> Classes(const UpgradeList& list) {
        std::set<std::type_index> classes;
        for (const auto& upgrade : list) classes.insert(typeid(*upgrade));
        return classes;
    }
    // The result points into the system's own pool, so use it before a choice changes that pool.
    // Null means the upgrade is not in the pool at present.
    const WeightedItem<std::shared_ptr<UpgradeData>>* PoolEntryOf(const UpgradeSystem& system, const UpgradeData& upgrade) const {
        for (const auto& item : system.availableUpgrades) {
            if (item.element->IsSameUpgrade(upgrade)) return &item;
        }
        return nullptr;
    }

    // Not owned here: the component belongs to its game object in the scene.
    PlayerState* state = nullptr;
    std::shared_ptr<GeneralGameSettings> settings;
    std::shared_ptr<UpgradesTable> table;
    std::shared_ptr<UpgradeA> a;
    std::shared_ptr<UpgradeB> b;
    std::shared_ptr<UpgradeC> c;
    std::shared_ptr<UpgradeD> d;
    std::shared_ptr<UpgradeE> e;
};

TEST_F(UpgradeOfferTest, DefaultOffersHonourRequirementsBlocksAndMaximumLevels) {
    struct Case {
        const char* name;
        std::function<void(UpgradeOfferTest&)> arrange;
        std::set<std::type_index> offered;  // every class that may appear, and that does over many draws
    };
    // Each case states the complete set of classes that may come up, so both a forbidden card and
    // a missing one fail it.
    const Case cases[] = {
        {"one requires an upgrade not owned",
         [](UpgradeOfferTest& t) { t.e->requiresUpgrades = {MakeUpgrade<UpgradeF>(1)}; },
         {typeid(UpgradeA), typeid(UpgradeB), typeid(UpgradeC), typeid(UpgradeD)}},
        {"any one of the requirements owned is enough",
         [](UpgradeOfferTest& t) {
             // F is not owned but b is, and one of the two suffices for e. Owning b also removes b
             // itself from the offers, since it has a single level.
             t.e->requiresUpgrades = {MakeUpgrade<UpgradeF>(1), t.b};
             t.Own(t.b, 1);
         },
         {typeid(UpgradeA), typeid(UpgradeC), typeid(UpgradeD), typeid(UpgradeE)}},
        {"an owned upgrade blocks what it lists, one way only",
         [](UpgradeOfferTest& t) {
             // The block list is set on an owned clone, so the shared asset b stays unchanged for
             // the next case.
             auto blocker = engine::DataAsset::Clone(*t.b);
             blocker->blocksUpgrades = {t.c};
             t.state->activeUpgrades.push_back(blocker);
             // The reverse direction: d is not owned and lists the owned b. That must not keep d
             // away, so d is still expected.
             t.d->blocksUpgrades = {t.b};
         },
         {typeid(UpgradeA), typeid(UpgradeD), typeid(UpgradeE)}},
        {"owned at the last level, or single-level and owned",
         [](UpgradeOfferTest& t) {
             // Level 3 of 3 and level 1 of 1 are both the end, which leaves b, d and e.
             t.Own(t.a, 3);
             t.Own(t.c, 1);
         },
         {typeid(UpgradeB), typeid(UpgradeD), typeid(UpgradeE)}},
    };
    // Inside the loop c is the case and hides the fixture's upgrade of that name; the arrange
    // functions reach the upgrade as t.c.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeOfferTest& fixture = *this;
        fixture.state->activeUpgrades.clear();
        c.arrange(fixture);
        UpgradeSystem& system = StartSystem();
        std::set<std::type_index> seen;
        // Sixty draws of two equally weighted cards leave practically no chance that an eligible
        // class goes unseen, which is what allows the exact comparison of the sets below.
        for (int draw = 0; draw < 60; ++draw) {
            // Without this the stored offer would be shown again and no draw would take place.
            state->pendingUpgrades.clear();
            system.BeginUpgradeProcess();
            ASSERT_EQ(state->pendingUpgrades.size(), 2u);
            auto classes = Classes(state->pendingUpgrades);
            EXPECT_EQ(classes.size(), 2u) << "two distinct cards";
            seen.insert(classes.begin(), classes.end());
        }
        EXPECT_EQ(seen, c.offered);
        // The old system goes, with a frame stepped, before the next case starts its own. The
        // requirement and block lists sit on assets shared by the cases, so they are emptied too;
        // otherwise e would still need F in the later cases.
        engine::Object::Destroy(system.gameObject());
        StepFrames(1);
        e->requiresUpgrades.clear();
        d->blocksUpgrades.clear();
    }
}

TEST_F(UpgradeOfferTest, OfferedLevelsAndWeightsFollowTheOwnedCopies) {
    Own(a, 1);
    Own(b, 1);
    Own(d, 1);
    UpgradeSystem& system = StartSystem();
    const auto* entryA = PoolEntryOf(system, *a);
    ASSERT_NE(entryA, nullptr);
    EXPECT_EQ(entryA->element->currentLevel, 2);
    EXPECT_FLOAT_EQ(entryA->weight, 5) << "base 10 times the second level's 0.5";
    EXPECT_EQ(PoolEntryOf(system, *b), nullptr) << "single level and owned";
    EXPECT_FLOAT_EQ(PoolEntryOf(system, *c)->weight, 10);
    EXPECT_EQ(PoolEntryOf(system, *c)->element->currentLevel, 1);
    EXPECT_EQ(PoolEntryOf(system, *d)->element->currentLevel, 2);
    EXPECT_NE(PoolEntryOf(system, *a)->element, a) << "the pool holds copies";
    EXPECT_EQ(a->currentLevel, 1) << "the asset is never changed";

    // The same three steps on a tree table: copy the entries into a pool, raise the levels from
    // what is owned, then set the weights. With a owned at level 1 the entry is at level 2, yet
    // weighs the full 7 and not 7 times 0.5.
    auto tree = engine::DataAsset::Create<TechTreeUpgradesTable>();
    tree->upgrades.Add({a, nullptr}, 7);
    UpgradePool pool = UpgradeExtensions::GetHelper(tree->upgrades);
    UpgradeExtensions::UpdateLevels(pool, state->activeUpgrades);
    UpgradeExtensions::UpdateWeights(pool, tree->upgrades);
    EXPECT_EQ(pool[0].element->currentLevel, 2);
    EXPECT_FLOAT_EQ(pool[0].weight, 7) << "a tree weighs the same at every level";

    // The filters must cope with an empty pool even though three upgrades are owned, and report 0.
    UpgradePool empty;
    EXPECT_EQ(UpgradeExtensions::RemoveMaxLevel(empty, state->activeUpgrades), 0);
    EXPECT_EQ(UpgradeExtensions::RemoveBlockedBy(empty, state->activeUpgrades), 0);
    EXPECT_EQ(UpgradeExtensions::RemoveRequiredNotMet(empty, state->activeUpgrades), 0);
}

TEST_F(UpgradeOfferTest, ChoosingLevelsUpTheOwnedCopyAndDrawsTheNextOffer) {
    Own(a, 2);
    UpgradeSystem& system = StartSystem();
    system.BeginUpgradeProcess();
    // Copies the shared pointer out of the pool entry, since the entry itself disappears when this
    // choice takes the upgrade to its last level.
    auto card = PoolEntryOf(system, *a)->element;
    EXPECT_EQ(card->currentLevel, 3);
    // Held to show that the level rises in the owned object itself, from 2 to 3, and that no
    // second copy is added.
    auto owned = state->activeUpgrades[0];
    system.ChooseUpgrade(card);

    EXPECT_EQ(state->activeUpgrades.size(), 1u);
    EXPECT_EQ(owned->currentLevel, 3);
    EXPECT_EQ(PoolEntryOf(system, *a), nullptr) << "at its last level";
    ASSERT_EQ(state->pendingUpgrades.size(), 2u) << "the next offer is stored at once";
    EXPECT_EQ(Classes(state->pendingUpgrades).count(typeid(UpgradeA)), 0u);

    // BeginUpgradeProcess is not called before this choice or the next. The second one must leave
    // the pending cards as they were, compared by pointer.
    system.ChooseUpgrade(PoolEntryOf(system, *b)->element);
    EXPECT_EQ(state->activeUpgrades.size(), 2u);
    const UpgradeList before = state->pendingUpgrades;
    system.ChooseUpgrade(engine::DataAsset::Clone(*b));
    EXPECT_EQ(state->activeUpgrades.size(), 3u) << "a single-level upgrade chosen again is owned twice";
    EXPECT_EQ(state->pendingUpgrades, before) << "without a continuation the offer stays";
}

TEST_F(UpgradeOfferTest, AStoredOfferIsShownAgainWithoutADraw) {
    UpgradeSystem& system = StartSystem();
    auto stored = engine::DataAsset::Clone(*e);
    state->pendingUpgrades = {stored};
    system.BeginUpgradeProcess();
    // The very same object is expected. One card is stored while two are asked for, so the offer
    // is not topped up either.
    EXPECT_EQ(state->pendingUpgrades, UpgradeList{stored});
}

TEST_F(UpgradeOfferTest, TechTreesChainTheirTablesAndShortOffersAreToppedUpFromThePool) {
    auto last = engine::DataAsset::Create<TechTreeUpgradesTable>();
    last->upgrades.Add({c, nullptr}, 1);
    auto first = engine::DataAsset::Create<TechTreeUpgradesTable>();
    auto blocking = MakeUpgrade<UpgradeF>(1);
    blocking->blocksUpgrades = {d};
    first->upgrades.Add({blocking, last}, 1);
    // This entry leads back to its own table. It is not eligible, because a is owned at level 3 of
    // 3, so the blocking card is the sole choice the tree offers.
    first->upgrades.Add({a, first}, 1);
    Own(a, 3);
    UpgradeSystem& system = StartSystem(3);

    system.BeginUpgradeProcess(first);
    // One tree card plus two from the pool. There a is at its last level and d is blocked, so the
    // two come from b, c and e.
    ASSERT_EQ(state->pendingUpgrades.size(), 3u);
    EXPECT_TRUE(state->pendingUpgrades[0]->IsSameUpgrade(*blocking)) << "the one eligible tree entry";
    auto classes = Classes(state->pendingUpgrades);
    EXPECT_EQ(classes.size(), 3u);
    EXPECT_EQ(classes.count(typeid(UpgradeD)), 0u) << "blocked by the tree card";
    EXPECT_EQ(state->pendingTechTreeTable, first);

    // A card of the pool's filling leaves the tree pending; the choice after the default preroll is a tree one.
    auto filler = std::find_if(state->pendingUpgrades.begin() + 1, state->pendingUpgrades.end(),
                               [&](const auto& card) { return !card->IsSameUpgrade(*c); });
    // Of two different fillers at least one is not c, so the search succeeds. Choosing c here
    // would use up its single level, and the last table needs it further down.
    system.ChooseUpgrade(*filler);
    EXPECT_EQ(state->pendingTechTreeTable, first);
    // Exactly three are left: c, d and whichever of b and e was not chosen. The blocking card was
    // offered but not taken, so d is back.
    EXPECT_EQ(state->pendingUpgrades.size(), 3u);
    // Stores the tree card by hand, so that the next process shows it without depending on a draw.
    state->pendingUpgrades = {engine::DataAsset::Clone(*blocking)};
    system.BeginUpgradeProcess();
    system.ChooseUpgrade(state->pendingUpgrades[0]);
    EXPECT_EQ(state->pendingTechTreeTable, last);
    EXPECT_TRUE(state->pendingUpgrades[0]->IsSameUpgrade(*c)) << "the next table's entry";

    // The last entry of a tree ends it.
    state->pendingUpgrades = {engine::DataAsset::Clone(*c)};
    system.BeginUpgradeProcess();
    system.ChooseUpgrade(state->pendingUpgrades[0]);
    EXPECT_EQ(state->pendingTechTreeTable, nullptr);
    // By now a, c and the filler are used up and the owned blocking card keeps d out. One of b and
    // e remains, so the check is for a card at all and not for three.
    EXPECT_FALSE(state->pendingUpgrades.empty()) << "a default preroll follows";
    first->upgrades.items.clear();  // the first table names itself: break the cycle so it is freed
}

TEST_F(UpgradeOfferTest, ARunDryPoolGivesAnEmptyOfferAndNoScreen) {
    table->upgrades.items.clear();
    // The items were cleared directly and not through the list's own methods, so its weights are
    // brought up to date by hand.
    table->upgrades.RecalculateWeights();
    UpgradeSystem& system = StartSystem();
    system.BeginUpgradeProcess();
    EXPECT_TRUE(state->pendingUpgrades.empty());
    // Counts the warnings of the whole test, so starting on an empty table must not log one of its
    // own.
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Messages(engine::LogLevel::Warning).at(0).find("no upgrade is left to offer"), std::string::npos);
}

}  // namespace
