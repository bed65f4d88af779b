/*
 * Loads input action documents from JSON text and checks the error messages and the defaults.
 * Document wraps action and binding fragments in a one-map frame, so a case spells out just the
 * part it tests. ErrorOf turns the outcome of a load into a string, which the table test searches
 * for the expected wording. The last test loads a valid document with many fields left out and
 * inspects the resulting action.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/input/InputActionAsset.h"
#include "tests/support/InputFixture.h"

namespace {

// A one-map document around the given actions and bindings.
std::string Document(const std::string& actions, const std::string& bindings) {
    // The fragments are pasted in as raw JSON without added separators, so a caller joins several
    // entries with its own commas. An empty string gives an empty list.
    return R"~({"name": "Doc", "maps": [{"name": "Play", "id": "m", "actions": [)~" + actions +
           R"~(], "bindings": [)~" + bindings + "]}]}";
}

// A minimal valid action for the binding cases, so that a failure there comes from the binding and
// not from the action it names.
const std::string kFire = R"~({"name": "Fire", "type": "Button", "id": "a"})~";

class DocumentTest : public gloam::testing::InputFixture {
protected:
    // Returns a fixed text when loading succeeds, which then fails the search for the expected
    // message. Just std::invalid_argument is caught, so an exception of another type fails the
    // test instead of passing as a document error.
    std::string ErrorOf(const std::string& text) {
        try {
            engine::InputActionAsset::FromJson(text, "doc.json");
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "no error";
    }
};

// A message leads from the source name down to the map, action or numbered binding at fault, so
// that someone editing the document can find the spot.
TEST_F(DocumentTest, ABadDocumentNamesTheSourceAndThePlaceAtFault) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The rows run from the outer structure inward: the JSON itself, actions, interactions,
    // bindings, processors, composites and control schemes. The raw strings use ~ in their
    // delimiter because text such as "Hold(time=1)" contains a closing parenthesis followed by a
    // quote, which would end a plain raw string early. Bindings are numbered from 0 and composite
    // parts count too, so a composite is binding 0 and its first part binding 1.
    const Case cases[] = {
        {"{\"name\": ", "doc.json: not valid JSON"},
        {"[]", "doc.json: must be an object"},
        {R"~({"maps": []})~", "doc.json: needs the field 'name'"},
        {R"~({"name": "Doc", "maps": {}})~", "field 'maps' must be a list"},
        {Document(R"~({"name": "Fire", "type": "Buton"})~", ""), "map 'Play', action 'Fire': unknown type 'Buton'"},
        {Document(kFire + "," + kFire, ""), "action 'Fire': is a second action of that name"},
        {Document(R"~({"name": "Fire", "expectedControlType": "Vectr2"})~", ""), "unknown expected control type 'Vectr2'"},
        {Document(R"~({"name": "Fire", "interactions": "Hold(time=1)"})~", ""),
         "action 'Fire': interactions interaction 'Hold' has no parameter 'time'"},
        {Document(R"~({"name": "Fire", "interactions": "Tap"})~", ""), "unknown interaction 'Tap'"},
        {Document(R"~({"name": "Fire", "interactions": "Hold(duration=-1)"})~", ""), "Hold needs a duration"},
        {Document(kFire, R"~({"path": "<Keyboard>/space", "action": "Jump"})~"),
         "binding 0, '<Keyboard>/space': names the action 'Jump'"},
        {Document(kFire, R"~({"path": "<Keyboard>/spacebar", "action": "Fire"})~"), "names no control of Keyboard"},
        {Document(kFire, R"~({"path": "Keyboard/space", "action": "Fire"})~"), "must start with <Layout> or *"},
        {Document(kFire, R"~({"path": "<Gamepad>/leftStick", "action": "Fire", "processors": "StickDeadzone(min=x)"})~"),
         "parameter 'min' needs a number, not 'x'"},
        {Document(kFire, R"~({"path": "<Gamepad>/leftStick", "action": "Fire", "processors": "StickDeadzone(min=0.5,max=0.5)"})~"),
         "StickDeadzone needs 0 <= min < max"},
        {Document(kFire, R"~({"path": "<Gamepad>/leftTrigger", "action": "Fire", "processors": "StickDeadzone"})~"),
         "processor 'StickDeadzone' takes a Vector2 but leftTrigger gives a float"},
        {Document(kFire, R"~({"path": "<Gamepad>/leftStick", "action": "Fire", "processors": "Wobble"})~"),
         "unknown processor 'Wobble'"},
        {Document(kFire, R"~({"name": "up", "path": "<Keyboard>/w", "action": "Fire", "isPartOfComposite": true})~"),
         "is part of a composite but follows none"},
        {Document(kFire, R"~({"name": "K", "path": "3DVector", "action": "Fire", "isComposite": true})~"),
         "unknown composite '3DVector'"},
        {Document(kFire, R"~({"name": "K", "path": "2DVector(mode=7)", "action": "Fire", "isComposite": true})~"),
         "composite mode must be 0, 1 or 2"},
        {Document(kFire, R"~({"name": "K", "path": "2DVector", "action": "Fire", "isComposite": true},
                            {"name": "forward", "path": "<Keyboard>/w", "isPartOfComposite": true})~"),
         "binding 1, '<Keyboard>/w': 'forward' is not a part of 2DVector"},
        {Document(kFire, R"~({"id": "x", "path": "<Keyboard>/a", "action": "Fire"}, {"id": "x", "path": "<Keyboard>/b", "action": "Fire"})~"),
         "repeats the id 'x'"},
        {Document(kFire, R"~({"path": "<Keyboard>/a", "action": "Fire", "isComposite": "yes"})~"),
         "field 'isComposite' must be true or false"},
        {R"~({"name": "Doc", "controlSchemes": [{"name": "Pad", "devices": [{"isOptional": true}]}]})~",
         "control scheme 0, 'Pad', device 0: needs the field 'devicePath'"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.text);
        // Searches for a fragment instead of comparing whole messages, so most rows can leave out
        // the leading source and map names. The failure text prints both sides.
        EXPECT_NE(error.find(c.expected), std::string::npos) << "expected '" << c.expected << "' in: " << error;
    }
}

// A device layout that is not present is no error, while a misspelt control on a known layout is
// one: "<Pen>/tip" loads, but "<Keyboard>/spacebar" in the table above throws.
TEST_F(DocumentTest, UnknownDevicesResolveToNothingAndOptionalFieldsMayBeLeftOut) {
    // Four bindings that must load without giving Fire a control: two for absent devices, one with
    // an empty path, and one on a real mouse button that names no action and so must not attach
    // itself to Fire.
    auto asset = engine::InputActionAsset::FromJson(
        Document(R"~({"name": "Fire"})~", R"~({"path": "<Pen>/tip", "action": "Fire"}, {"path": "<Joystick>/trigger", "action": "Fire"},
                    {"path": "", "action": "Fire"}, {"path": "<Mouse>/leftButton"})~"),
        "doc.json");
    engine::InputAction& fire = *asset->FindAction("Fire", true);
    // The action gave no type, so it falls back to Value, and the initial state check stays off.
    EXPECT_EQ(fire.type(), engine::InputActionType::Value);
    EXPECT_TRUE(fire.controls().empty());
    EXPECT_FALSE(fire.initialStateCheck());
}

}  // namespace
