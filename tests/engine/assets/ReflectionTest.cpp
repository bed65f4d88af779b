/*
 * Tests the field descriptions that drive JSON writing, JSON reading and deep copying. One value
 * with many kinds of field is written, read back and compared; other tests feed the reader short,
 * old or broken input. Problems go into a report when the context has one, and reading then
 * carries on; without a report the first problem throws. The last fixture adds live scene objects,
 * because references are written as ids and need the registry to be resolved.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/DataReport.h"
#include "engine/assets/IdRegistry.h"
#include "engine/assets/Json.h"
#include "tests/engine/assets/TestTypes.h"
#include "tests/support/SceneFixture.h"

namespace assets_test {
namespace {

using engine::DataError;
using engine::FromJson;
using engine::ToJson;
using nlohmann::json;

// Builds the sample that the round trip, format and copy tests share. Its values are picked to
// show loss: numbers that need the full width of their type, text with quotes and a non-ASCII
// letter, and pointers to both base and derived records. A new kind of field should get a value
// here that differs from its start value, or the round trip proves nothing about it.
AllKinds Filled() {
    AllKinds a;
    a.flag = true;
    a.count = -7;
    // Needs more than 32 bits, so passing through an int would lose it.
    a.big = std::int64_t{1} << 40;
    // Above 2147483647, the largest signed 32-bit value, so it must be read as unsigned.
    a.seed = 4000000000u;
    a.ratio = 0.1f;
    a.precise = 1.0 / 3.0;
    a.text = "h\xc3\xa9llo \"quoted\"";
    a.mood = Mood::Angry;
    // Not a single member but two flags combined, which is written as "POS|ROT".
    a.shake = static_cast<ShakeKind>(6);
    a.v2 = {1.5f, -2};
    a.v3 = {1, 2, 3};
    a.i2 = {3, -4};
    a.i3 = {1, 2, 3};
    a.rotation = engine::Quaternion::Euler(10, 20, 30);
    a.color = {0.1f, 0.2f, 0.3f, 0.4f};
    a.curve = engine::AnimationCurve::Linear(0, 0, 2, 4);
    a.numbers = {1, 2, 3};
    a.bits = {true, false, true};
    a.nested = {"nested", 2.5f, Mood::Angry};
    a.modifiers = {{"a", 1, Mood::Calm}, {"b", 2, Mood::Angry}};
    a.track = {{3, true}, {-1, false}};
    a.named = {{"x", 1.5f}};
    a.progress = {{1, 0.25f}, {2, 0.5f}};
    a.shared = std::make_shared<Modifier>(Modifier{"shared", 9, Mood::Angry});
    auto slow = std::make_shared<Slow>();
    slow->duration = 2;
    slow->factor = 0.25f;
    a.effect = slow;
    auto burn = std::make_shared<Burn>();
    burn->ticks = 5;
    auto plain = std::make_shared<Effect>();
    plain->duration = 4;
    // Covers a derived record, a record of the base class itself and an empty pointer, which must
    // keep its place in the list.
    a.effects = {burn, plain, nullptr};
    a.total = 6;
    return a;
}

TEST(ReflectionTest, RoundTripKeepsEveryFieldKind) {
    AllKinds a = Filled();
    json written = ToJson(a);
    AllKinds b;
    FromJson(written, b);

    EXPECT_TRUE(b.flag);
    EXPECT_EQ(b.count, -7);
    EXPECT_EQ(b.big, a.big);
    EXPECT_EQ(b.seed, 4000000000u);
    // The comparison is exact on purpose: the text written for a float must read back as the very
    // same float.
    EXPECT_EQ(b.ratio, 0.1f);
    EXPECT_EQ(b.precise, 1.0 / 3.0);
    EXPECT_EQ(b.text, a.text);
    EXPECT_EQ(b.mood, Mood::Angry);
    EXPECT_EQ(b.shake, a.shake);
    EXPECT_EQ(b.v2, a.v2);
    EXPECT_EQ(b.v3, a.v3);
    EXPECT_EQ(b.i2, a.i2);
    EXPECT_EQ(b.i3, a.i3);
    EXPECT_EQ(b.rotation, a.rotation);
    EXPECT_EQ(b.color, a.color);
    ASSERT_EQ(b.curve.length(), 2);
    // The curve runs straight from (0, 0) to (2, 4), so halfway, at time 1, its value is 2.
    EXPECT_FLOAT_EQ(b.curve.Evaluate(1), 2);
    EXPECT_EQ(b.numbers, a.numbers);
    EXPECT_EQ(b.bits, a.bits);
    EXPECT_EQ(b.nested.name, "nested");
    EXPECT_EQ(b.nested.mood, Mood::Angry);
    ASSERT_EQ(b.modifiers.size(), 2u);
    EXPECT_EQ(b.modifiers[1].value, 2);
    EXPECT_EQ(b.track, a.track);
    EXPECT_EQ(b.named, a.named);
    EXPECT_EQ(b.progress, a.progress);
    ASSERT_NE(b.shared, nullptr);
    EXPECT_EQ(b.shared->value, 9);
    auto* slow = dynamic_cast<Slow*>(b.effect.get());
    ASSERT_NE(slow, nullptr) << "a polymorphic record comes back as its own class";
    EXPECT_EQ(slow->factor, 0.25f);
    EXPECT_EQ(slow->duration, 2);
    ASSERT_EQ(b.effects.size(), 3u);
    ASSERT_NE(dynamic_cast<Burn*>(b.effects[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<Burn*>(b.effects[0].get())->ticks, 5);
    // A cast to Effect would also succeed for a derived class; comparing typeid proves that the
    // record is exactly the base class.
    EXPECT_EQ(typeid(*b.effects[1]), typeid(Effect));
    EXPECT_EQ(b.effects[1]->duration, 4);
    EXPECT_EQ(b.effects[2], nullptr);
    EXPECT_EQ(b.total, 6) << "the derived field is recomputed after the load";
    EXPECT_EQ(b.loads, 1);
    // Writing the loaded value again catches differences in written fields that have no check of
    // their own above.
    EXPECT_EQ(ToJson(b), written);
}

TEST(ReflectionTest, WritesReadableForms) {
    json written = ToJson(Filled());
    EXPECT_EQ(written["mood"], "Angry");
    EXPECT_EQ(written["shake"], "POS|ROT");
    EXPECT_EQ(written["ratio"].dump(), "0.1") << "floats are written as their shortest text";
    EXPECT_EQ(written["v3"], json::parse("[1.0, 2.0, 3.0]"));
    // A key is written as time and value followed by its two tangents. The line rises 4 over a
    // time of 2, so both tangents are 2.
    EXPECT_EQ(written["curve"][1], json::parse("[2.0, 4.0, 2.0, 2.0]"));
    // JSON object keys are text, so the integer keys of the map are written as strings and must be
    // parsed on the way back.
    EXPECT_EQ(written["track"], json::parse(R"({"-1": false, "3": true})"));
    EXPECT_EQ(written["progress"][0], json::parse("[1, 0.25]"));
    EXPECT_EQ(written["effect"]["class"], "Slow");
    EXPECT_FALSE(written["effects"][1].contains("class")) << "an unregistered base class is written without one";
    EXPECT_EQ(written["effects"][2], nullptr);
    EXPECT_EQ(engine::DescriptionOf<AllKinds>().FindField("total")->derived, true);
}

// Reads input that ToJson would write differently: enums as numbers, a rotation as Euler angles, a
// colour without alpha, and curve keys without tangents and out of order.
TEST(ReflectionTest, ReadsOlderAndShorterForms) {
    AllKinds b;
    FromJson(json::parse(R"({
        "mood": 3, "shake": 12, "rotation": {"euler": [0, 90, 0]}, "color": [1, 0, 0],
        "curve": [[1, 5], [0, 1]], "ratio": "Infinity", "precise": "NaN", "i2": [1, 2]
    })"),
             b);
    EXPECT_EQ(b.mood, Mood::Angry) << "numbers of enum members, as older files have them";
    EXPECT_EQ(static_cast<int>(b.shake), 12);
    EXPECT_EQ(b.rotation, engine::Quaternion::Euler(0, 90, 0));
    // The missing fourth number is taken as 1, an opaque colour.
    EXPECT_EQ(b.color, engine::Color(1, 0, 0, 1));
    ASSERT_EQ(b.curve.length(), 2);
    EXPECT_EQ(b.curve.keys[0].time, 0) << "keys are sorted by time";
    // JSON has no number for infinity or NaN, so both travel as strings, in this direction and
    // when written.
    EXPECT_TRUE(std::isinf(b.ratio));
    EXPECT_TRUE(std::isnan(b.precise));
    EXPECT_EQ(b.count, 0) << "absent fields keep their start values";
    EXPECT_EQ(ToJson(b)["ratio"], "Infinity");
}

// One row of the table below: an input with a single mistake and a piece of the message it must
// cause.
struct BadValue {
    const char* json;
    const char* expected;
};

// GoogleTest finds this overload through the row's namespace and shows the JSON text when a case
// fails.
void PrintTo(const BadValue& row, std::ostream* os) { *os << row.json; }

class BadValueTest : public ::testing::TestWithParam<BadValue> {};

TEST_P(BadValueTest, IsReportedAtItsFieldAndTheRestStillLoads) {
    json input = json::parse(GetParam().json);
    // A good field is added to each bad input; finding it in the result shows that reading went on
    // past the problem.
    input["text"] = "still read";
    engine::DataReport report;
    engine::JsonContext context;
    // The context holds only a pointer, so the report has to live at least as long as the read.
    context.report = &report;
    context.file = "test.json";
    AllKinds value;
    FromJson(input, value, context);
    // Exactly one problem, so a mistake must not be reported twice or set off further ones.
    ASSERT_EQ(report.size(), 1u) << report.ToString();
    EXPECT_TRUE(report.Contains(GetParam().expected)) << report.ToString();
    EXPECT_EQ(report.problems()[0].file, "test.json");
    EXPECT_EQ(value.text, "still read");

    AllKinds strict;
    EXPECT_THROW(FromJson(input, strict), DataError) << "without a report the first problem throws";
}

// Several rows sit just past a limit: 3000000000 is an integer but does not fit in 32 signed bits,
// and 1e300 is a valid double but beyond what a float can hold. "Target" is a registered class,
// yet not one an effect field can take, so it gets a different message from the unknown
// "Teleport".
INSTANTIATE_TEST_SUITE_P(
    Values, BadValueTest,
    ::testing::Values(BadValue{R"({"count": "three"})", "field 'count': expected an integer, got \"three\""},
                      BadValue{R"({"count": 3.5})", "field 'count': expected an integer, got 3.5"},
                      BadValue{R"({"count": 3000000000})", "expected a smaller integer"},
                      BadValue{R"({"seed": -1})", "expected a non-negative integer, got -1"},
                      BadValue{R"({"ratio": 1e300})", "expected a number within float range"},
                      BadValue{R"({"flag": "yes"})", "expected true or false"},
                      BadValue{R"({"mood": "Sad"})", "'Sad' is not a member of Mood (Calm, Angry)"},
                      BadValue{R"({"mood": 2})", "2 is not a value of Mood"},
                      BadValue{R"({"shake": "POS|WOBBLE"})", "'WOBBLE' is not a member of ShakeKind"},
                      BadValue{R"({"v3": [1, 2]})", "field 'v3': expected 3 numbers"},
                      BadValue{R"({"rotation": [0, 0, 1]})", "expected [x, y, z, w]"},
                      BadValue{R"({"curve": [[0]]})", "keys of [time, value]"},
                      BadValue{R"({"numbers": [1, "x", 3]})", "field 'numbers[1]': expected an integer"},
                      BadValue{R"({"modifiers": [{}, {"valu": 1}]})", "field 'modifiers[1].valu': "},
                      BadValue{R"({"track": {"x": true}})", "field 'track[x]': key 'x' is not an integer"},
                      BadValue{R"({"progress": [[1]]})", "expected a pair"},
                      BadValue{R"({"effect": {"class": "Teleport"}})", "field 'effect': unknown class 'Teleport'"},
                      BadValue{R"({"effect": {"class": "Target"}})", "class 'Target' is not a"},
                      BadValue{R"({"effect": 5})", "expected an object, got 5"},
                      BadValue{R"({"wat": 1})", "field 'wat': "}));

TEST(ReflectionTest, EveryProblemOfAValueIsCollected) {
    engine::DataReport report;
    engine::JsonContext context;
    context.report = &report;
    AllKinds value;
    FromJson(json::parse(R"({"count": "x", "numbers": [1, true, "y", 4], "mood": "Calm", "zzz": 0})"), value, context);
    // The four are count, numbers[1], numbers[2] and the unknown field zzz. The true in the list
    // counts as a problem because a boolean is not accepted as an integer.
    EXPECT_EQ(report.size(), 4u) << report.ToString();
    EXPECT_EQ(value.numbers, (std::vector<int>{1, 0, 0, 4})) << "a bad element keeps its place with a start value";
    EXPECT_EQ(value.mood, Mood::Calm);
}

// A type that contains itself, so the input alone decides how deep the reader must go.
struct Node {
    std::vector<Node> children;
    static void Reflect(engine::Fields<Node>& fields) { fields.Field("children", &Node::children); }
};

TEST(ReflectionTest, HostileNestingIsAProblemNotACrash) {
    std::string text;
    // The result is well-formed JSON with 5000 objects inside one another; what has to stop is the
    // reading into Node, before recursion uses up the stack.
    for (int i = 0; i < 5000; ++i) text += R"({"children": [)";
    for (int i = 0; i < 5000; ++i) text += "]}";
    engine::DataReport report;
    engine::JsonContext context;
    context.report = &report;
    Node root;
    FromJson(json::parse(text), root, context);
    EXPECT_TRUE(report.Contains("nested too deeply")) << report.ToString();
}

TEST(ReflectionTest, CopiesAreDeep) {
    AllKinds a = Filled();
    AllKinds b;
    engine::CopyReflectedFields(a, b);
    EXPECT_EQ(ToJson(b), ToJson(a));
    EXPECT_NE(b.effect, a.effect) << "records held by pointer are copied, not shared";
    EXPECT_NE(dynamic_cast<Slow*>(b.effect.get()), nullptr);
    EXPECT_NE(b.shared, a.shared);
    // Changing the source after the copy shows that the list elements are separate too, not just
    // the pointers.
    a.modifiers[0].value = 100;
    EXPECT_EQ(b.modifiers[0].value, 1);
}

TEST(ReflectionTest, RecordsAreMadeByClassName) {
    auto effect = engine::ClassRegistry::CreateRecord<Effect>("Burn");
    ASSERT_NE(dynamic_cast<Burn*>(effect.get()), nullptr);
    EXPECT_THROW(engine::ClassRegistry::CreateRecord<Effect>("Nope"), DataError);
    // Burn exists but is not a Modifier, so a known name still fails when the requested base does
    // not match.
    EXPECT_THROW(engine::ClassRegistry::CreateRecord<Modifier>("Burn"), DataError);
    EXPECT_EQ(engine::ClassRegistry::Find("Target")->kind, engine::ClassKind::Component);
    std::vector<std::string> names;
    for (const auto& field : engine::ClassRegistry::Find("Target")->fields) names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<std::string>{"enabled", "hits"})) << "base-class fields come first";
}

class ReferenceTest : public gloam::testing::SceneFixture {};

TEST_F(ReferenceTest, RefsTravelAsStableIdsAndComeBackAsTheSameObjects) {
    auto& registry = app().GetService<engine::IdRegistry>();
    engine::GameObject& a = Create("A");
    engine::GameObject& b = Create("B");
    engine::GameObject& runtime = Create("Runtime");
    Target& targetA = a.AddComponent<Target>();
    Target& targetB = b.AddComponent<Target>();
    registry.Register(a, 10);
    registry.Register(b, 11);
    Pointer& pointer = Create("P").AddComponent<Pointer>();
    pointer.object = &a;
    pointer.transform = &b.transform();
    pointer.target = &targetB;
    // Runtime is never registered, so its Target is a live reference without an id to write.
    pointer.targets = {&targetA, &targetB, &runtime.AddComponent<Target>()};

    json written = ToJson(pointer);
    EXPECT_EQ(written["object"], 10);
    EXPECT_EQ(written["transform"], 11);
    // The null keeps the third place, so the list has the same length after loading.
    EXPECT_EQ(written["targets"], json::parse("[10, 11, null]")) << "run-time objects have no id";
    EXPECT_EQ(written["enabled"], true);

    Pointer& loaded = Create("Q").AddComponent<Pointer>();
    FromJson(written, loaded);
    // Ids name GameObjects, not components. Id 11 is written for both the transform and the
    // target, and the type of the field decides which component of B it becomes.
    EXPECT_EQ(loaded.object, &a);
    EXPECT_EQ(loaded.transform, &b.transform());
    EXPECT_EQ(loaded.target, &targetB);
    ASSERT_EQ(loaded.targets.size(), 3u);
    EXPECT_EQ(loaded.targets[0], &targetA);
    EXPECT_FALSE(loaded.targets[2]);

    // No report is passed, so a problem would throw here; an unknown id just clears the reference
    // that was set before.
    FromJson(json::parse(R"({"object": 999})"), loaded);
    EXPECT_FALSE(loaded.object) << "an id unknown in the loaded scenes reads as absent";
    engine::GameObject& bare = Create("Bare");
    registry.Register(bare, 13);
    // Caught by hand rather than with EXPECT_THROW because the message is checked too. Unlike an
    // unknown id, an object that exists but lacks the needed component is an error.
    try {
        FromJson(json::parse(R"({"target": 13})"), loaded);
        FAIL() << "expected a DataError";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("field 'target': 'Bare' has no assets_test::Target"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace assets_test
