/*
 * Checks colour conversions by comparing them with known values and by sending colours there and
 * back, so an error in one direction cannot hide behind the same error in the other. The sRGB
 * tests cover both branches of the curve and the alpha channel, the HSV test uses one table for
 * both directions, and the last test covers arithmetic, interpolation and the default alpha.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorTest, SrgbConversionMatchesKnownValues) {
    struct Case {
        float gamma;
        float linear;
    };
    // From the piecewise sRGB formula, worked by hand.
    const Case cases[] = {{0, 0}, {0.04f, 0.0030960f}, {0.5f, 0.21404f}, {0.735358f, 0.5f}, {1, 1}};
    // Each row is read both ways. The 0.04 row sits on the straight part of the curve, 0.04 /
    // 12.92 = 0.003096, and the 0.5 row on the power part.
    for (const auto& c : cases) {
        EXPECT_NEAR(Color(c.gamma, c.gamma, c.gamma).linear().r, c.linear, 1e-5f) << c.gamma;
        EXPECT_NEAR(Color(c.linear, c.linear, c.linear).gamma().g, c.gamma, 1e-5f) << c.linear;
    }
}

TEST(ColorTest, SrgbRoundTripsAndKeepsAlpha) {
    // 0.04045 is where the two branches of the curve meet, so a mismatch between them would show
    // here.
    const float values[] = {0.001f, 0.02f, 0.04045f, 0.2f, 0.9f};
    for (float v : values) {
        Color c(v, v * 0.5f, 1 - v, 0.3f);
        Color back = c.linear().gamma();
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
        EXPECT_EQ(c.linear().a, 0.3f);
        EXPECT_EQ(c.gamma().a, 0.3f);
    }
}

TEST(ColorTest, HsvRoundTrips) {
    struct Case {
        Color rgb;
        float h;
        float s;
        float v;
    };
    // The last row by hand: max 0.4 and min 0.2 give v 0.4 and s 0.2 / 0.4 = 0.5, and equal green
    // and blue give hue 0.5. Gray has no hue and must report 0.
    const Case cases[] = {
        {Color::red(), 0, 1, 1},           {Color::green(), 1.0f / 3, 1, 1},
        {Color::blue(), 2.0f / 3, 1, 1},   {Color::magenta(), 5.0f / 6, 1, 1},
        {{1, 0.5f, 0}, 1.0f / 12, 1, 1},   {Color::gray(), 0, 0, 0.5f},
        {{0.2f, 0.4f, 0.4f}, 0.5f, 0.5f, 0.4f},
    };
    for (const auto& c : cases) {
        float h = -1;
        float s = -1;
        float v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_TRUE(Color::HSVToRGB(h, s, v) == c.rgb) << c.rgb.r << " " << c.rgb.g << " " << c.rgb.b;
    }
    // Hue is cyclic, so 1 has to land on the same red as 0.
    EXPECT_TRUE(Color::HSVToRGB(1, 1, 1) == Color::red());
}

TEST(ColorTest, ArithmeticAndHelpers) {
    Color c(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_TRUE(c * Color(2, 0.5f, 1, 0) == Color(0.4f, 0.2f, 0.6f, 0));
    EXPECT_TRUE(2.0f * c == Color(0.4f, 0.8f, 1.2f, 1.6f));
    EXPECT_TRUE(c / 2 + c / 2 == c);
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 2) == Color::white());
    // Alpha is blended like the other channels, from 0 to 1.
    EXPECT_TRUE(Color::LerpUnclamped(Color::clear(), Color::white(), 0.5f) == Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1);
    EXPECT_FLOAT_EQ(c.maxColorComponent(), 0.6f);
    EXPECT_EQ(Color().a, 1);
    EXPECT_EQ(Color::clear().a, 0);
}

}  // namespace
}  // namespace engine
