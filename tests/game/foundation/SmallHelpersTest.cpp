/*
 * Checks small stateless helpers (random picks, grey conversion, animator hashes, asset paths) and
 * one component that reacts to the build type. The helpers are called directly, and a scene is
 * stepped only where an Animator or a component needs frames to act. The random test relies on the
 * engine's global generator and so seeds it before each run of draws. The build-type test is
 * parameterised and starts its application once with the debug switch off and once with it on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/assets/Json.h"
#include "engine/core/Random.h"
#include "game/foundation/AnimatorExtensions.h"
#include "game/foundation/AnimatorHashCache.h"
#include "game/foundation/AssetPath.h"
#include "game/foundation/ColorExtensions.h"
#include "game/foundation/DebugOnly.h"
#include "game/foundation/ListExtensions.h"
#include "tests/support/SceneFixture.h"

namespace {

using gloam::AnimatorHashCache;

using SmallHelpersTest = gloam::testing::SceneFixture;

TEST_F(SmallHelpersTest, GetRandomDrawsEveryIndexFromTheEngineSourceAndDefaultsWhenEmpty) {
    // An empty list yields the element type's default value, so pointer callers get null while int
    // callers get a 0 that looks like a real element.
    EXPECT_EQ(gloam::ListExtensions::GetRandom(std::vector<std::shared_ptr<int>>{}), nullptr);
    EXPECT_EQ(gloam::ListExtensions::GetRandom(std::vector<int>{}), 0);

    const std::vector<int> list = {10, 20, 30};
    std::vector<int> drawn;
    engine::Random::InitState(5);
    // Sixty draws from three values make a missing one practically impossible, and the fixed seed
    // makes the outcome repeatable.
    for (int i = 0; i < 60; ++i) drawn.push_back(gloam::ListExtensions::GetRandom(list));
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{10, 20, 30}));
    engine::Random::InitState(5);
    // Replaying the seed must give the same sequence, which holds only if GetRandom draws from
    // engine::Random and from nothing else.
    for (int expected : drawn) ASSERT_EQ(gloam::ListExtensions::GetRandom(list), expected) << "the engine's source";
}

TEST_F(SmallHelpersTest, GrayscaleIsALumaGreyWithFullAlpha) {
    using gloam::Extensions::ColorExtensions;
    engine::Color grey = ColorExtensions::Grayscale({1.0f, 0.5f, 0.0f, 0.2f});
    // Red 1.0 gives 0.299, green 0.5 gives 0.2935 and blue adds nothing, so the grey is 0.5925.
    // The input's alpha of 0.2 is dropped for 1.
    float luma = 0.299f + 0.5f * 0.587f;
    EXPECT_EQ(grey, engine::Color(luma, luma, luma, 1.0f));
    // The dot product 1 + 2 + 3 = 6 is spread over all three colour channels, and alpha is 1
    // although both inputs have 0.
    EXPECT_EQ(ColorExtensions::Dot({1, 2, 3, 0}, {1, 1, 1, 0}), engine::Color(6, 6, 6, 1));
}

TEST_F(SmallHelpersTest, SharedAnimatorNamesHashToDistinctValuesTheAnimatorKnows) {
    const std::vector<int> hashes = {
        AnimatorHashCache::ANIMATOR_OPEN, AnimatorHashCache::ANIMATOR_CLOSE, AnimatorHashCache::ANIMATOR_IDLE_OPEN,
        AnimatorHashCache::ANIMATOR_IDLE_CLOSED, AnimatorHashCache::ANIMATOR_SHOW, AnimatorHashCache::ANIMATOR_HIDE,
        AnimatorHashCache::ANIMATOR_SPAWN, AnimatorHashCache::ANIMATOR_DESTROY, AnimatorHashCache::ANIMATOR_LOCK,
        AnimatorHashCache::ANIMATOR_UNLOCK, AnimatorHashCache::ANIMATOR_DEFAULT, AnimatorHashCache::ANIMATOR_SHINE,
        AnimatorHashCache::ANIMATOR_SHAKE, AnimatorHashCache::ANIMATOR_BREAK, AnimatorHashCache::ANIMATOR_ACTIVATE,
        AnimatorHashCache::ANIMATOR_DEACTIVATE, AnimatorHashCache::ANIMATOR_IDLE_ACTIVATED,
        AnimatorHashCache::ANIMATOR_IDLE_DEACTIVATED, AnimatorHashCache::ANIMATOR_CANCEL_ATTACK_TRIGGER,
        AnimatorHashCache::ANIMATOR_TAKE_DAMAGE, AnimatorHashCache::ANIMATOR_DEATH,
        AnimatorHashCache::ANIMATOR_IS_INTERRUPTABLE, AnimatorHashCache::ANIMATOR_SHIELDED,
        AnimatorHashCache::ANIMATOR_MOVE_SPEED, AnimatorHashCache::ANIMATOR_PC_MOVE_INPUT,
        AnimatorHashCache::ANIMATOR_JUMP_START, AnimatorHashCache::ANIMATOR_JUMP_END};
    // A set drops equal values, so two names with the same hash would bring the size below 27. A
    // new name in the list needs this count raised with it.
    EXPECT_EQ(std::set<int>(hashes.begin(), hashes.end()).size(), 27u);

    // The controller's state names must hash to the cached constants. Nothing calls Play before
    // the first check, so IdleClosed, listed first, has to be the state the layer starts in.
    auto controller = engine::AnimatorControllerLoader::Parse(nlohmann::json::parse(R"({
        "clips": [{"name": "Loop", "length": 1.0, "loop": true}],
        "layers": [{"name": "Base", "states": [{"name": "IdleClosed", "clip": "Loop"}, {"name": "Open", "clip": "Loop"}]}]
    })"), "Chest.json", "Chest");
    auto& animator = Create("Chest").AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    StepFrames(1);
    EXPECT_TRUE(gloam::AnimatorExtensions::IsPlayingState(animator, AnimatorHashCache::ANIMATOR_IDLE_CLOSED));
    animator.Play(AnimatorHashCache::ANIMATOR_OPEN);
    StepFrames(1);
    EXPECT_TRUE(gloam::AnimatorExtensions::IsPlayingState(animator, AnimatorHashCache::ANIMATOR_OPEN));
    EXPECT_FALSE(gloam::AnimatorExtensions::IsPlayingState(animator, AnimatorHashCache::ANIMATOR_IDLE_CLOSED));
}

TEST_F(SmallHelpersTest, AssetPathsAreStoredAsTheirPath) {
    gloam::AssetPath<engine::GameObject> icon{"Icons/Fire"};
    EXPECT_EQ(icon.ToString(), "Icons/Fire");
    // The stored form is an object with a path key, not a bare string, so saved data depends on
    // that key's name.
    nlohmann::json stored = engine::ToJson(icon);
    EXPECT_EQ(stored, nlohmann::json::parse(R"({"path": "Icons/Fire"})"));
    gloam::AssetPath<engine::GameObject> loaded;
    engine::FromJson(stored, loaded);
    EXPECT_EQ(loaded.path, "Icons/Fire");
}

// Builds with and without the debug switch.
class DebugOnlyTest : public gloam::testing::SceneFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The SceneFixture base is built before the parameter interface. GetParam can still be called
    // here because it is static in GoogleTest and its value is set before the fixture is
    // constructed.
    DebugOnlyTest() : SceneFixture(DebugOptions(GetParam())) {}

    // Static because it runs while the base is still being initialised, when no member of this
    // class exists yet.
    static engine::ApplicationOptions DebugOptions(bool debugBuild) {
        engine::ApplicationOptions options = Options(1234);
        options.debugBuild = debugBuild;
        return options;
    }
};

TEST_P(DebugOnlyTest, ADebugObjectIsSwitchedOffInReleaseAndShowsItsChildrenInDebug) {
    bool debugBuild = GetParam();
    engine::GameObject& menu = Create("DebugMenu");
    menu.AddComponent<gloam::DebugOnly>();
    engine::GameObject& panel = engine::GameObject::Create("Panel", menu.transform());
    engine::GameObject& grandchild = engine::GameObject::Create("Button", panel.transform());
    // Both descendants start switched off, so an active panel later can only be the component's
    // work, and the button shows that it stops at direct children.
    panel.SetActive(false);
    grandchild.SetActive(false);
    EXPECT_TRUE(menu.activeSelf()) << "nothing happens before the first frame";

    StepFrames(1);
    EXPECT_EQ(menu.activeSelf(), debugBuild);
    EXPECT_EQ(panel.activeSelf(), debugBuild) << "direct children are switched on in a debug build";
    EXPECT_FALSE(grandchild.activeSelf()) << "only direct children";
}

// The generator turns the flag into a readable suffix, so the two runs are reported as Release and
// Debug instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Builds, DebugOnlyTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Debug" : "Release"; });

}  // namespace
