/*
 * Checks what a region reports as characters enter and leave, during its start delay, and when it
 * is switched off and on. RecordingRegion appends both the overridden hooks and the public events
 * to one list, so a test can compare the order as well as the content. Each entry or exit that is
 * delivered adds two lines, hook first, and the size checks count on that. CountingMarker adds how
 * often the indicator was played and stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/AnyCharacterInteractableRegion.h"
#include "game/world/PlayerCharacterInteractableRegion.h"
#include "tests/game/world/RegionFixture.h"

namespace {

using gloam::Character;
using gloam::PlayerCharacter;
using gloam::testing::CountingMarker;
using gloam::testing::TestEnemy;
using gloam::testing::TestHero;

// Writes what its hooks and events hear, "enter Hero" and "exit Hero", "event enter Hero" for the public event.
template <class Base, class T>
class RecordingRegion final : public Base {
public:
    std::vector<std::string> heard;

    // The base start runs first, then the listeners are added. this-> is required because the
    // events belong to a base that depends on a template parameter.
    void Start() override {
        Base::Start();
        this->onRegionEnter.Add([this](T& who) { heard.push_back("event enter " + who.gameObject().name); });
        this->onRegionExit.Add([this](T& who) { heard.push_back("event exit " + who.gameObject().name); });
    }

protected:
    // Replaces the base hook without calling it, so the list shows only that the region called the
    // hook.
    void OnEnterRegion(T& who) override { heard.push_back("enter " + who.gameObject().name); }
    void OnExitRegion(T& who) override { heard.push_back("exit " + who.gameObject().name); }
};
using HeroRegion = RecordingRegion<gloam::PlayerCharacterInteractableRegion, PlayerCharacter>;
using FighterRegion = RecordingRegion<gloam::AnyCharacterInteractableRegion, Character>;

using Heard = std::vector<std::string>;

class InteractableRegionTest : public gloam::testing::RegionFixture {
protected:
    // Called while the level is being built, so that the region already has its indicator when it
    // starts.
    CountingMarker& AddMarker(gloam::InteractableRegion<PlayerCharacter>& region) {
        auto& marker = Create("Marker").AddComponent<CountingMarker>();
        region.indicator.gameObject = &marker.gameObject();
        return marker;
    }
};

TEST_F(InteractableRegionTest, TheHeroEntersAndLeavesWithTheMarkerPulsingWhileInside) {
    HeroRegion* region = nullptr;
    TestHero* hero = nullptr;
    TestEnemy* crab = nullptr;
    CountingMarker* marker = nullptr;
    LoadLevel([&] {
        region = &MakeRegion<HeroRegion>("Region", {0, 0, 0});
        marker = &AddMarker(*region);
        hero = &MakeFighter<TestHero>("Hero", {0, 0, -5}, "Player");
        crab = &MakeFighter<TestEnemy>("Crab", {5, 0, 0}, "Enemy");
    });
    StepFrames(2);
    // The crab goes in first, on an empty list, so an entry wrongly reported for it cannot be
    // mistaken for the hero's.
    Walk(*crab, {0, 0, 0});
    EXPECT_TRUE(region->heard.empty()) << "an enemy carries no PlayerCharacter";
    Walk(*hero, {0, 0, 0});
    EXPECT_EQ(region->heard, (Heard{"enter Hero", "event enter Hero"}));
    EXPECT_EQ(marker->plays, 1);
    Walk(*hero, {0, 0, -5});
    EXPECT_EQ(region->heard, (Heard{"enter Hero", "event enter Hero", "exit Hero", "event exit Hero"}));
    EXPECT_EQ(marker->stops, 1);
}

TEST_F(InteractableRegionTest, AStartDelayHoldsTheHeroWhoStartsInsideAndDeliversHimOnceWithoutTheMarker) {
    HeroRegion* region = nullptr;
    CountingMarker* marker = nullptr;
    LoadLevel([&] {
        region = &MakeRegion<HeroRegion>("Region", {0, 0, 0});
        region->onStartDelaySeconds = 0.5f;
        marker = &AddMarker(*region);
        MakeFighter<TestHero>("Hero", {0, 0, 0}, "Player");
    });
    // Stops just short of the 0.5 s delay; the next 0.1 s brings the total to 0.55 s and past it.
    StepSeconds(0.45f);
    EXPECT_TRUE(region->heard.empty());
    EXPECT_FALSE(region->onStartDelayOver());
    StepSeconds(0.1f);
    EXPECT_EQ(region->heard, (Heard{"enter Hero", "event enter Hero"}));
    // The held entry reaches the hook and the event but does not play the marker, unlike an entry
    // made after the delay.
    EXPECT_EQ(marker->plays, 0);
    StepSeconds(1.0f);
    EXPECT_EQ(region->heard.size(), 2u) << "held, and delivered once";
}

TEST_F(InteractableRegionTest, DuringTheDelayOnlyTheLastEntryIsKeptAndExitsAreDropped) {
    FighterRegion* region = nullptr;
    TestEnemy* first = nullptr;
    TestEnemy* second = nullptr;
    LoadLevel([&] {
        region = &MakeRegion<FighterRegion>("Region", {0, 0, 0});
        region->onStartDelaySeconds = 1.0f;
        first = &MakeFighter<TestEnemy>("First", {0, 0, -5}, "Enemy");
        second = &MakeFighter<TestEnemy>("Second", {0, 0, 5}, "Enemy");
    });
    StepFrames(2);
    // All four walks have to fit within the one-second delay. First enters, Second enters, then
    // both leave; the later entry takes the place of the earlier one, and neither exit is kept.
    Walk(*first, {0, 0, 0});
    Walk(*second, {0, 0, 0.5f});
    Walk(*second, {0, 0, 5});
    Walk(*first, {0, 0, -5});
    StepSeconds(1.0f);
    EXPECT_EQ(region->heard, (Heard{"enter Second", "event enter Second"}))
        << "the second entered last; it is delivered though it has left, and no exit follows";
    Walk(*first, {0, 0, 0});
    Walk(*first, {0, 0, -5});
    // The two lines for Second, plus two for First entering and two for it leaving, make six.
    EXPECT_EQ(region->heard.size(), 6u) << "live after the delay";
}

TEST_F(InteractableRegionTest, SwitchingTheRegionOffSwitchesItsColliderAndSendsNoExit) {
    HeroRegion* region = nullptr;
    TestHero* hero = nullptr;
    LoadLevel([&] {
        region = &MakeRegion<HeroRegion>("Region", {0, 0, 0});
        hero = &MakeFighter<TestHero>("Hero", {0, 0, 0}, "Player");
    });
    StepFrames(2);
    // The hero starts inside, so his entry must already be on the list; otherwise the unchanged
    // size below would prove nothing.
    ASSERT_EQ(region->heard.size(), 2u);
    region->SetIsInteractable(false);
    EXPECT_FALSE(region->isInteractable());
    EXPECT_FALSE(region->regionCollider->enabled());
    Walk(*hero, {0, 0, -5});
    // He ends inside again, so that switching the region on has someone to find without another
    // walk.
    Walk(*hero, {0, 0, 0});
    EXPECT_EQ(region->heard.size(), 2u);
    region->SetIsInteractable(true);
    StepFrames(2);
    // Only the last line is compared, which is enough to show that a new entry was delivered after
    // the two old lines.
    EXPECT_EQ(region->heard.back(), "event enter Hero") << "on again, the hero inside is seen anew";
}

}  // namespace
