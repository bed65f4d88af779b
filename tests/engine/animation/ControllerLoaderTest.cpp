#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Application.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace gloam::testing {
namespace {

using engine::AnimatorControllerLoader;

struct MalformedCase {
    const char* name;
    std::string document;
    std::string error;  // the whole message
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

// One valid layer to which each case adds its fault.
std::string WithStates(const std::string& states, const std::string& extra = "") {
    return R"({"parameters": [{"name": "On", "type": "bool"}, {"name": "Hit", "type": "trigger"}, {"name": "Level", "type": "int"}],
               "clips": [{"name": "Clip", "length": 1.0}],)" +
           extra + R"("layers": [{"name": "Base", "states": )" + states + "}]}";
}

std::vector<MalformedCase> MalformedCases() {
    const std::string transitionPath = "Test.json: layers[0].states[0].transitions[0]";
    auto withTransition = [](const std::string& transition) {
        return WithStates(R"([{"name": "A", "transitions": [)" + transition + R"(]}, {"name": "B"}])");
    };
    return {
        {"NotAnObject", "[1, 2]", "Test.json: expected an object"},
        {"NoLayers", R"({"parameters": []})", "Test.json: layers: is missing"},
        {"MisspeltTopLevelField", R"({"layer": [], "layers": []})", "Test.json: layer: unknown field"},
        {"UnknownParameterType", R"({"parameters": [{"name": "X", "type": "double"}], "layers": []})",
         "Test.json: parameters[0].type: expected float, int, bool or trigger, not 'double'"},
        {"DuplicateParameter",
         R"({"parameters": [{"name": "X", "type": "bool"}, {"name": "X", "type": "int"}], "layers": []})",
         "Test.json: parameters[1].name: parameter 'X' is already defined (or its hash collides)"},
        {"DefaultOfTheWrongType", R"({"parameters": [{"name": "X", "type": "int", "default": 1.5}], "layers": []})",
         "Test.json: parameters[0].default: expected a whole number"},
        {"TriggerWithDefault", R"({"parameters": [{"name": "X", "type": "trigger", "default": true}], "layers": []})",
         "Test.json: parameters[0].default: a trigger has no default"},
        {"ClipWithoutLength", R"({"clips": [{"name": "C", "length": 0}], "layers": []})",
         "Test.json: clips[0].length: must be positive"},
        {"EventOutsideTheClip",
         R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 1.5, "function": "F"}]}], "layers": []})",
         "Test.json: clips[0].events[0].time: must lie within the clip (0 to 1.000000 s)"},
        {"EventWithoutFunction",
         R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 0.5, "function": ""}]}], "layers": []})",
         "Test.json: clips[0].events[0].function: must not be empty"},
        {"EventIntOutOfRange",
         R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 0, "function": "F", "int": 4294967296}]}], "layers": []})",
         "Test.json: clips[0].events[0].int: is out of range"},
        {"RootMotionNotAVector", R"({"clips": [{"name": "C", "length": 1, "rootMotion": [0, 1]}], "layers": []})",
         "Test.json: clips[0].rootMotion: expected a list of three numbers"},
        {"NoLayersInTheList", R"({"layers": []})", "Test.json: layers: a controller needs at least one layer"},
        {"LayerWithoutStates", R"({"layers": [{"name": "Base", "states": []}]})",
         "Test.json: layers[0].states: a layer needs at least one state"},
        {"UnknownClip", WithStates(R"([{"name": "A", "clip": "Nope"}])"),
         "Test.json: layers[0].states[0].clip: no clip named 'Nope'"},
        {"DuplicateState", WithStates(R"([{"name": "A"}, {"name": "A"}])"),
         "Test.json: layers[0].states[1].name: state 'A' is already defined"},
        {"NegativeSpeed", WithStates(R"([{"name": "A", "speed": -1}])"),
         "Test.json: layers[0].states[0].speed: must not be negative"},
        {"SpeedParameterNotAFloat", WithStates(R"([{"name": "A", "speedParameter": "On"}])"),
         "Test.json: layers[0].states[0].speedParameter: must name a float parameter"},
        {"UnknownBehaviourClass", WithStates(R"([{"name": "A", "behaviours": [{"class": "Nope"}]}])"),
         "Test.json: layers[0].states[0].behaviours[0].class: no state behaviour class named 'Nope'"},
        {"UnknownDefaultState", R"({"layers": [{"name": "Base", "defaultState": "Z", "states": [{"name": "A"}]}]})",
         "Test.json: layers[0].defaultState: no state 'Z' in layer 'Base'"},
        {"TransitionToNowhere", withTransition(R"({"to": "Nope", "exitTime": 1})"),
         transitionPath + ".to: no state 'Nope' in layer 'Base'"},
        {"TransitionThatCanNeverFire", withTransition(R"({"to": "B"})"),
         transitionPath + ": a transition needs a condition or an exit time"},
        {"MisspeltExitTime", withTransition(R"({"to": "B", "exitTim": 0.5})"),
         transitionPath + ".exitTim: unknown field"},
        {"OffsetPastTheEnd", withTransition(R"({"to": "B", "exitTime": 1, "offset": 1.5})"),
         transitionPath + ".offset: must lie between 0 and 1"},
        {"SelfFlagOnAStateTransition", withTransition(R"({"to": "B", "exitTime": 1, "canTransitionToSelf": false})"),
         transitionPath + ".canTransitionToSelf: applies to any-state transitions only"},
        {"ConditionOnAnUnknownParameter",
         withTransition(R"({"to": "B", "conditions": [{"parameter": "Off", "mode": "if"}]})"),
         transitionPath + ".conditions[0].parameter: no parameter named 'Off'"},
        {"ModeThatDoesNotFitTheParameter",
         withTransition(R"({"to": "B", "conditions": [{"parameter": "On", "mode": "greater", "threshold": 1}]})"),
         transitionPath + ".conditions[0].mode: 'greater' does not apply to this parameter (if or ifNot)"},
        {"IfNotOnATrigger", withTransition(R"({"to": "B", "conditions": [{"parameter": "Hit", "mode": "ifNot"}]})"),
         transitionPath + ".conditions[0].mode: 'ifNot' does not apply to this parameter (if)"},
        {"MissingThreshold", withTransition(R"({"to": "B", "conditions": [{"parameter": "Level", "mode": "equals"}]})"),
         transitionPath + ".conditions[0].threshold: is missing"},
        {"FractionalIntThreshold",
         withTransition(R"({"to": "B", "conditions": [{"parameter": "Level", "mode": "equals", "threshold": 0.5}]})"),
         transitionPath + ".conditions[0].threshold: expected a whole number"},
        {"ThresholdOnABool",
         withTransition(R"({"to": "B", "conditions": [{"parameter": "On", "mode": "if", "threshold": 1}]})"),
         transitionPath + ".conditions[0].threshold: 'if' takes no threshold"},
    };
}

class MalformedControllerTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedControllerTest, NamesTheFileAndTheField) {
    try {
        AnimatorControllerLoader::Parse(nlohmann::json::parse(GetParam().document), "Test.json", "Test");
        FAIL() << "accepted a malformed controller";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedControllerTest, ::testing::ValuesIn(MalformedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

const std::string kData = GLOAM_SOURCE_DIR "/tests/engine/animation/data";

TEST(ControllerFileTest, LoadsFilesAndReportsUnreadableOnes) {
    auto knight = AnimatorControllerLoader::Load(kData + "/Knight.json");
    EXPECT_EQ(knight->name, "Knight");
    ASSERT_EQ(knight->layers.size(), 1u);
    const auto& slash = knight->layers[0].states[1];
    EXPECT_EQ(slash.length, 0.8f);
    EXPECT_FALSE(slash.loop);
    EXPECT_EQ(knight->ClipOf(slash)->events.size(), 3u);

    try {
        AnimatorControllerLoader::Load(kData + "/Broken.json");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).rfind(kData + "/Broken.json: not valid JSON", 0), 0u) << e.what();
    }
    EXPECT_THROW(AnimatorControllerLoader::Load(kData + "/Missing.json"), std::invalid_argument);
}

TEST(ControllerFileTest, SystemSharesControllersUnderTheContentFolder) {
    engine::ApplicationOptions options;
    options.contentPath = kData;
    engine::Application app(options);
    auto& system = app.GetService<engine::AnimatorSystem>();
    auto first = system.LoadController("Knight.json");
    EXPECT_EQ(system.LoadController("./Knight.json"), first);
    EXPECT_EQ(system.LoadController(kData + "/Knight.json"), first);
}

}  // namespace
}  // namespace gloam::testing
