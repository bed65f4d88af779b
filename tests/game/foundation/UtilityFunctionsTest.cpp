/*
 * Compares the static helpers of UtilityFunctions with worked results: number formatting,
 * interception of a moving target, random draws, and helpers that act on scene objects and
 * particle effects. The pure functions run through tables whose failure message names the row. The
 * object tests build their objects in the fixture's scene and, for spawned effects, step its clock
 * to see when a copy disappears. Order counts inside those tests, since later checks reuse objects
 * that earlier ones changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "game/foundation/UtilityFunctions.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Vector3;
using gloam::UtilityFunctions;

class UtilityFunctionsTest : public gloam::testing::SceneFixture {};

TEST_F(UtilityFunctionsTest, RomanNumeralsAndPercentages) {
    // 4000, 0 and -5 give an empty string, not an error; 3999 is the last number written with at
    // most three of the same letter in a row.
    const std::pair<int, const char*> romans[] = {{4, "IV"},    {9, "IX"}, {40, "XL"}, {1994, "MCMXCIV"},
                                                  {3999, "MMMCMXCIX"}, {4000, ""}, {0, ""},   {-5, ""}};
    for (auto [number, text] : romans) EXPECT_EQ(UtilityFunctions::Arabic2Roman(number), text) << number;
    // Fractions of a percent are cut toward zero, not rounded: 0.999 gives 99. A value too big for
    // an int is held at 2147483647 and NaN reads as 0, because casting either straight to int is
    // undefined in C++.
    const std::pair<float, const char*> percentages[] = {
        {0.257f, "25%"}, {1.0f, "100%"}, {0.999f, "99%"}, {-0.5f, "-50%"}, {1e30f, "2147483647%"}, {std::nanf(""), "0%"}};
    for (auto [value, text] : percentages) EXPECT_EQ(UtilityFunctions::Percentage01To0100(value), text) << value;
    // Every whole percent shows as itself, however the float stands for it: 0.35f is a hair below 0.35.
    std::vector<std::string> wrong;
    for (int whole = 1; whole <= 100; ++whole) {
        const std::string text = std::to_string(whole) + "%";
        // Dividing in double and multiplying in float can land on neighbouring floats for the same
        // percent, so both ways of writing it are tried.
        for (float value : {static_cast<float>(whole / 100.0), static_cast<float>(whole) * 0.01f}) {
            if (UtilityFunctions::Percentage01To0100(value) != text) wrong.push_back(text);
            if (UtilityFunctions::Percentage01To0100(-value) != "-" + text) wrong.push_back("-" + text);
        }
    }
    EXPECT_EQ(wrong, std::vector<std::string>{});
    // The allowance for float error has to stay small: 34.99 percent is a real fraction and is
    // still cut to 34.
    EXPECT_EQ(UtilityFunctions::Percentage01To0100(0.3499f), "34%");
}

TEST_F(UtilityFunctionsTest, InterceptPoints) {
    struct Case {
        const char* name;
        Vector3 targetPos, targetVel, shooter;
        float speed;
        // Empty when no shot at this speed can meet the target.
        std::optional<Vector3> expected;
    };
    // A hit needs a time t at which the shot's path, speed * t, equals the target's distance.
    // Crossing: 100 + t² = 4t², so t = 10/√3 and x is the same. At equal speeds the t² terms
    // cancel and a linear equation remains: coming closer, 10 - 2t = 2t gives t = 2.5 and z = 5;
    // crossing, 100 = 0 has no answer.
    const Case cases[] = {
        {"standing target", {3, 0, 4}, {}, {}, 2, Vector3(3, 0, 4)},
        {"crossing target", {0, 0, 10}, {1, 0, 0}, {}, 2, Vector3(10 / std::sqrt(3.0f), 0, 10)},
        {"too fast to catch", {0, 0, 10}, {0, 0, 5}, {}, 2, std::nullopt},
        {"equal speed, coming closer", {0, 0, 10}, {0, 0, -2}, {}, 2, Vector3(0, 0, 5)},
        {"equal speed, running away", {0, 0, 10}, {0, 0, 2}, {}, 2, std::nullopt},
        {"equal speed, crossing", {0, 0, 10}, {2, 0, 0}, {}, 2, std::nullopt},
        {"standing, no speed, same place", {1, 1, 1}, {}, {1, 1, 1}, 0, Vector3(1, 1, 1)},
    };
    for (const Case& c : cases) {
        std::optional<Vector3> hit = UtilityFunctions::CalcIntercept(c.targetPos, c.targetVel, c.shooter, c.speed);
        ASSERT_EQ(hit.has_value(), c.expected.has_value()) << c.name;
        // The assertion above made both sides agree, so past this point the expected value can be
        // dereferenced too.
        if (!hit) continue;
        EXPECT_NEAR(Vector3::Distance(*hit, *c.expected), 0.0f, 1e-4f) << c.name;
        EXPECT_TRUE(std::isfinite(hit->x) && std::isfinite(hit->z)) << c.name;
    }
}

TEST_F(UtilityFunctionsTest, SharedRandomHelpers) {
    EXPECT_EQ(UtilityFunctions::NextInt(5, 5), 5);
    std::vector<int> list = {1, 2, 3, 4, 5, 6};
    bool sawMinus = false;
    bool sawPlus = false;
    // A fair sign misses one side in 200 throws with a chance of 1 in 2^199, so the check after
    // the loop doesn't fail by bad luck.
    for (int i = 0; i < 200; ++i) {
        float sign = UtilityFunctions::RandomSign();
        ASSERT_TRUE(sign == 1.0f || sign == -1.0f);
        (sign < 0 ? sawMinus : sawPlus) = true;
        float f = UtilityFunctions::NextFloat(2, 3);
        ASSERT_TRUE(f >= 2 && f < 3);
        UtilityFunctions::Shuffle(list);
    }
    EXPECT_TRUE(sawMinus && sawPlus);
    // Sorting undoes 200 shuffles in place, so a lost or doubled element shows up; the shuffled
    // order itself is not tested.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(UtilityFunctionsTest, ObjectHelpers) {
    engine::GameObject& object = Create("Effect");
    object.SetLayer(8);
    // A layer is a bit position in the mask: layer 8 is 1 << 8 = 256, while 512 is layer 9.
    EXPECT_TRUE(UtilityFunctions::IsGameObjectInLayerMask(object, 256));
    EXPECT_FALSE(UtilityFunctions::IsGameObjectInLayerMask(object, 512));
    UtilityFunctions::SetActive(nullptr, false);
    UtilityFunctions::SetActive(&object, false);
    EXPECT_FALSE(object.activeSelf());
    object.SetActive(true);

    // Having no particle system at all is an error, unlike having systems that last no time, which
    // gives null at the end of this test.
    EXPECT_THROW(UtilityFunctions::GetLongestParticleSystem(object), std::runtime_error);
    auto& first = object.AddComponent<engine::ParticleSystem>();
    first.duration = 1;
    first.startLifetime = engine::MinMaxCurve(0.5f, 2.0f);
    auto& child = engine::GameObject::Create("Sparks", object.transform()).AddComponent<engine::ParticleSystem>();
    child.duration = 2;
    child.startLifetime = 1;
    // A system's length is its duration plus its longest start lifetime: 1 + 2 and 2 + 1 tie at 3.
    // At a lifetime of 1.5 the child reaches 3.5 and wins.
    EXPECT_EQ(UtilityFunctions::GetLongestParticleSystem(object), &first) << "the first of equals";
    child.startLifetime = 1.5f;
    EXPECT_EQ(UtilityFunctions::GetLongestParticleSystem(object), &child);
    first.duration = child.duration = 0;
    first.startLifetime = child.startLifetime = 0;
    EXPECT_EQ(UtilityFunctions::GetLongestParticleSystem(object), nullptr);
}

TEST_F(UtilityFunctionsTest, SpawnedEffectsLastAsLongAsTheirLongestSystem) {
    EXPECT_EQ(UtilityFunctions::SpawnParticles(nullptr, {}, {}), nullptr);
    engine::GameObject& prefab = Create("Burst");
    auto& system = prefab.AddComponent<engine::ParticleSystem>();
    system.duration = 0.5f;
    system.startLifetime = engine::MinMaxCurve(0.1f, 0.3f);
    engine::Ref<engine::GameObject> copy = UtilityFunctions::SpawnParticles(&prefab, {1, 2, 3}, {});
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), &prefab);
    EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 3));
    // The copy lives 0.5 + 0.3 = 0.8 seconds, so it is probed at 0.75 and again at 0.85. The Ref
    // turns false once its object is destroyed.
    StepSeconds(0.75f);
    EXPECT_TRUE(copy);
    StepSeconds(0.1f);
    EXPECT_FALSE(copy);

    // Systems that all last no time leave nothing to wait for: the copy goes at the end of its frame.
    system.duration = 0;
    system.startLifetime = 0;
    auto& flash = engine::GameObject::Create("Flash", prefab.transform()).AddComponent<engine::ParticleSystem>();
    flash.duration = 0;
    flash.startLifetime = 0;
    engine::Ref<engine::GameObject> instant = UtilityFunctions::SpawnParticles(&prefab, {}, {});
    ASSERT_TRUE(instant);
    StepFrames(1);
    EXPECT_FALSE(instant);

    engine::GameObject& plain = Create("Plain");
    EXPECT_THROW(UtilityFunctions::SpawnParticles(&plain, {}, {}), std::runtime_error);
}

}  // namespace
