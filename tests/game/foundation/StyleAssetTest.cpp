/*
 * Covers how style data gets from JSON into typed objects and which fields the class registry
 * exposes for placeable components. Files are written to a temporary directory that serves as the
 * application's root, then loaded by path without extension through the asset database. Values
 * that can be derived, such as weight totals, are left out of the JSON and must be rebuilt on
 * load. The registry test compares names and order exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ClassRegistry.h"
#include "game/foundation/ShakeCSS.h"
#include "game/foundation/WeightedCollection.h"
#include "engine/assets/Json.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempDirectory.h"

namespace {

using gloam::AmountType;
using gloam::Tween;

// The order of the bases matters: TempDirectory comes first so that its path exists when
// SceneFixture's constructor receives it, and it is destroyed last, after the application has let
// go of the directory.
class StyleAssetTest : protected gloam::testing::TempDirectory, public gloam::testing::SceneFixture {
protected:
    StyleAssetTest() : SceneFixture(1234, TempDirectory::string()) {}

    void Write(const std::string& relative, const std::string& text) const {
        // An output stream does not create directories, so without this the write would fail
        // silently.
        std::filesystem::create_directories((path() / relative).parent_path());
        std::ofstream(path() / relative) << text;
    }
};

TEST_F(StyleAssetTest, StylesLoadWithRolledTimesFlagsAndCurves) {
    // Each amount uses another kind: a random range, a fixed number and a weighted list. The list
    // has a single item, so its pick is certain to be 0.5.
    Write("assets/css/HitShake.json", R"({"class": "ShakeCSS",
        "duration": {"type": "RANDOM", "randomAmount": [0.2, 0.4]},
        "delay": {"fixedAmount": 0},
        "delayBeforeAnimation": {"type": "WEIGHTED", "weightedAmount": {"items": [{"element": 0.5, "weight": 2}]}},
        "curve": [[0, 1], [1, 0]], "useUnscaledDeltaTime": true,
        "magnitude": [0.5, 0, 0.5], "type": "POS|ROT", "frameModuo": 2})");
    auto css = app().GetService<engine::AssetDatabase>().Load<gloam::ShakeCSS>("assets/css/HitShake");
    EXPECT_EQ(css->duration.type, AmountType::RANDOM);
    // Converting to float does the roll, so the result is kept and both bounds are tested against
    // the same number.
    float duration = css->duration;
    EXPECT_TRUE(duration >= 0.2f && duration <= 0.4f);
    EXPECT_EQ(static_cast<float>(css->delay), 0.0f);
    EXPECT_FLOAT_EQ(css->delayBeforeAnimation.weightedAmount.totalWeight(), 2) << "derived weights recomputed on load";
    EXPECT_FLOAT_EQ(css->delayBeforeAnimation, 0.5f);
    EXPECT_FLOAT_EQ(css->curve.Evaluate(1), 0);
    EXPECT_TRUE(css->useUnscaledDeltaTime);
    EXPECT_TRUE(Tween::Has(css->type, Tween::ShakeType::ROT));
    EXPECT_FALSE(Tween::Has(css->type, Tween::ShakeType::SCALE));
    EXPECT_EQ(css->frameModuo, 2);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(StyleAssetTest, WeightedCollectionsRoundTrip) {
    gloam::WeightedCollection<int> drops;
    drops.hasMinimumTotalWeight = true;
    drops.Add(3, 30);
    drops.Add(1, 20);
    gloam::WeightedCollection<int> loaded;
    engine::FromJson(engine::ToJson(drops), loaded);
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded[1].element, 1);
    EXPECT_FLOAT_EQ(loaded[1].cummulativeWeight, 50);
    // The weights add up to 30 + 20 = 50, but the minimum total lifts the sum to 100. The
    // cumulative weight of the last item stays at 50, and the flag has to survive the round trip
    // for this to hold.
    EXPECT_FLOAT_EQ(loaded.totalWeight(), 100);
}

TEST_F(StyleAssetTest, PlaceableComponentsAreRegisteredWithTheirEditorFields) {
    // These lists are compared in order, so adding, renaming or moving a registered field of these
    // classes means changing its entry here.
    const std::pair<const char*, std::vector<std::string>> classes[] = {
        {"FadeCanvasGroupTween", {"enabled", "css", "canvasGroup", "from", "to"}},
        {"TweenGroup", {"enabled", "css", "tweens"}},
        {"AnimatorTween", {"enabled", "css", "animator", "playState", "reverseState"}},
        {"DestroyMe", {"enabled", "duration"}},
        {"EventManager", {"enabled"}},
        {"CanvasGroup", {"enabled", "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"}},
        {"ParticleSystem",
         {"enabled", "duration", "loop", "startLifetime", "playOnAwake", "useUnscaledTime", "simulationSpeed", "stopAction",
          "emissionRate", "maxParticles", "startSpeed", "startSize", "startColor", "shape", "shapeRadius", "burstCount",
          "gravityModifier", "randomSeed", "collisionEnabled", "collidesWith", "collidesWithTriggers", "collisionRadius",
          "lifetimeLoss", "bounce"}},
    };
    for (const auto& [name, expected] : classes) {
        const engine::ClassInfo* info = engine::ClassRegistry::Find(name);
        ASSERT_NE(info, nullptr) << name;
        std::vector<std::string> fields;
        for (const engine::FieldInfo& field : info->fields) fields.push_back(field.name);
        EXPECT_EQ(fields, expected) << name;
    }
}

}  // namespace
