/*
 * Sends single values of many types through a save file and checks that they come back exactly.
 * The work is done by RoundTrip, which writes with one store and reads with another; the tests
 * differ in the types and edge values they feed it. Floating-point numbers get the closest look,
 * since a decimal text form can easily lose their last bit.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::Color;
using engine::Quaternion;
using engine::SaveStore;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;

// It has no ReflectEnum function and so no member names to store. 200 fits the unsigned byte
// underneath but would not fit a signed one.
enum class Preset : std::uint8_t { Low = 0, Medium = 1, Ultra = 200 };

// Every value goes through the file on disk: the reading store has never seen it in memory.
class SaveValuesTest : public ::testing::Test {
protected:
    // The writing store is destroyed before the reading one is built. Each call replaces the same
    // key, so a test can call this repeatedly, and LoadRequired throws where a default could hide
    // a failed read.
    template <class T>
    T RoundTrip(const T& value) {
        SaveStore(dir.path()).Save("value", value);
        return SaveStore(dir.path()).LoadRequired<T>("value");
    }

    // Widening a float to double is exact and keeps the sign of zero, so one 64-bit comparison
    // serves both types. With a plain ==, -0.0 coming back as 0.0 would pass.
    template <class T>
    void ExpectSameBits(T value) {
        T back = RoundTrip(value);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(back)),
                  std::bit_cast<std::uint64_t>(static_cast<double>(value)))
            << "value " << value << " came back as " << back;
    }

    gloam::testing::TempDirectory dir;
    engine::LogCapture log;
};

TEST_F(SaveValuesTest, PrimitivesStringsAndEnumsRoundTrip) {
    EXPECT_TRUE(RoundTrip(true));
    EXPECT_FALSE(RoundTrip(false));
    EXPECT_EQ(RoundTrip(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundTrip(std::numeric_limits<std::int64_t>::max()), std::numeric_limits<std::int64_t>::max());
    // Above the largest signed 64-bit integer, so it has to be handled as unsigned all the way.
    EXPECT_EQ(RoundTrip(std::numeric_limits<std::uint64_t>::max()), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(RoundTrip(std::string()), "");
    // The quotes, line break and tab need escaping in JSON, and the last characters take several
    // bytes each in UTF-8.
    EXPECT_EQ(RoundTrip(std::string("Akt \"II\"\n\tü ✓")), "Akt \"II\"\n\tü ✓");
    EXPECT_EQ(RoundTrip(Preset::Ultra), Preset::Ultra);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(SaveValuesTest, FloatsRoundTripBitForBit) {
    // Besides ordinary fractions, the list holds negative zero, the smallest normal and subnormal
    // values, both ends of the range and the infinities.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            16777217.0f,
                            std::bit_cast<float>(0x15ae43fdu),  // its shortest text reads back as a neighbour
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float value : floats) ExpectSameBits(value);
    // 1e-310 is below the smallest normal double, about 2.2e-308, so it is stored with reduced
    // precision and must not become zero.
    const double doubles[] = {0.1, -0.0, 1e-310, std::numeric_limits<double>::max(), 2.0 / 3.0};
    for (double value : doubles) ExpectSameBits(value);
    // NaN is not equal to itself, so it is tested by kind and not by value.
    EXPECT_TRUE(std::isnan(RoundTrip(std::numeric_limits<float>::quiet_NaN())));
    // JSON has no number form for infinity or NaN, so these need a form of their own that the
    // reader understands.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "non-finite values must not damage the file";
}

TEST_F(SaveValuesTest, ContainersRoundTrip) {
    // 2^53 + 1 and the extremes are beyond what a double holds exactly.
    std::vector<std::int64_t> ids{-1, 0, (std::int64_t{1} << 53) + 1, std::numeric_limits<std::int64_t>::min(),
                                  std::numeric_limits<std::int64_t>::max()};
    // Negative and two-digit keys: as text, "10" sorts before "2", while the map orders them as
    // numbers.
    std::map<int, bool> questsTrack{{-3, true}, {0, false}, {2, true}, {10, false}};
    // The 3 appears twice; both entries must survive, in this order.
    std::vector<std::pair<int, float>> deaths{{1, 0.25f}, {3, 0.1f}, {3, 1.0f}};
    // Covers an empty key and an empty list. A std::vector<bool> hands out proxy objects in place
    // of bool references, so it cannot be read like other vectors.
    std::unordered_map<std::string, std::vector<bool>> flags{{"a", {true, false}}, {"", {}}};
    std::map<std::uint64_t, std::string> byId{{std::numeric_limits<std::uint64_t>::max(), "top"}};

    EXPECT_EQ(RoundTrip(ids), ids);
    EXPECT_EQ(RoundTrip(questsTrack), questsTrack);
    EXPECT_EQ(RoundTrip(deaths), deaths);
    EXPECT_EQ(RoundTrip(flags), flags);
    EXPECT_EQ(RoundTrip(byId), byId);
    EXPECT_TRUE(RoundTrip(std::vector<std::string>{}).empty());
    EXPECT_TRUE(RoundTrip(std::map<int, bool>{}).empty());
}

// Components are compared as plain floats, so no tolerance in a type's own comparison could hide a
// small difference.
TEST_F(SaveValuesTest, MathTypesRoundTripExactly) {
    auto v3 = RoundTrip(Vector3(0.1f, -2.5e-7f, 1e30f));
    EXPECT_EQ(std::vector<float>({v3.x, v3.y, v3.z}), std::vector<float>({0.1f, -2.5e-7f, 1e30f}));
    auto q = RoundTrip(Quaternion(0.1f, 0.2f, 0.3f, 0.9273618f));
    EXPECT_EQ(std::vector<float>({q.x, q.y, q.z, q.w}), std::vector<float>({0.1f, 0.2f, 0.3f, 0.9273618f}));
    auto v2 = RoundTrip(Vector2(-1.5f, 1.0f / 7.0f));
    EXPECT_EQ(std::vector<float>({v2.x, v2.y}), std::vector<float>({-1.5f, 1.0f / 7.0f}));
    auto c = RoundTrip(Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_EQ(std::vector<float>({c.r, c.g, c.b, c.a}), std::vector<float>({0.2f, 0.4f, 0.6f, 0.0f}));
    EXPECT_EQ(RoundTrip(Vector2Int(-3, 7)), Vector2Int(-3, 7));
    EXPECT_EQ(RoundTrip(Vector3Int(1, -2, 3)), Vector3Int(1, -2, 3));
    auto path = RoundTrip(std::vector<Vector3>{Vector3(1, 2, 3), Vector3(4, 5, 6)});
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[1].z, 6.0f);
}

}  // namespace
