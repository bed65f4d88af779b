/*
 * Loads the shipped orb prefab into a small level and checks who can take it, what it pays, which
 * event it raises and how its floating text appears and returns to the pool. The fixture's
 * constructor builds the scene, and Walk then moves a character and steps frames so that trigger
 * contacts are noticed. A second test gives maximum-health rewards directly to the hero, without
 * an orb, and compares the health values before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/ObjectQueries.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Character.h"
#include "game/hero/PlayerCharacter.h"
#include "engine/assets/AssetDatabase.h"
#include "game/progression/MaxHealthOrbRewardData.h"
#include "game/progression/PlayerState.h"
#include "game/progression/RewardOrb.h"
#include "game/ui/FloatingText.h"
#include "game/ui/MultiText.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/SceneFixture.h"

namespace {

using namespace gloam;
using engine::Vector3;

// A fighter that is not the hero.
class Crab final : public Character {
public:
    void HookToAnimationEvents() override {}
};

// The shipped upgrade orb, paying a coin instead, with the floating-text factory and a camera looking along z.
class RewardOrbTest : public gloam::testing::SceneFixture {
protected:
    RewardOrbTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content") {
        // The hero and the orb start 9 units apart on z, far more than the hero's radius of 0.3,
        // so nothing is collected during loading. The RewardOrb entry under the prefab replaces
        // its data with the coin reward.
        LoadJsonScene(3, "OrbLevel", R"({"objects": [
            {"id": 1, "name": "Events", "components": [{"class": "EventManager"}]},
            {"id": 2, "name": "PlayerState", "components": [{"class": "PlayerState"}]},
            {"id": 3, "name": "Pool", "components": [{"class": "ObjectPooler"}]},
            {"id": 4, "name": "Texts", "components": [
                {"class": "FloatingTextFactory", "floatingTextPrefab": "prefabs/FloatingText"}]},
            {"id": 5, "name": "Eye", "tag": "MainCamera", "transform": {"localPosition": [0, 2, -10]},
             "components": [{"class": "Camera"}]},
            {"id": 6, "name": "Hero", "tag": "Player", "transform": {"localPosition": [0, 0, -4]}, "components": [
                {"class": "PlayerCharacter", "hitPoints": {"baseValue": 100}},
                {"class": "SphereCollider", "isTrigger": true, "radius": 0.3}]},
            {"id": 10, "prefab": "prefabs/pickups/UpgradeOrb", "name": "Orb",
             "transform": {"localPosition": [0, 0, 5]},
             "components": [{"class": "RewardOrb", "data": "assets/rewards/CoinReward"}]}]})");
        recorder = std::make_unique<gloam::testing::EventRecorder>();
        hero = engine::FindObjectOfType<PlayerCharacter>();
        orb = engine::FindObjectOfType<RewardOrb>();
        auto& crabObject = Create("Crab");
        crabObject.transform().SetPosition({4, 0, -4});
        // The crab gets a trigger collider like the hero's, so a refusal by the orb comes from who
        // it is and not from a missing contact.
        crabObject.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
        crab = &crabObject.AddComponent<Crab>();
        StepFrames(2);
    }

    // Jumps straight to the target without crossing the space between; the two frames afterwards
    // let the overlap, and what follows from it, take place.
    void Walk(engine::Component& who, Vector3 to) {
        who.transform().SetPosition(to);
        StepFrames(2);
    }

    FloatingText* ShownText() {
        for (auto* text : engine::FindObjectsOfType<FloatingText>()) {
            // Pooled texts stay around while inactive, so one that is merely waiting for reuse
            // does not count as shown.
            if (text->gameObject().activeInHierarchy()) return text;
        }
        return nullptr;
    }

    std::unique_ptr<gloam::testing::EventRecorder> recorder;
    PlayerCharacter* hero = nullptr;
    RewardOrb* orb = nullptr;
    Crab* crab = nullptr;
};

TEST_F(RewardOrbTest, TheHeroTakesTheOrbOnceAndSeesWhatItPaidFloatAboveWhileAnEnemyTakesNothing) {
    ASSERT_NE(orb, nullptr);
    // The orb destroys itself later in the test. This reference then reads as null, while the raw
    // orb pointer would dangle.
    engine::Ref<engine::GameObject> orbObject(&orb->gameObject());
    Walk(*crab, {0, 0, 5});
    EXPECT_EQ(recorder->Count("CharacterCollectedOrb"), 0) << "an enemy in the orb takes nothing";
    EXPECT_EQ(PlayerState::Instance()->Coins.amount, 0);
    EXPECT_EQ(ShownText(), nullptr);

    Walk(*hero, {0, 0, 5});
    // An assertion, not an expectation, because the search below dereferences its result and needs
    // the event to be in the list.
    ASSERT_EQ(recorder->Count("CharacterCollectedOrb"), 1);
    const auto& collected = *std::find_if(recorder->heard.begin(), recorder->heard.end(),
                                          [](const auto& heard) { return heard.name == "CharacterCollectedOrb"; });
    EXPECT_EQ(collected.param.EventOrigin().Get(), orbObject.Get());
    EXPECT_EQ(collected.param.EventTarget().Get(), &hero->gameObject());
    EXPECT_EQ(PlayerState::Instance()->Coins.amount, 1);

    FloatingText* text = ShownText();
    ASSERT_NE(text, nullptr) << "the reward's description floats up";
    EXPECT_EQ(text->text->text(), "A coin");
    Vector3 at = text->transform().position();
    // The tolerance leaves room for the text having already drifted during the frames stepped by
    // Walk.
    EXPECT_NEAR(at.y, 2.5f, 0.1f) << "2.5 above the hero";
    EXPECT_NEAR(at.z, 5.0f, 0.3f);
    auto* canvas = text->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->isOnScreen());
    // Projects the world position through the camera, to be compared with where the canvas puts
    // the text's own origin; the two must agree within half a pixel.
    Vector3 seen = engine::Camera::main()->WorldToScreenPoint(at);
    auto* rect = text->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->rect().size(), engine::Vector2(2, 0.6f)) << "its own size in world units";
    engine::Vector2 drawn = rect->LocalToScreen({0, 0});
    EXPECT_NEAR(drawn.x, seen.x, 0.5f) << "drawn where it floats";
    EXPECT_NEAR(drawn.y, seen.y, 0.5f);

    StepSeconds(0.6f);
    EXPECT_EQ(orbObject.Get(), nullptr) << "gone after its destroy time";
    // Leaving and entering again would trigger a second collection if the orb were still there.
    Walk(*hero, {0, 0, 0});
    Walk(*hero, {0, 0, 5});
    EXPECT_EQ(recorder->Count("CharacterCollectedOrb"), 1);
    EXPECT_EQ(PlayerState::Instance()->Coins.amount, 1);
    StepSeconds(1.5f);
    EXPECT_EQ(ShownText(), nullptr) << "the text went back to the pool";
}

// Both kinds raise the maximum by a tenth or a fifth of the base and arrive filled; the shipped orb is the first.
TEST_F(RewardOrbTest, AMaximumHealthOrbRaisesTheMaximumOnceAndFillsTheGrowth) {
    struct Case {
        const char* name;
        ModifierType type;
        float value;
        float maximum;
    };
    const Case cases[] = {
        {"a percentage of 0.1", ModifierType::Percentage, 0.1f, 110.0f},
        {"a flat fifth of the base", ModifierType::Flat, 0.2f, 120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes modifiers of this name until none is left, so each case starts again from the
        // base maximum of 100.
        while (hero->hitPoints.RemoveModifier("MaxHealthOrb")) {
        }
        hero->hitPoints.SetCurrentValue(50.0f);
        MaxHealthOrbRewardData reward;
        reward.Name = "MaxHealthOrb";
        reward.type = c.type;
        reward.value = AmountFloatVar(c.value);
        // The name given to the reward is the one the removal loops look for; a different name
        // would let modifiers pile up across cases.
        reward.GiveReward(hero);
        EXPECT_FLOAT_EQ(hero->hitPoints.maxValue(), c.maximum);
        // Current health grows by as much as the maximum does: 50 of 100 becomes 60 of 110 in the
        // first case and 70 of 120 in the second, not a full refill.
        EXPECT_FLOAT_EQ(hero->hitPoints.currentValue(), 50.0f + c.maximum - 100.0f);
    }
    auto shipped = std::dynamic_pointer_cast<MaxHealthOrbRewardData>(
        app().GetService<engine::AssetDatabase>().LoadAsset("assets/rewards/MaxHealthOrbReward"));
    // The cast gives null if the asset is of another reward class, so this checks its type as well
    // as its presence.
    ASSERT_NE(shipped, nullptr);
    while (hero->hitPoints.RemoveModifier("MaxHealthOrb")) {
    }
    ASSERT_FLOAT_EQ(hero->hitPoints.maxValue(), 100.0f);
    shipped->GiveReward(hero);
    EXPECT_FLOAT_EQ(hero->hitPoints.maxValue(), 110.0f);
}

}  // namespace
