/*
 * Plays through a purchase in the shipped shop screen with simulated clicks and checks coins,
 * button locks and stock after each step. Load builds the level and fills the hero and shop
 * pointers, Open walks the hero in until the screen appears, and Click presses one of its
 * controls. Coins leave the purse when an item enters the cart, so the tests follow the balance as
 * well as the sold flags. The second test also carries a bought orb through saved JSON into a
 * freshly loaded level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/ObjectQueries.h"
#include "engine/save/SaveTraits.h"
#include "engine/ui/RectTransform.h"
#include "game/hero/PlayerCharacter.h"
#include "game/levels/SceneState.h"
#include "game/persistence/SceneSaveData.h"
#include "game/progression/PlayerState.h"
#include "game/progression/Shop.h"
#include "game/ui/OnLevelShopScreen.h"
#include "game/ui/UIFlow.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/SimulatedDevices.h"

namespace {

using namespace gloam;
using engine::Vector3;

// The shipped HUD and shop, stocked with an upgrade offer at 60 coins and a plain orb at 50; the hero holds
// 100 coins and is walked in by position.
class ShopScreenTest : public gloam::testing::SceneFixture, protected gloam::testing::SimulatedDevices {
protected:
    ShopScreenTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content"), SimulatedDevices(app()) {}

    // Can be called again within a test to restart the level. Each call looks up hero and shop
    // anew, since the earlier pointers belong to the previous scene, and puts the purse back to
    // 100 coins.
    void Load() {
        LoadJsonScene(3, "ShopLevel", R"({"objects": [
            {"id": 1, "name": "Events", "components": [{"class": "EventManager"}]},
            {"id": 2, "name": "PlayerState", "components": [{"class": "PlayerState"}]},
            {"id": 3, "name": "SceneState", "components": [{"class": "SceneState"}]},
            {"id": 4, "prefab": "prefabs/ui/HUDCanvas", "name": "HUDCanvas"},
            {"id": 6, "name": "Hero", "tag": "Player", "transform": {"localPosition": [0, 0, -10]}, "components": [
                {"class": "PlayerCharacter", "hitPoints": {"baseValue": 100}},
                {"class": "SphereCollider", "isTrigger": true, "radius": 0.3}, {"class": "Rigidbody"}]},
            {"id": 10, "prefab": "prefabs/world/Shop", "name": "Shop", "transform": {"localPosition": [0, 0, 10]},
             "components": [{"class": "Shop", "stockItems": [
                {"price": 60, "item": "prefabs/pickups/UpgradeOrb"},
                {"price": 50, "item": "prefabs/pickups/MaxHealthOrb"}]}]}]})");
        hero = engine::FindObjectOfType<PlayerCharacter>();
        shop = engine::FindObjectOfType<Shop>();
        StepFrames(2);
        PlayerState::Instance()->Coins.Set(100);
        StepSeconds(0.6f);
    }

    OnLevelShopScreen* Screen() { return engine::FindObjectOfType<OnLevelShopScreen>(true); }

    // Moves the hero 20 units from the starting point onto the shop and waits for the ring to
    // fill. The ASSERT leaves only this helper when it fails; the calling test carries on.
    void Open() {
        hero->transform().SetPosition({0, 0, 10});
        StepSeconds(1.3f);
        ASSERT_EQ(UIFlow::Instance()->activeScreen(), Screen()) << "the ring filled and the screen opened";
        StepSeconds(0.5f);
    }

    // Aims at the centre of the control's rectangle, converted to screen coordinates, so the tests
    // don't depend on the shipped layout. The wait afterwards lets the same button take another
    // press, which the cart test needs when it taps one item twice.
    void Click(engine::Component& target) {
        auto* rect = target.GetComponent<engine::RectTransform>();
        ClickAt(rect->LocalToScreen(rect->rect().center()));
        StepSeconds(0.6f);
    }

    // Buttons follow the order of stockItems: 0 is the 60-coin offer and 1 the 50-coin orb.
    BTNShopItem& Item(int index) { return *Screen()->btnShopItems[static_cast<std::size_t>(index)]; }
    int Coins() { return PlayerState::Instance()->Coins.amount; }

    PlayerCharacter* hero = nullptr;
    Shop* shop = nullptr;
};

TEST_F(ShopScreenTest, TheCartTakesTheCoinsAtOnceGivesThemBackAndLocksWhatCanNoLongerBePaid) {
    Load();
    ASSERT_NE(shop->stockItems[0].onLevelItem.Get(), nullptr) << "the stock stands on display";
    EXPECT_FALSE(shop->stockItems[0].onLevelItem->isInteractable()) << "and cannot be taken";
    Open();
    // Only two items are stocked, so the third button has nothing to sell.
    EXPECT_FALSE(Item(2).button->interactable()) << "a button without stock stays off";
    Click(*Item(0).button);
    // 100 - 60 leaves 40, which is less than the 50 asked for the other item.
    EXPECT_EQ(Coins(), 40);
    EXPECT_TRUE(Item(0).cartMarker->activeSelf());
    EXPECT_TRUE(Item(1).button->locked) << "50 no longer affordable";
    EXPECT_FALSE(Screen()->btnBuy->locked) << "the cart is not empty";
    Click(*Item(0).button);
    EXPECT_EQ(Coins(), 100) << "a second tap gives the coins back";
    EXPECT_FALSE(Item(1).button->locked);

    Click(*Item(0).button);
    Click(*Screen()->btnLeave);
    EXPECT_EQ(Coins(), 100) << "leaving refunds the cart";
    EXPECT_FALSE(shop->stockItems[0].sold);
}

TEST_F(ShopScreenTest, ABoughtPlainOrbWaitsOnItsStandThroughACheckpointReloadUntilTheHeroTakesIt) {
    Load();
    Open();
    Click(*Item(1).button);
    // The hero steps back from the stands, out of the bought orb's reach, while the screen is open.
    hero->transform().SetPosition({0, 0, -10});
    Click(*Screen()->btnBuy);
    // The 50 coins went when the item entered the cart; buying takes nothing more.
    EXPECT_EQ(Coins(), 50);
    EXPECT_TRUE(shop->stockItems[1].sold);
    EXPECT_TRUE(Item(1).soldMarker->activeSelf());
    ASSERT_NE(shop->stockItems[1].onLevelItem.Get(), nullptr);
    EXPECT_TRUE(shop->stockItems[1].onLevelItem->isInteractable()) << "the plain orb can now be collected";

    // A checkpoint is saved before the hero has picked the orb up, and the level is restarted from it.
    nlohmann::json stored =
        engine::SaveTraits<SceneSaveData>::ToJson(SceneSaveData::FromScene(hero, SceneState::Instance().Get(), nullptr));
    // The stored JSON is a plain value and outlives the old scene. The fresh level starts with
    // nothing sold, so the sold flag checked below can only come from Restore.
    Load();
    SceneState::Instance()->Restore(engine::SaveTraits<SceneSaveData>::FromJson(stored));
    StepFrames(1);
    EXPECT_TRUE(shop->stockItems[1].sold);
    RewardOrb* waiting = shop->stockItems[1].onLevelItem.Get();
    ASSERT_NE(waiting, nullptr) << "the paid orb is back on its stand";
    EXPECT_TRUE(waiting->isInteractable());
    EXPECT_FALSE(shop->stockItems[0].sold);

    // Read before the hero moves, because collecting the orb is what raises the maximum.
    float before = hero->hitPoints.maxValue();
    hero->transform().SetPosition(waiting->transform().position());
    StepFrames(3);
    EXPECT_GT(hero->hitPoints.maxValue(), before) << "collected at last";
    // Being sold and waiting for pickup are tracked separately: the purchase sets sold, and taking
    // the orb ends the wait.
    EXPECT_FALSE(shop->stockItems[1].awaitingPickup);
}

}  // namespace
