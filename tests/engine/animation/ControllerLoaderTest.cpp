/*
 * Checks how animator controllers are read from JSON, both from text held here and from data
 * files. A table of faulty documents drives a parameterised test that demands one exact message
 * for each fault, naming the document and the path of the field. Direct file loads come next, then
 * loads through the asset database. There, an animator and a later load share one controller
 * object, and a faulty asset gives a logged error and a controller without layers instead of an
 * exception.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Json.h"
#include "engine/core/Application.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace gloam::testing {
namespace {

using engine::AnimatorControllerLoader;

// One faulty controller and the complaint it must cause.
struct MalformedCase {
    // Becomes part of the test's name, so it must be unique in the table and hold just characters
    // that GoogleTest accepts there.
    const char* name;
    std::string document;
    std::string error;  // the whole message
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its output
// instead of the bytes of the struct.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

// One valid layer to which each case adds its fault.
std::string WithStates(const std::string& states, const std::string& extra = "") {
    // The bool, the trigger and the int give condition cases a parameter of the kind their fault
    // needs: IfNotOnATrigger uses Hit, MissingThreshold uses Level.
    return R"({"parameters": [{"name": "On", "type": "bool"}, {"name": "Hit", "type": "trigger"}, {"name": "Level", "type": "int"}],
               "clips": [{"name": "Clip", "length": 1.0}],)" +
           extra + R"("layers": [{"name": "Base", "states": )" + states + "}]}";
}

std::vector<MalformedCase> MalformedCases() {
    // Makes the text the sole behaviour of state A, which is the place that inBehaviour's path
    // points to.
    auto withBehaviour = [](const std::string& behaviour) {
        return WithStates(R"([{"name": "A", "behaviours": [)" + behaviour + "]}]");
    };
    // The field is appended straight to the path, so it brings its own dot: ".step" gives
    // layers[0].states[0].behaviours[0].step.
    auto inBehaviour = [](const std::string& field, const std::string& message) {
        return "Test.json: field 'layers[0].states[0].behaviours[0]" + field + "': " + message;
    };
    // Works like inBehaviour for the first transition of state A, and the field may go deeper, as
    // in ".conditions[0].mode".
    auto inTransition = [](const std::string& field, const std::string& message) {
        return "Test.json: field 'layers[0].states[0].transitions[0]" + field + "': " + message;
    };
    // State B is there as a valid destination, so a case that goes to B fails for its own fault
    // and not for a missing state.
    auto withTransition = [](const std::string& transition) {
        return WithStates(R"([{"name": "A", "transitions": [)" + transition + R"(]}, {"name": "B"}])");
    };
    // Indexes in the messages count from zero, so the second of two parameters named X is blamed
    // as parameters[1]. Many documents have an empty layer list, which is an error in itself (see
    // NoLayersInTheList). Their expected messages therefore also fix the order of the checks:
    // faults in parameters, clips and top-level field names are reported before the empty list.
    // The int 4294967296 is 2 to the power of 32, too large for a 32-bit int.
    return {
        {"NotAnObject", "[1, 2]", "Test.json: expected an object"},
        {"NoLayers", R"({"parameters": []})", "Test.json: field 'layers': is missing"},
        {"MisspeltTopLevelField", R"({"layer": [], "layers": []})", "Test.json: field 'layer': unknown field"},
        {"UnknownParameterType", R"({"parameters": [{"name": "X", "type": "double"}], "layers": []})",
         "Test.json: field 'parameters[0].type': expected float, int, bool or trigger, not 'double'"},
        {"DuplicateParameter",
         R"({"parameters": [{"name": "X", "type": "bool"}, {"name": "X", "type": "int"}], "layers": []})",
         "Test.json: field 'parameters[1].name': parameter 'X' is already defined (or its hash collides)"},
        {"DefaultOfTheWrongType", R"({"parameters": [{"name": "X", "type": "int", "default": 1.5}], "layers": []})",
         "Test.json: field 'parameters[0].default': expected a whole number"},
        {"TriggerWithDefault", R"({"parameters": [{"name": "X", "type": "trigger", "default": true}], "layers": []})",
         "Test.json: field 'parameters[0].default': a trigger has no default"},
        {"ClipWithoutLength", R"({"clips": [{"name": "C", "length": 0}], "layers": []})",
         "Test.json: field 'clips[0].length': must be positive"},
        {"EventOutsideTheClip",
         R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 1.5, "function": "F"}]}], "layers": []})",
         "Test.json: field 'clips[0].events[0].time': must lie within the clip (0 to 1.000000 s)"},
        {"EventWithoutFunction",
         R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 0.5, "function": ""}]}], "layers": []})",
         "Test.json: field 'clips[0].events[0].function': must not be empty"},
        {"EventIntOutOfRange",
         R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 0, "function": "F", "int": 4294967296}]}], "layers": []})",
         "Test.json: field 'clips[0].events[0].int': is out of range"},
        {"RootMotionNotAVector", R"({"clips": [{"name": "C", "length": 1, "rootMotion": [0, 1]}], "layers": []})",
         "Test.json: field 'clips[0].rootMotion': expected a list of three numbers"},
        {"NoLayersInTheList", R"({"layers": []})", "Test.json: field 'layers': a controller needs at least one layer"},
        {"LayerWithoutStates", R"({"layers": [{"name": "Base", "states": []}]})",
         "Test.json: field 'layers[0].states': a layer needs at least one state"},
        {"UnknownClip", WithStates(R"([{"name": "A", "clip": "Nope"}])"),
         "Test.json: field 'layers[0].states[0].clip': no clip named 'Nope'"},
        {"DuplicateState", WithStates(R"([{"name": "A"}, {"name": "A"}])"),
         "Test.json: field 'layers[0].states[1].name': state 'A' is already defined"},
        {"NegativeSpeed", WithStates(R"([{"name": "A", "speed": -1}])"),
         "Test.json: field 'layers[0].states[0].speed': must not be negative"},
        {"SpeedParameterNotAFloat", WithStates(R"([{"name": "A", "speedParameter": "On"}])"),
         "Test.json: field 'layers[0].states[0].speedParameter': must name a float parameter"},
        {"UnknownBehaviourClass", withBehaviour(R"({"class": "Nope"})"), inBehaviour("", "unknown class 'Nope'")},
        {"BehaviourWithoutClass", withBehaviour(R"({"step": 2})"),
         inBehaviour("", "needs a \"class\" naming a kind of engine::StateMachineBehaviour")},
        {"BehaviourFieldOfTheWrongType", withBehaviour(R"({"class": "StepCounter", "step": "two"})"),
         inBehaviour(".step", "expected an integer, got \"two\"")},
        {"BehaviourFieldItDoesNotHave", withBehaviour(R"({"class": "StepCounter", "stride": 2})"),
         inBehaviour(".stride", "StepCounter has no such field")},
        {"NullBehaviour", withBehaviour("null"), inBehaviour("", "expected a state behaviour, not null")},
        {"NotAControllerFile", R"({"class": "Settings", "layers": []})",
         "Test.json: field 'class': a controller file holds an AnimatorController"},
        {"UnknownDefaultState", R"({"layers": [{"name": "Base", "defaultState": "Z", "states": [{"name": "A"}]}]})",
         "Test.json: field 'layers[0].defaultState': no state 'Z' in layer 'Base'"},
        {"TransitionToNowhere", withTransition(R"({"to": "Nope", "exitTime": 1})"),
         inTransition(".to", "no state 'Nope' in layer 'Base'")},
        {"TransitionThatCanNeverFire", withTransition(R"({"to": "B"})"),
         inTransition("", "a transition needs a condition or an exit time")},
        {"MisspeltExitTime", withTransition(R"({"to": "B", "exitTim": 0.5})"),
         inTransition(".exitTim", "unknown field")},
        {"OffsetPastTheEnd", withTransition(R"({"to": "B", "exitTime": 1, "offset": 1.5})"),
         inTransition(".offset", "must lie between 0 and 1")},
        {"SelfFlagOnAStateTransition", withTransition(R"({"to": "B", "exitTime": 1, "canTransitionToSelf": false})"),
         inTransition(".canTransitionToSelf", "applies to any-state transitions only")},
        {"ConditionOnAnUnknownParameter",
         withTransition(R"({"to": "B", "conditions": [{"parameter": "Off", "mode": "if"}]})"),
         inTransition(".conditions[0].parameter", "no parameter named 'Off'")},
        {"ModeThatDoesNotFitTheParameter",
         withTransition(R"({"to": "B", "conditions": [{"parameter": "On", "mode": "greater", "threshold": 1}]})"),
         inTransition(".conditions[0].mode", "'greater' does not apply to this parameter (if or ifNot)")},
        {"IfNotOnATrigger", withTransition(R"({"to": "B", "conditions": [{"parameter": "Hit", "mode": "ifNot"}]})"),
         inTransition(".conditions[0].mode", "'ifNot' does not apply to this parameter (if)")},
        {"MissingThreshold", withTransition(R"({"to": "B", "conditions": [{"parameter": "Level", "mode": "equals"}]})"),
         inTransition(".conditions[0].threshold", "is missing")},
        {"FractionalIntThreshold",
         withTransition(R"({"to": "B", "conditions": [{"parameter": "Level", "mode": "equals", "threshold": 0.5}]})"),
         inTransition(".conditions[0].threshold", "expected a whole number")},
        {"ThresholdOnABool",
         withTransition(R"({"to": "B", "conditions": [{"parameter": "On", "mode": "if", "threshold": 1}]})"),
         inTransition(".conditions[0].threshold", "'if' takes no threshold")},
    };
}

// Runs its one test body once for each entry of the table.
class MalformedControllerTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedControllerTest, NamesTheFileAndTheField) {
    try {
        // The JSON text is parsed inside the try as well, but the JSON library's syntax errors are
        // not std::invalid_argument. A typo in the table's own text therefore fails the test
        // instead of passing for the expected fault.
        AnimatorControllerLoader::Parse(nlohmann::json::parse(GetParam().document), "Test.json", "Test");
        FAIL() << "accepted a malformed controller";
    } catch (const std::invalid_argument& e) {
        // Compares the whole text, so a change of wording in the loader needs the same change in
        // the table.
        EXPECT_EQ(std::string(e.what()), GetParam().error);
    }
}

// The lambda names each test after its case, so a failure reads like
// Cases/MalformedControllerTest.NamesTheFileAndTheField/NegativeSpeed and can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedControllerTest, ::testing::ValuesIn(MalformedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The macro has to expand to a string literal, since it is joined to the next literal at compile
// time.
const std::string kData = GLOAM_SOURCE_DIR "/tests/engine/animation/data";

TEST(ControllerFileTest, LoadsFilesAndReportsUnreadableOnes) {
    auto knight = AnimatorControllerLoader::Load(kData + "/animators/Knight.json");
    EXPECT_EQ(knight->name(), "Knight");
    // Has to stop the test on failure, because the next line indexes into the layer list.
    ASSERT_EQ(knight->layers.size(), 1u);
    const auto& slash = knight->layers[0].states[1];
    EXPECT_EQ(slash.length, 0.8f);
    EXPECT_FALSE(slash.loop);
    EXPECT_EQ(knight->ClipOf(slash)->events.size(), 3u);
    // Stops here if the list is empty, since the next line dereferences its first entry.
    ASSERT_EQ(slash.behaviours.size(), 1u);
    // The cast to a reference throws if the behaviour is of another class, which fails the test.
    // StepCounter's own default is 1, so a 3 can come only from the file.
    EXPECT_EQ(dynamic_cast<const StepCounter&>(*slash.behaviours[0]).step, 3);

    try {
        AnimatorControllerLoader::Load(kData + "/animators/Broken.json");
        FAIL();
    } catch (const std::invalid_argument& e) {
        // rfind from position 0 finds the text only at the very start, which makes this a prefix
        // test. What follows the prefix is left open, and the full message is printed on failure.
        EXPECT_EQ(std::string(e.what()).rfind(kData + "/animators/Broken.json: not valid JSON", 0), 0u) << e.what();
    }
    // A file that is not there gives the same exception type as one with bad content, so callers
    // need a single handler.
    EXPECT_THROW(AnimatorControllerLoader::Load(kData + "/animators/Missing.json"), std::invalid_argument);
}

// Adds a running application whose content folder is the test data, so assets can be named by
// paths such as animators/Knight.
class ControllerAssetTest : public AnimatorFixture {
protected:
    ControllerAssetTest() : AnimatorFixture(kData) {}
};

TEST_F(ControllerAssetTest, ScenesNameControllersByPathAndShareThem) {
    engine::GameObject& object = Create("Knight");
    auto& animator = object.AddComponent<engine::Animator>();
    // Fills the component the way scene data does: the controller by its content path without the
    // extension, the update mode by the name of its enum value.
    engine::FromJson(nlohmann::json::parse(R"({"runtimeAnimatorController": "animators/Knight", "speed": 2,
                                               "updateMode": "UnscaledTime", "applyRootMotion": true})"),
                     animator);
    // Checked first, because two null pointers would also pass the comparison below.
    ASSERT_NE(animator.runtimeAnimatorController(), nullptr);
    // Compares pointers, not contents: loading the path again must give the very object that the
    // animator already holds.
    EXPECT_EQ(animator.runtimeAnimatorController(),
              app().GetService<engine::AssetDatabase>().Load<engine::AnimatorController>("animators/Knight"));
    EXPECT_EQ(animator.speed(), 2.0f);
    EXPECT_EQ(animator.updateMode, engine::AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(animator.applyRootMotion);
    // Writing the component out gives the path back and not the controller's contents, so the
    // reference survives a round trip.
    EXPECT_EQ(engine::ToJson(animator)["runtimeAnimatorController"], "animators/Knight");

    animator.SetTrigger("Attack");
    // Three frames of 0.1 s count as 0.6 s at speed 2, by which time Slash must be the current
    // state.
    Step(3);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Slash"));
}

TEST_F(ControllerAssetTest, FaultyControllerIsReportedAndPlaysNothing) {
    // Unlike the direct loads above, this one must return a controller although the file is
    // faulty. The error goes to the log with the file, the asset's name and type, and the path of
    // the field.
    auto faulty = app().GetService<engine::AssetDatabase>().Load<engine::AnimatorController>("animators/Faulty");
    EXPECT_TRUE(faulty->layers.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "animators/Faulty.json: asset 'Faulty' (engine::AnimatorController): field "
                             "'layers[0].states[0].transitions[0].to': no state 'Run' in layer 'Base'"));
    auto& animator = Create("Dud").AddComponent<engine::Animator>();
    // A controller without layers must be accepted and survive being stepped. Code that asks for a
    // layer's state has to check layerCount first, as a layer index out of range throws.
    animator.SetRuntimeAnimatorController(faulty);
    Step(2);
    EXPECT_EQ(animator.layerCount(), 0);
}

}  // namespace
}  // namespace gloam::testing
