/*
 * Turns JSON text into a filled InputActionAsset and throws std::invalid_argument when a check
 * fails. Read parses the text and walks the maps, then the control schemes. A Where passes down
 * the calls and grows more exact on the way, while one IdSet is shared by the whole read. Values
 * go directly into the fields of the asset, its maps and their actions. Beside each InputBinding a
 * BindingSetup is built and stored at the same index, so that resolving can work from parsed
 * paths, parameter lists and indexes instead of text.
 */
#include "engine/input/InputActionAssetReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/NameMatch.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Matched without regard to case and used just to reject unknown names; the action keeps the
// document's own spelling.
const char* const kControlTypes[] = {"Button", "Axis",  "Vector2", "Vector3", "Quaternion", "Stick",
                                     "Dpad",   "Touch", "Integer", "Digital", "Analog",     "Key"};

// Where in the document a check runs, for error messages.
class Where {
public:
    explicit Where(std::string text) : text_(std::move(text)) {}
    // Returns a longer copy and leaves this one alone, so a caller can reuse its label for the
    // next entry. Source "a.json" with Then("map 'Player'") and Then("action 'Jump'") gives
    // messages that start "a.json, map 'Player', action 'Jump': ".
    Where Then(const std::string& more) const { return Where(text_ + ", " + more); }
    [[noreturn]] void Fail(const std::string& why) const { throw std::invalid_argument(text_ + ": " + why); }

private:
    std::string text_;
};

// A missing field and a null count the same: an empty string, or an error when required. A
// required field that is present but holds "" passes, so callers that need text test for it
// themselves.
std::string String(const Json& object, const char* field, const Where& where, bool required = false) {
    auto it = object.find(field);
    if (it == object.end() || it->is_null()) {
        if (required) where.Fail(std::string("needs the field '") + field + "'");
        return {};
    }
    if (!it->is_string()) where.Fail(std::string("field '") + field + "' must be a string");
    return it->get<std::string>();
}

bool Bool(const Json& object, const char* field, const Where& where) {
    auto it = object.find(field);
    if (it == object.end() || it->is_null()) return false;
    if (!it->is_boolean()) where.Fail(std::string("field '") + field + "' must be true or false");
    return it->get<bool>();
}

const Json& Array(const Json& object, const char* field, const Where& where) {
    // Static, because the function returns a reference: a missing or null list needs an empty
    // array that outlives the call.
    static const Json empty = Json::array();
    auto it = object.find(field);
    if (it == object.end() || it->is_null()) return empty;
    if (!it->is_array()) where.Fail(std::string("field '") + field + "' must be a list");
    return *it;
}

void RequireObject(const Json& value, const Where& where) {
    if (!value.is_object()) where.Fail("must be an object");
}

// Ids must tell objects apart wherever the document uses them.
class IdSet {
public:
    // Empty ids are skipped, since an id is optional and several objects may go without one. The
    // comparison is exact, and one set covers maps, actions and bindings, so an action may not
    // reuse a map's id.
    void Add(const std::string& id, const Where& where) {
        if (id.empty()) return;
        if (!ids_.insert(id).second) where.Fail("repeats the id '" + id + "'");
    }

private:
    std::set<std::string> ids_;
};

template <class Registry>
std::vector<NamedParameters> ParseList(const std::string& text, Registry& registry, const char* field,
                                       const Where& where) {
    try {
        std::vector<NamedParameters> list = NamedParameters::ParseList(text);
        // Creates each processor or interaction and throws the result away, so that whatever
        // Create rejects with std::invalid_argument is reported with its place in the document
        // instead of surfacing when slots are built.
        for (const NamedParameters& entry : list) registry.Create(entry);
        return list;
    } catch (const std::invalid_argument& e) {
        where.Fail(std::string(field) + " " + e.what());
    }
}

InputActionType ParseActionType(const std::string& text, const Where& where) {
    // A missing type means Value. Unlike the expected control types, these names must match in
    // case.
    if (text.empty() || text == "Value") return InputActionType::Value;
    if (text == "Button") return InputActionType::Button;
    if (text == "PassThrough") return InputActionType::PassThrough;
    where.Fail("unknown type '" + text + "' (Button, Value or PassThrough)");
}

}  // namespace

class InputActionAssetReader::Impl {
public:
    Impl(InputSystem& system, std::string_view sourceName) : system_(system), source_(sourceName) {}

    std::shared_ptr<InputActionAsset> Read(std::string_view text);

private:
    void ReadMap(InputActionAsset& asset, const Json& json, const Where& where);
    void ReadAction(InputActionMap& map, const Json& json, const Where& where);
    void ReadBinding(InputActionMap& map, const Json& json, const Where& where);
    void ReadComposite(InputBinding& binding, BindingSetup& setup, const Where& where);
    void ReadPart(InputActionMap& map, InputBinding& binding, BindingSetup& setup, const Where& where);
    void CheckPath(const BindingSetup& setup, const Where& where);
    void ReadScheme(InputActionAsset& asset, const Json& json, const Where& where);

    InputSystem& system_;
    std::string source_;
    IdSet ids_;
};

std::shared_ptr<InputActionAsset> InputActionAssetReader::Impl::Read(std::string_view text) {
    Where where(source_);
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& e) {
        where.Fail(std::string("not valid JSON: ") + e.what());
    }
    RequireObject(json, where);
    auto asset = std::make_shared<InputActionAsset>(system_, String(json, "name", where, true));
    std::set<std::string> mapNames;
    const Json& maps = Array(json, "maps", where);
    for (std::size_t i = 0; i < maps.size(); ++i) {
        Where mapWhere = where.Then("map " + std::to_string(i));
        RequireObject(maps[i], mapWhere);
        std::string name = String(maps[i], "name", mapWhere, true);
        mapWhere = where.Then("map '" + name + "'");
        // FindActionMap also compares ids, so a name equal to an earlier map's id is refused too;
        // either clash would make a lookup by text ambiguous.
        if (asset->FindActionMap(name) != nullptr) mapWhere.Fail("is a second map of that name");
        ReadMap(*asset, maps[i], mapWhere);
    }
    const Json& schemes = Array(json, "controlSchemes", where);
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        ReadScheme(*asset, schemes[i], where.Then("control scheme " + std::to_string(i)));
    }
    return asset;
}

void InputActionAssetReader::Impl::ReadMap(InputActionAsset& asset, const Json& json, const Where& where) {
    std::string id = String(json, "id", where);
    ids_.Add(id, where);
    auto map = std::make_unique<InputActionMap>(asset, String(json, "name", where, true), id);
    // Actions go first, whatever their order in the JSON, because ReadBinding finds a binding's
    // action in the map being filled.
    const Json& actions = Array(json, "actions", where);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        Where actionWhere = where.Then("action " + std::to_string(i));
        RequireObject(actions[i], actionWhere);
        std::string name = String(actions[i], "name", actionWhere, true);
        ReadAction(*map, actions[i], where.Then("action '" + name + "'"));
    }
    const Json& bindings = Array(json, "bindings", where);
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        Where bindingWhere = where.Then("binding " + std::to_string(i));
        RequireObject(bindings[i], bindingWhere);
        std::string path = String(bindings[i], "path", bindingWhere);
        std::string name = String(bindings[i], "name", bindingWhere);
        // Messages show the binding's path, or its name when it has no path; with neither, the
        // index has to do.
        std::string shown = path.empty() ? name : path;
        ReadBinding(*map, bindings[i], shown.empty() ? bindingWhere : bindingWhere.Then("'" + shown + "'"));
    }
    asset.maps_.push_back(std::move(map));
}

void InputActionAssetReader::Impl::ReadAction(InputActionMap& map, const Json& json, const Where& where) {
    std::string name = String(json, "name", where, true);
    if (name.empty()) where.Fail("needs a name");
    if (map.FindAction(name) != nullptr) where.Fail("is a second action of that name in the map");
    std::string id = String(json, "id", where);
    ids_.Add(id, where);
    auto action = std::make_unique<InputAction>(map, name, id, ParseActionType(String(json, "type", where), where));
    action->expectedControlType_ = String(json, "expectedControlType", where);
    if (!action->expectedControlType_.empty() &&
        std::none_of(std::begin(kControlTypes), std::end(kControlTypes),
                     [&](const char* type) { return EqualsIgnoreCase(type, action->expectedControlType_); })) {
        where.Fail("unknown expected control type '" + action->expectedControlType_ + "'");
    }
    action->processors_ = String(json, "processors", where);
    action->interactions_ = String(json, "interactions", where);
    action->processorList_ = ParseList(action->processors_, system_.processors(), "processors", where);
    action->interactionList_ = ParseList(action->interactions_, system_.interactions(), "interactions", where);
    action->initialStateCheck_ = Bool(json, "initialStateCheck", where);
    map.actions_.push_back(std::move(action));
}

void InputActionAssetReader::Impl::ReadBinding(InputActionMap& map, const Json& json, const Where& where) {
    InputBinding binding;
    binding.name = String(json, "name", where);
    binding.id = String(json, "id", where);
    binding.path = String(json, "path", where);
    binding.interactions = String(json, "interactions", where);
    binding.processors = String(json, "processors", where);
    binding.groups = String(json, "groups", where);
    binding.action = String(json, "action", where);
    binding.isComposite = Bool(json, "isComposite", where);
    binding.isPartOfComposite = Bool(json, "isPartOfComposite", where);
    ids_.Add(binding.id, where);
    if (binding.isComposite && binding.isPartOfComposite) where.Fail("cannot be a composite and a part at once");

    BindingSetup setup;
    setup.processors = ParseList(binding.processors, system_.processors(), "processors", where);
    setup.interactions = ParseList(binding.interactions, system_.interactions(), "interactions", where);
    // A part takes its action from its composite inside ReadPart, so it skips the lookup. A
    // binding that is no part and names no action is accepted, and its setup.action keeps its
    // initial value.
    if (binding.isPartOfComposite) {
        ReadPart(map, binding, setup, where);
    } else if (!binding.action.empty()) {
        InputAction* action = map.FindAction(binding.action);
        if (action == nullptr) where.Fail("names the action '" + binding.action + "', which the map does not have");
        // Stores the action's position rather than a pointer; InputActionMap compares it with the
        // index of the action it builds slots for.
        setup.action = static_cast<int>(std::find_if(map.actions_.begin(), map.actions_.end(),
                                                     [&](const auto& a) { return a.get() == action; }) -
                                        map.actions_.begin());
    }
    // A composite's path holds its kind and parameters, not a control, so just plain bindings and
    // parts are parsed as control paths.
    if (binding.isComposite) {
        ReadComposite(binding, setup, where);
    } else {
        try {
            setup.path = InputControlPath::Parse(binding.path);
        } catch (const std::invalid_argument& e) {
            where.Fail(e.what());
        }
        CheckPath(setup, where);
    }
    // Both lists grow together and last, after the checks: index b must mean the same binding in
    // each, and ReadPart relies on back() still being the previous binding.
    map.bindings_.push_back(std::move(binding));
    map.setups_.push_back(std::move(setup));
}

void InputActionAssetReader::Impl::ReadComposite(InputBinding& binding, BindingSetup& setup, const Where& where) {
    NamedParameters kind;
    try {
        kind = NamedParameters::ParseOne(binding.path);
    } catch (const std::invalid_argument& e) {
        where.Fail(std::string("composite ") + e.what());
    }
    if (!EqualsIgnoreCase(kind.name, Vector2Composite::kName)) {
        where.Fail("unknown composite '" + kind.name + "' (" + Vector2Composite::kName + ")");
    }
    for (const auto& [key, value] : kind.parameters) {
        if (!EqualsIgnoreCase(key, "mode")) where.Fail("composite has no parameter '" + key + "'");
        // Compared as text, so "1" passes and "01" does not. That leaves a single digit for the
        // subtraction below: '1' - '0' gives 1.
        if (value != "0" && value != "1" && value != "2") where.Fail("composite mode must be 0, 1 or 2");
        setup.mode = static_cast<Vector2Composite::Mode>(value[0] - '0');
    }
    // The composite's output is a Vector2, so its processors are tested here against that type;
    // CheckPath, which tests those of plain bindings and parts, does not run for composites.
    for (const NamedParameters& processor : setup.processors) {
        if (system_.processors().Create(processor)->valueType() != InputValueType::Vector2) {
            where.Fail("processor '" + processor.name + "' does not take the composite's Vector2");
        }
    }
}

void InputActionAssetReader::Impl::ReadPart(InputActionMap& map, InputBinding& binding, BindingSetup& setup, const Where& where) {
    int previous = static_cast<int>(map.bindings_.size()) - 1;
    // The test of previous comes first because back() on an empty list is undefined.
    if (previous < 0 || !(map.bindings_.back().isComposite || map.bindings_.back().isPartOfComposite)) {
        where.Fail("is part of a composite but follows none");
    }
    // The part right after the composite points at it; later parts copy the index from the part
    // before. With the composite at 2, part 3 takes previous = 2, and part 4 copies 2 from part 3.
    setup.composite = map.bindings_.back().isComposite ? previous : map.setups_.back().composite;
    setup.part = Vector2Composite::PartIndex(binding.name);
    if (setup.part < 0) where.Fail("'" + binding.name + "' is not a part of 2DVector (up, down, left, right)");
    if (!setup.interactions.empty()) where.Fail("a composite part cannot have interactions");
    const InputBinding& composite = map.bindings_[static_cast<std::size_t>(setup.composite)];
    // An empty action is filled in from the composite, so bindings() and error messages show which
    // action the part serves.
    if (binding.action.empty()) binding.action = composite.action;
    if (!EqualsIgnoreCase(binding.action, composite.action)) {
        where.Fail("names the action '" + binding.action + "' but its composite drives '" + composite.action + "'");
    }
    setup.action = map.setups_[static_cast<std::size_t>(setup.composite)].action;
}

// Paths on the built-in layouts are checked against them, so a misspelt control is an error, not silence.
void InputActionAssetReader::Impl::CheckPath(const BindingSetup& setup, const Where& where) {
    // Paths for any device, and layouts with no prototype, are not checked in advance; for these a
    // processor of the wrong value type shows up in MakeProcessors, which logs it and leaves the
    // control out.
    if (setup.path.empty() || setup.path.anyDevice()) return;
    const InputDevice* prototype = system_.LayoutPrototype(setup.path.layout());
    if (prototype == nullptr) return;
    std::vector<InputControl*> controls = setup.path.Match(*prototype);
    if (controls.empty()) where.Fail("names no control of " + prototype->layout());
    for (const NamedParameters& processor : setup.processors) {
        InputValueType wanted = system_.processors().Create(processor)->valueType();
        // A path may match several controls, and the processor must suit all of them: one of
        // another type fails the document.
        for (const InputControl* control : controls) {
            if (control->valueType() == wanted) continue;
            where.Fail("processor '" + processor.name + "' takes a " + ToString(wanted) + " but " + control->name() +
                       " gives a " + ToString(control->valueType()));
        }
    }
}

void InputActionAssetReader::Impl::ReadScheme(InputActionAsset& asset, const Json& json, const Where& where) {
    RequireObject(json, where);
    InputControlScheme scheme;
    scheme.name = String(json, "name", where, true);
    Where named = where.Then("'" + scheme.name + "'");
    if (scheme.name.empty()) where.Fail("needs a name");
    if (asset.FindControlSchemeIndex(scheme.name) >= 0) named.Fail("is a second scheme of that name");
    scheme.bindingGroup = String(json, "bindingGroup", named);
    // Without a bindingGroup the scheme's own name serves as the group.
    if (scheme.bindingGroup.empty()) scheme.bindingGroup = scheme.name;
    const Json& devices = Array(json, "devices", named);
    for (std::size_t i = 0; i < devices.size(); ++i) {
        Where deviceWhere = named.Then("device " + std::to_string(i));
        RequireObject(devices[i], deviceWhere);
        InputControlScheme::DeviceRequirement requirement;
        requirement.devicePath = String(devices[i], "devicePath", deviceWhere, true);
        requirement.isOptional = Bool(devices[i], "isOptional", deviceWhere);
        requirement.isOR = Bool(devices[i], "isOR", deviceWhere);
        scheme.deviceRequirements.push_back(std::move(requirement));
    }
    asset.schemes_.push_back(std::move(scheme));
}

std::shared_ptr<InputActionAsset> InputActionAssetReader::Read(InputSystem& system, std::string_view json,
                                                               std::string_view sourceName) {
    // One Impl per call, so the set of ids starts empty and a second document may repeat the ids
    // of the first.
    return Impl(system, sourceName).Read(json);
}

}  // namespace engine
