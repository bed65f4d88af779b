/*
 * Plays clips whose curves write component fields and compares the fields after a known number of
 * frames. Dial offers a field of each kind and counts the writes to its colour, and the fixture
 * places it on an object with a child and an animator. Faults in a curve's names, channels or keys
 * are errors while the controller is parsed. A track that does not fit the type of its field, or
 * that finds no target object, gives a warning during play and leaves the other tracks running.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/DataError.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "tests/engine/animation/AnimatorFixture.h"
#include "tests/support/TestClasses.h"

namespace gloam::testing {

// A component with one field of each kind a clip animates; the colour is behind a setter that counts writes.
class Dial : public engine::Behaviour {
public:
    float level = 0.0f;
    bool lit = false;
    engine::Vector2 offset;
    std::vector<std::string> names;  // not animatable

    engine::Color tint() const { return tint_; }
    void SetTint(engine::Color tint) {
        tint_ = tint;
        // Counts each call, even one that sets the colour it already has, so a count of zero means
        // that nothing was written.
        ++tintWrites;
    }
    // Left out of the reflected fields, so no clip can address it.
    int tintWrites = 0;

    static void Reflect(engine::Fields<Dial>& fields) {
        fields.Base<engine::Behaviour>();
        fields.Field("level", &Dial::level);
        fields.Field("lit", &Dial::lit);
        fields.Field("offset", &Dial::offset);
        fields.Field("names", &Dial::names);
        // Registered through its getter and setter instead of the member, so writes from a clip
        // pass through SetTint and are counted.
        fields.Property("tint", &Dial::tint, &Dial::SetTint);
    }

private:
    engine::Color tint_{1, 1, 1, 1};
};

namespace {

// Runs during static initialisation, before the first test, so the name Dial is known by the time
// a curve refers to it.
const TestClasses registered([] { GLOAM_REGISTER_COMPONENT(Dial); });

using engine::Vector3;

// "Show" (1 s, once) grows the bar, fades its tint's alpha in, lights it halfway and switches its glow on;
// "Spin" loops a turn of the child; "Idle" has no curves.
const char* kBar = R"({
  "parameters": [{"name": "Go", "type": "trigger"}],
  "clips": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "Show", "length": 1.0, "curves": [
      {"component": "Dial", "field": "level", "keys": [[0, 0], [1, 10]]},
      {"component": "Dial", "field": "tint", "channel": "a", "keys": [[0, 0], [0.5, 1]]},
      {"component": "Dial", "field": "lit", "keys": [[0, 0], [0.45, 1]]},
      {"component": "Dial", "field": "offset", "channel": "y", "keys": [[0, 2, 0, 0]]},
      {"component": "Transform", "field": "localScale", "channel": "x", "keys": [[0, 1], [1, 3]]},
      {"component": "Transform", "field": "localScale", "channel": "y", "keys": [[0, 1], [1, 2]]},
      {"path": "Glow", "component": "GameObject", "field": "active", "keys": [[0, 0], [0.25, 1]]}]},
    {"name": "Spin", "length": 0.4, "loop": true, "curves": [
      {"path": "Glow", "component": "Transform", "field": "localRotation", "channel": "y", "keys": [[0, 0], [0.4, 80]]}]}],
  "layers": [{"name": "Base", "states": [
    {"name": "Idle", "clip": "Idle", "transitions": [{"to": "Show", "conditions": [{"parameter": "Go", "mode": "if"}], "duration": 0.4}]},
    {"name": "Show", "clip": "Show"}]},
   {"name": "Extra", "states": [{"name": "Spin", "clip": "Spin"}]}]
})";

// Sets up Bar with a Dial and an animator, and Glow as its child. No frame has run yet when a test
// body starts, so a test can still change the objects before a clip looks for them.
class PropertyClipTest : public AnimatorFixture {
protected:
    PropertyClipTest() {
        engine::GameObject& object = Create("Bar");
        gauge = &object.AddComponent<Dial>();
        glow = &Create("Glow");
        // Curves find the child by its path below the animator's object, so both the parent and
        // the name Glow matter.
        glow->transform().SetParent(object.transform());
        // Show's active curve has to switch it on. Until then it is inactive, so the rotation
        // checks also show that Spin turns an inactive object.
        glow->SetActive(false);
        animator = &object.AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(Controller(kBar));
    }

    Dial* gauge;
    engine::GameObject* glow;
    engine::Animator* animator;
};

TEST_F(PropertyClipTest, ClipsWriteTheirFieldsAlongTheCurvesAndHoldTheEnd) {
    // Idle is the state the layer would start in, so Show is asked for by name here without the
    // trigger and its transition.
    animator->Play("Show");
    struct Sample {
        int frames;  // frames of 0.1 s since the last sample
        float level, alpha, scaleX;
        bool lit, glowing;
    };
    // The first frame enters the state and moves it on by one frame.
    std::vector<Sample> samples{{1, 1.0f, 0.2f, 1.2f, false, false},
                                {2, 3.0f, 0.6f, 1.6f, false, true},
                                {2, 5.0f, 1.0f, 2.0f, true, true},
                                {5, 10.0f, 1.0f, 3.0f, true, true},
                                {5, 10.0f, 1.0f, 3.0f, true, true}};
    // The samples fall at 0.1, 0.3, 0.5, 1.0 and 1.5 s. Level is ten times the time, so it reads
    // 1, 3, 5 and 10, and the last sample shows the end value held. Alpha reaches 1 at 0.5 s, so
    // at 0.3 s it is 0.6.
    for (const Sample& sample : samples) {
        Step(sample.frames);
        // Adds the frame number to failure messages, which tells the passes of this loop apart.
        SCOPED_TRACE(engine::Time::frameCount());
        EXPECT_NEAR(gauge->level, sample.level, 1e-4f);
        EXPECT_NEAR(gauge->tint().a, sample.alpha, 1e-4f);
        EXPECT_EQ(gauge->tint().r, 1.0f) << "channels without a curve keep their value";
        EXPECT_NEAR(animator->transform().localScale().x, sample.scaleX, 1e-4f);
        EXPECT_EQ(animator->transform().localScale().z, 1.0f);
        // At 0.3 s the curve is two thirds of the way to its key at 0.45 s and the flag is still
        // off, so part of the way does not switch it.
        EXPECT_EQ(gauge->lit, sample.lit);
        EXPECT_EQ(glow->activeSelf(), sample.glowing);
        // Its curve has a single key, whose value holds for the whole clip. The x channel has no
        // curve and stays at zero.
        EXPECT_EQ(gauge->offset, engine::Vector2(0, 2));
    }
}

TEST_F(PropertyClipTest, LoopingClipsWrapAndTransitionsBlendTheDestinationIn) {
    Step(3);  // Spin: 0.3 s of 0.4 -> 60 degrees
    EXPECT_NEAR(glow->transform().localEulerAngles().y, 60.0f, 0.01f);
    Step(2);  // 0.5 s wraps to 0.1 s
    EXPECT_NEAR(glow->transform().localEulerAngles().y, 20.0f, 0.01f);
    EXPECT_EQ(gauge->tintWrites, 0) << "a state without curves writes nothing";

    // Idle has no curve for the level, so the value set here is what the transition blends from: 4
    // + (1 - 4) / 4 gives 3.25 after a quarter of it.
    gauge->level = 4.0f;
    animator->SetTrigger("Go");
    Step(1);  // the transition starts at the end of this frame's advance, with nothing elapsed yet
    EXPECT_FLOAT_EQ(gauge->level, 4.0f);
    Step(1);  // 0.1 s of 0.4: a quarter of the way from 4 to Show's 1
    EXPECT_NEAR(gauge->level, 3.25f, 1e-4f);
    // Show's own time runs from the start of the transition, not from its end. Five frames have
    // elapsed since then, so the 0.4 s blend is over and Show stands at 0.5 s, where its level is
    // 5.
    Step(4);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(gauge->level, 5.0f, 1e-4f) << "Show itself at 0.5 s";
}

TEST_F(PropertyClipTest, AMissingTargetIsWarnedOnceAndTheRestStillPlays) {
    // Renamed before the first frame, so the path Glow leads nowhere when the clips first play.
    glow->name = "Elsewhere";
    animator->Play("Show");
    Step(4);
    EXPECT_NEAR(gauge->level, 4.0f, 1e-4f);
    // Show misses the child for its active flag and Spin for its rotation. Four frames still give
    // one warning each.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << "one per clip that misses its target";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// One faulty curve and the complaint it must cause.
struct MalformedCurve {
    const char* name;
    std::string curve;
    // The rest of the message from right after "curves[0]", including the quote that closes the
    // field's path.
    std::string error;
};

void PrintTo(const MalformedCurve& c, std::ostream* os) { *os << c.name; }

// Takes the parameter interface alone, because AnimatorFixture already is a GoogleTest fixture and
// TestWithParam would bring in a second Test base.
class MalformedCurveTest : public AnimatorFixture, public ::testing::WithParamInterface<MalformedCurve> {};

TEST_P(MalformedCurveTest, NamesTheFileAndTheField) {
    // Places the curve in the only clip of a controller that is otherwise valid, so the curve is
    // what the parser has to object to.
    std::string document = R"({"clips": [{"name": "C", "length": 1, "curves": [)" + GetParam().curve +
                           R"(]}], "layers": [{"name": "Base", "states": [{"name": "A", "clip": "C"}]}]})";
    try {
        Controller(document);
        ADD_FAILURE() << "no error";
    } catch (const engine::DataError& e) {
        // The right side is a std::string, so this compares the texts and not two pointers.
        EXPECT_EQ(e.what(), "Test.json: field 'clips[0].curves[0]" + GetParam().error);
    }
}

// KeysBackInTime gives two keys the same time, so times must strictly increase, and the later key
// is the one blamed. A key has two numbers or four, and KeyOfThreeNumbers shows that a lone
// tangent is refused.
INSTANTIATE_TEST_SUITE_P(
    Curves, MalformedCurveTest,
    ::testing::Values(
        MalformedCurve{"UnknownClass", R"({"component": "Dail", "field": "level", "keys": [[0, 1]]})",
                       ".component': no component class 'Dail'"},
        MalformedCurve{"UnknownField", R"({"component": "Dial", "field": "levle", "keys": [[0, 1]]})",
                       ".field': 'Dial' has no field 'levle'"},
        MalformedCurve{"UnknownChannel",
                       R"({"component": "Transform", "field": "localScale", "channel": "w", "keys": [[0, 1]]})",
                       ".channel': expected r, g, b or a (a colour) or x, y or z (a vector or rotation), not 'w'"},
        MalformedCurve{"NoKeys", R"({"component": "Dial", "field": "level", "keys": []})",
                       ".keys': a curve needs at least one key"},
        MalformedCurve{"KeyOfThreeNumbers", R"({"component": "Dial", "field": "level", "keys": [[0, 1, 2]]})",
                       ".keys[0]': expected [time, value] or [time, value, inTangent, outTangent]"},
        MalformedCurve{"KeysBackInTime", R"({"component": "Dial", "field": "level", "keys": [[0.5, 1], [0.5, 2]]})",
                       ".keys[1]': keys must go forward in time"},
        MalformedCurve{"NotANumber", R"({"component": "Dial", "field": "level", "keys": [[0, "x"]]})",
                       ".keys[0].value': expected a number"},
        MalformedCurve{"MisspeltKey", R"({"component": "Dial", "feild": "level", "keys": [[0, 1]]})",
                       ".feild': unknown field"}));

TEST_F(PropertyClipTest, CurvesOfOneFieldMustNameTheirChannelsAlikeAndOnce) {
    struct Case {
        const char* second;
        const char* error;
    };
    // The first curve takes channel r. A second r would write the same channel twice, and x
    // belongs to the names for vectors, which cannot be mixed with those for colours in one field.
    for (Case c : {Case{"r", "this channel of the field already has a curve in the clip"},
                   Case{"x", "the field's other curves name their channels differently"}}) {
        std::string curves = R"({"component": "Dial", "field": "tint", "channel": "r", "keys": [[0, 1]]},
                                {"component": "Dial", "field": "tint", "channel": ")" +
                             std::string(c.second) + R"(", "keys": [[0, 1]]})";
        std::string document = R"({"clips": [{"name": "C", "length": 1, "curves": [)" + curves +
                               R"(]}], "layers": [{"name": "Base", "states": [{"name": "A", "clip": "C"}]}]})";
        try {
            Controller(document);
            ADD_FAILURE() << "no error for " << c.second;
        } catch (const engine::DataError& e) {
            // Both messages blame curves[1], as the first curve is valid until the second one
            // contradicts it.
            EXPECT_EQ(e.what(), std::string("Test.json: field 'clips[0].curves[1].channel': ") + c.error);
        }
    }
}

TEST_F(PropertyClipTest, ATrackThatDoesNotFitItsFieldIsWarnedAboutWhenItFirstPlays) {
    const char* misfits = R"({
      "clips": [{"name": "Odd", "length": 1.0, "curves": [
        {"component": "Dial", "field": "names", "keys": [[0, 1]]},
        {"component": "Dial", "field": "level", "channel": "x", "keys": [[0, 1]]},
        {"component": "Dial", "field": "offset", "channel": "z", "keys": [[0, 1]]},
        {"component": "Dial", "field": "lit", "keys": [[0, 1]]}]}],
      "layers": [{"name": "Base", "states": [{"name": "Odd", "clip": "Odd"}]}]
    })";
    // Parsing accepts these curves, since the fields exist and the channel names are known ones.
    // Whether they fit shows only against the field itself: a list cannot be animated, a single
    // number has no channel, and a two-part offset has no z.
    animator->SetRuntimeAnimatorController(Controller(misfits));
    Step(3);
    EXPECT_TRUE(gauge->lit) << "the track that fits plays";
    // One for each of the three misfits, not repeated over the three frames.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Clip 'Odd' animates Dial.names of 'Bar', which holds [] there, not a number or a flag"));
}

}  // namespace
}  // namespace gloam::testing
