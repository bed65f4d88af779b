/*
 * Checks when each kind of hazard hurts: once per cooldown, on every tick, in alternating phases,
 * or at a clip's strike; and how a trap switches its obstacle on and off around the hero. Victims
 * start with 100 hit points and hazards deal 1, so Lost reads directly as the number of hits.
 * Tests build the level, step a couple of frames to let things start, and then move victims by
 * Walk and pass time by stepping, so the order and length of the steps are part of each check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "game/world/AnimatedDamageObstacle.h"
#include "game/world/SingleDamageObstacle.h"
#include "game/world/TickDamageObstacle.h"
#include "game/world/TimedDamageObstacle.h"
#include "game/world/Trap.h"
#include "tests/game/world/RegionFixture.h"

namespace {

using namespace gloam;
using engine::Vector3;
using gloam::testing::TestEnemy;

constexpr int kVictimLayer = 9;

// Parsed once and shared by later calls through the static. One idle state is enough, since the
// trap test reads only the Active parameter.
std::shared_ptr<const engine::AnimatorController> HazardController() {
    static const auto controller = engine::AnimatorControllerLoader::Parse(nlohmann::json::parse(R"({
        "parameters": [{"name": "Active", "type": "bool"}, {"name": "Looping", "type": "bool"},
                       {"name": "Trigger", "type": "trigger"}],
        "clips": [{"name": "Idle", "length": 1.0, "loop": true}],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "clip": "Idle"}]}]})"),
        "Hazard.json", "Hazard");
    return controller;
}

// Hazards at the origin, victims walked in by position; every victim is on the hazards' layer.
class HazardTest : public gloam::testing::RegionFixture {
protected:
    template <class Hazard>
    Hazard& MakeHazard(std::string name = "Hazard") {
        Hazard& hazard = MakeRegion<Hazard>(std::move(name), {0, 0, 0});
        // affectedLayer is a bit mask while SetLayer takes an index: layer 9 becomes 1 << 9 = 512.
        // Victim has to use the same constant or no hazard would touch it.
        hazard.affectedLayer = 1 << kVictimLayer;
        hazard.obstacleDamage = 1;
        return hazard;
    }

    TestEnemy& Victim(std::string name, Vector3 at = {0, 0, -10}) {
        TestEnemy& victim = MakeFighter<TestEnemy>(std::move(name), at);
        victim.hitPoints = PointsWithUIStat("HitPoints", 100);
        victim.gameObject().SetLayer(kVictimLayer);
        return victim;
    }

    // Assumes the 100 points given by Victim; a fighter made another way would give a wrong count.
    static float Lost(TestEnemy& victim) { return 100.0f - victim.hitPoints.currentValue(); }
};

TEST_F(HazardTest, ASingleHazardsCooldownIsItsOwnSoASecondVictimWithinItIsSpared) {
    SingleDamageObstacle* spikes = nullptr;
    TestEnemy* first = nullptr;
    TestEnemy* second = nullptr;
    LoadLevel([&] {
        spikes = &MakeHazard<SingleDamageObstacle>();
        spikes->cooldown = 1.0f;
        first = &Victim("First");
        second = &Victim("Second", {0, 0, 10});
    });
    StepFrames(2);
    Walk(*first, {0, 0, 0});
    StepSeconds(0.5f);
    // The second victim arrives about half a second into the one-second cooldown started by the
    // first.
    Walk(*second, {0, 0, 0});
    EXPECT_EQ(Lost(*first), 1.0f);
    EXPECT_EQ(Lost(*second), 0.0f) << "the hazard is on cooldown";
    // It has to step out first, because the next hit is to come from a fresh touch. With the 0.5 s
    // before, the 0.6 s wait puts that touch past the cooldown.
    Walk(*second, {0, 0, 10});
    StepSeconds(0.6f);
    Walk(*second, {0, 0, 0});
    EXPECT_EQ(Lost(*second), 1.0f) << "after the cooldown a touch hurts again";
}

struct TickCase {
    const char* name;
    float tickTime;
    float seconds;
    float minHits;
    float maxHits;
};

class TickHazardTest : public HazardTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickHazardTest, AVictimThatStaysIsHurtOnEntryAndThenEveryTick) {
    TestEnemy* victim = nullptr;
    LoadLevel([&] {
        MakeHazard<TickDamageObstacle>().tickTime = GetParam().tickTime;
        victim = &Victim("Victim");
    });
    StepFrames(2);
    // Walks for a single frame, so that the hit on entry is counted before a tick can add another.
    Walk(*victim, {0, 0, 0}, 1);
    EXPECT_EQ(Lost(*victim), 1.0f) << "hurt on entry";
    StepSeconds(GetParam().seconds);
    EXPECT_GE(Lost(*victim), GetParam().minHits);
    EXPECT_LE(Lost(*victim), GetParam().maxHits);
    float before = Lost(*victim);
    Walk(*victim, {0, 0, -10});
    StepSeconds(1.0f);
    EXPECT_EQ(Lost(*victim), before) << "nothing once it left";
}

// With a tick of 0.5 s, 2 s hold four ticks, so four or five hits including the entry. With a tick
// of 0 each frame hurts: half a second at 60 frames a second is about 30 hits, and the bounds
// allow for rounding at the edges.
INSTANTIATE_TEST_SUITE_P(Ticks, TickHazardTest,
                         ::testing::Values(TickCase{"HalfSecond", 0.5f, 2.0f, 4.0f, 5.0f},
                                           TickCase{"EveryFrame", 0.0f, 0.5f, 25.0f, 32.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HazardTest, ATimedHazardTurnsActiveASecondAfterItsFirstFrameAndAlternatesEverySecond) {
    TimedDamageObstacle* blades = nullptr;
    LoadLevel([&] { blades = &MakeHazard<TimedDamageObstacle>(); });
    StepFrames(1);
    struct Phase {
        float at;
        bool attacking;
    };
    float elapsed = 0.0f;
    // Samples lie 0.1 s on either side of each whole second, so a switch may be a few frames off
    // but not missed.
    for (Phase phase : {Phase{0.9f, false}, Phase{1.1f, true}, Phase{1.9f, true}, Phase{2.1f, false},
                        Phase{2.9f, false}, Phase{3.1f, true}}) {
        // The times in the list are absolute, so only the difference is stepped: from 0.9 to 1.1
        // that is 0.2 s.
        StepSeconds(phase.at - elapsed);
        elapsed = phase.at;
        EXPECT_EQ(blades->attacking(), phase.attacking) << "at " << phase.at << " s";
    }
}

TEST_F(HazardTest, AnAnimatedHazardHurtsEverythingWithinItsRadiusWhenItsClipStrikes) {
    AnimatedDamageObstacle* crusher = nullptr;
    TestEnemy* near = nullptr;
    TestEnemy* far = nullptr;
    LoadLevel([&] {
        crusher = &MakeHazard<AnimatedDamageObstacle>();
        crusher->aoeRadius = 2.0f;
        near = &Victim("Near", {1.5f, 0, 0});
        far = &Victim("Far", {3.5f, 0, 0});
    });
    StepFrames(2);
    // Called directly, in place of the clip. With a radius of 2, the victim at 1.5 is hit and the
    // one at 3.5 is not.
    crusher->Strike();
    EXPECT_EQ(Lost(*near), 1.0f);
    EXPECT_EQ(Lost(*far), 0.0f);
}

TEST_F(HazardTest, ATrapStaysActiveWhileTheHeroStepsOutAndBackWithinItsDelayAndSwitchesOffAfter) {
    Trap* trap = nullptr;
    PlayerCharacter* hero = nullptr;
    LoadLevel([&] {
        trap = &MakeRegion<Trap>("Trap", {0, 0, 0});
        trap->deactivationDelayAfterUnoccupied = 2.0f;
        auto& spikes = Create("Spikes");
        spikes.transform().SetParent(&trap->transform(), false);
        spikes.AddComponent<engine::Animator>().SetRuntimeAnimatorController(HazardController());
        // The obstacle sits on a child of the trap together with its animator; the trap has to
        // find it there, which the assertion on obstacle() checks first.
        spikes.AddComponent<SingleDamageObstacle>();
        hero = &MakeFighter<PlayerCharacter>("Hero", {0, 0, -10}, "Player");
    });
    StepFrames(2);
    ASSERT_NE(trap->obstacle(), nullptr);
    auto active = [&] { return trap->obstacle()->GetComponent<engine::Animator>()->GetBool("Active"); };
    Walk(*hero, {0, 0, 0});
    EXPECT_TRUE(active());
    Walk(*hero, {0, 0, -10});
    StepSeconds(1.0f);
    Walk(*hero, {0, 0, 0});
    // The hero left, returned after about 1 s and has now stayed 1.5 s, so the 2 s delay counted
    // from that exit has run out while he stands inside.
    StepSeconds(1.5f);
    EXPECT_TRUE(active()) << "the first switch-off found the hero back inside";
    Walk(*hero, {0, 0, -10});
    // The delay counts anew from the second exit: still active at 1.9 s, off at 2.1 s.
    StepSeconds(1.9f);
    EXPECT_TRUE(active());
    StepSeconds(0.2f);
    EXPECT_FALSE(active());
}

}  // namespace
