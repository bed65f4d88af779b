/*
 * Turns a JSON document into a controller's parameters, clips and layers, checking fields as it
 * reads and throwing at the first problem. ControllerParser walks the document while Reader
 * fetches typed values and words the errors. Names become indices on the way, so parameters and
 * clips must be read before the layers that name them. Fill parses into a staged controller and
 * moves the lists over at the end, so a failure leaves the target as it was. Load and Parse throw
 * to their caller, while Read puts a DataError in the caller's report.
 */
#include "engine/animation/AnimatorControllerLoader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/animation/AnimatorHash.h"
#include "engine/assets/DataError.h"
#include "engine/assets/DataProblem.h"
#include "engine/assets/DataReport.h"
#include "engine/assets/Json.h"
#include "engine/assets/JsonFile.h"

namespace engine {
namespace {

using nlohmann::json;
using ParameterType = AnimatorControllerParameterType;

std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string At(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// Typed, path-aware access to the document; every failure names the file and the field.
class Reader {
public:
    explicit Reader(std::string source) : source_(std::move(source)) {}

    // Ends the parse by throwing, so callers need no return after it. StateIndex has none on its
    // failing path and relies on the noreturn mark.
    [[noreturn]] void Fail(const std::string& path, const std::string& message) const {
        throw LocatedDataError(DataProblem{source_, "", path, message}.ToString());
    }

    // Refuses keys outside the list, so a misspelled optional field is an error and not a silent
    // default: "lop" in a clip fails instead of leaving loop at false. A new field in the format
    // must be added to the matching list as well as read.
    void ExpectObject(const json& value, const std::string& path, std::initializer_list<std::string_view> keys) const {
        if (!value.is_object()) Fail(path, "expected an object");
        for (const auto& [key, member] : value.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail(Join(path, key), "unknown field");
        }
    }

    // Null means the key is absent. A key written with a JSON null still yields a pointer, so it
    // then fails the type check of the getter instead of taking the fallback. The pointer refers
    // into the document and lasts no longer than it.
    const json* Find(const json& object, std::string_view key) const {
        auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    // Leaving out the fallback makes the field required, and a missing key then throws. Float, Int
    // and Bool work the same way.
    std::string String(const json& object, std::string_view key, const std::string& path,
                       std::optional<std::string> fallback = std::nullopt) const {
        const json* value = Find(object, key);
        if (value == nullptr) return Fallback(std::move(fallback), path, key);
        if (!value->is_string()) Fail(Join(path, key), "expected a string");
        return value->get<std::string>();
    }

    std::string Name(const json& object, std::string_view key, const std::string& path) const {
        std::string name = String(object, key, path);
        if (name.empty()) Fail(Join(path, key), "must not be empty");
        return name;
    }

    float Float(const json& object, std::string_view key, const std::string& path,
                std::optional<float> fallback = std::nullopt) const {
        const json* value = Find(object, key);
        if (value == nullptr) return Fallback(fallback, path, key);
        if (!value->is_number()) Fail(Join(path, key), "expected a number");
        double number = value->get<double>();
        // The range is tested on the double, before narrowing, because converting a double beyond
        // float's range is undefined. 1e39 is a fine double but fails here, as float ends near
        // 3.4e38.
        if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
            Fail(Join(path, key), "must be a finite number");
        }
        return static_cast<float>(number);
    }

    float NonNegative(const json& object, std::string_view key, const std::string& path, float fallback) const {
        float number = Float(object, key, path, fallback);
        if (number < 0) Fail(Join(path, key), "must not be negative");
        return number;
    }

    int Int(const json& object, std::string_view key, const std::string& path,
            std::optional<int> fallback = std::nullopt) const {
        const json* value = Find(object, key);
        if (value == nullptr) return Fallback(fallback, path, key);
        if (!value->is_number_integer()) Fail(Join(path, key), "expected a whole number");
        // The JSON library keeps the non-negative integers it parses as unsigned 64-bit values and
        // negative ones as signed, so each is compared in its own type. Read as signed,
        // 18446744073709551615 would wrap to -1 and pass. With a 32-bit int, 2147483647 passes and
        // 2147483648 does not.
        bool inRange = value->is_number_unsigned()
                           ? value->get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
                           : value->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                 value->get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!inRange) Fail(Join(path, key), "is out of range");
        return value->get<int>();
    }

    bool Bool(const json& object, std::string_view key, const std::string& path,
              std::optional<bool> fallback = std::nullopt) const {
        const json* value = Find(object, key);
        if (value == nullptr) return Fallback(fallback, path, key);
        if (!value->is_boolean()) Fail(Join(path, key), "expected true or false");
        return value->get<bool>();
    }

    // A missing list reads as empty unless it is required.
    const json& Array(const json& object, std::string_view key, const std::string& path, bool required = false) const {
        // Static because the function returns a reference, which has to outlive the call when the
        // list is missing.
        static const json empty = json::array();
        const json* value = Find(object, key);
        if (value == nullptr) {
            if (required) Fail(Join(path, key), "is missing");
            return empty;
        }
        if (!value->is_array()) Fail(Join(path, key), "expected a list");
        return *value;
    }

private:
    template <class T>
    T Fallback(std::optional<T> fallback, const std::string& path, std::string_view key) const {
        if (!fallback) Fail(Join(path, key), "is missing");
        return *fallback;
    }

    std::string source_;
};

// Reads the parts of a controller in dependency order: parameters and clips, then each layer's states,
// then what refers to states (transitions, the default state).
class ControllerParser {
public:
    ControllerParser(const Reader& reader, AnimatorController& controller, const JsonContext& assets)
        : reader_(reader), controller_(controller), assets_(assets) {}

    // The order of the three loops matters. ReadState looks up clips and speed parameters, and
    // ReadCondition looks up parameters, in the lists already filled in controller_; reading
    // layers first would make those names unknown.
    void Parse(const json& document) {
        reader_.ExpectObject(document, "", {"class", "parameters", "clips", "layers"});
        // A missing class is accepted, as the fallback equals the expected name; only a different
        // one fails.
        if (reader_.String(document, "class", "", "AnimatorController") != "AnimatorController") {
            reader_.Fail("class", "a controller file holds an AnimatorController");
        }
        const json& parameters = reader_.Array(document, "parameters", "");
        for (std::size_t i = 0; i < parameters.size(); ++i) AddParameter(parameters[i], At("parameters", i));
        const json& clips = reader_.Array(document, "clips", "");
        for (std::size_t i = 0; i < clips.size(); ++i) AddClip(clips[i], At("clips", i));
        // Layers are the one required list here, so a controller that loads has at least one
        // layer, and AddLayer ensures each has at least one state.
        const json& layers = reader_.Array(document, "layers", "", true);
        if (layers.empty()) reader_.Fail("layers", "a controller needs at least one layer");
        for (std::size_t i = 0; i < layers.size(); ++i) AddLayer(layers[i], At("layers", i));
    }

private:
    void AddParameter(const json& entry, const std::string& path) {
        reader_.ExpectObject(entry, path, {"name", "type", "default"});
        AnimatorControllerParameter parameter;
        parameter.name = reader_.Name(entry, "name", path);
        parameter.nameHash = HashAnimatorName(parameter.name);
        // The check is by hash because lookups are too: FindParameter returns the first match, so
        // a second parameter with the same hash could never be reached by it.
        if (controller_.FindParameter(parameter.nameHash) >= 0) {
            reader_.Fail(Join(path, "name"),
                         "parameter '" + parameter.name + "' is already defined (or its hash collides)");
        }
        std::string type = reader_.String(entry, "type", path);
        if (type == "float") {
            parameter.type = ParameterType::Float;
            parameter.defaultFloat = reader_.Float(entry, "default", path, 0.0f);
        } else if (type == "int") {
            parameter.type = ParameterType::Int;
            parameter.defaultInt = reader_.Int(entry, "default", path, 0);
        } else if (type == "bool") {
            parameter.type = ParameterType::Bool;
            parameter.defaultBool = reader_.Bool(entry, "default", path, false);
        } else if (type == "trigger") {
            parameter.type = ParameterType::Trigger;
            if (reader_.Find(entry, "default") != nullptr)
                reader_.Fail(Join(path, "default"), "a trigger has no default");
        } else {
            reader_.Fail(Join(path, "type"), "expected float, int, bool or trigger, not '" + type + "'");
        }
        controller_.parameters.push_back(std::move(parameter));
    }

    void AddClip(const json& entry, const std::string& path) {
        reader_.ExpectObject(entry, path, {"name", "length", "loop", "events", "rootMotion", "curves"});
        AnimationClip clip;
        clip.name = reader_.Name(entry, "name", path);
        if (FindClip(clip.name) >= 0) reader_.Fail(Join(path, "name"), "clip '" + clip.name + "' is already defined");
        clip.length = reader_.Float(entry, "length", path);
        // Checked before the events are read, because ReadEvent uses the length as the upper limit
        // for event times.
        if (clip.length <= 0) reader_.Fail(Join(path, "length"), "must be positive");
        clip.loop = reader_.Bool(entry, "loop", path, false);
        if (const json* root = reader_.Find(entry, "rootMotion"))
            clip.rootVelocity = ReadVector(*root, Join(path, "rootMotion"));
        const json& events = reader_.Array(entry, "events", path);
        for (std::size_t i = 0; i < events.size(); ++i) {
            clip.events.push_back(ReadEvent(events[i], At(Join(path, "events"), i), clip.length));
        }
        // The file may list events in any order. A stable sort keeps events with equal times in
        // file order, so two at 0.5 s stay as written.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        const json& curves = reader_.Array(entry, "curves", path);
        for (std::size_t i = 0; i < curves.size(); ++i) AddCurve(curves[i], At(Join(path, "curves"), i), clip);
        controller_.clips.push_back(std::move(clip));
    }

    // A curve animates one channel of a field; the curves of one field make up its track.
    void AddCurve(const json& entry, const std::string& path, AnimationClip& clip) const {
        reader_.ExpectObject(entry, path, {"path", "component", "field", "channel", "keys"});
        PropertyTrack track;
        track.path = reader_.String(entry, "path", path, "");
        track.component = reader_.Name(entry, "component", path);
        track.field = reader_.Name(entry, "field", path);
        if (std::optional<PropertyTrackProblem> problem = ResolvePropertyTrack(track)) {
            reader_.Fail(Join(path, problem->key), problem->message);
        }
        AnimationCurve curve = ReadKeys(reader_.Array(entry, "keys", path, true), Join(path, "keys"));
        auto existing = std::find_if(clip.tracks.begin(), clip.tracks.end(),
                                     [&](const PropertyTrack& other) { return other.SameTarget(track); });
        // The first curve of a target creates its track and later ones join it, so two curves for
        // different channels of one field share a track. The local track is moved from only in the
        // branch that appends. The reference stays valid since nothing else is added to the clip's
        // tracks before it is used.
        PropertyTrack& target = existing != clip.tracks.end() ? *existing : clip.tracks.emplace_back(std::move(track));
        std::string channel = reader_.String(entry, "channel", path, "");
        if (std::optional<PropertyTrackProblem> problem = AddPropertyCurve(target, channel, std::move(curve))) {
            reader_.Fail(Join(path, problem->key), problem->message);
        }
    }

    // [time, value] keys make straight segments; [time, value, inTangent, outTangent] give the slopes.
    AnimationCurve ReadKeys(const json& keys, const std::string& path) const {
        if (keys.empty()) reader_.Fail(path, "a curve needs at least one key");
        std::vector<Keyframe> frames;
        // Remembers which keys gave slopes, because the second pass must leave those alone and a
        // slope of 0 is a legitimate value.
        std::vector<bool> explicitTangents;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            std::string keyPath = At(path, i);
            const json& key = keys[i];
            if (!key.is_array() || (key.size() != 2 && key.size() != 4)) {
                reader_.Fail(keyPath, "expected [time, value] or [time, value, inTangent, outTangent]");
            }
            // Reader fetches by key, so the array elements are wrapped in a small object. Errors
            // then name a field like keys[2].value, though the file has a plain array there.
            json named = {{"time", key[0]}, {"value", key[1]}};
            Keyframe frame(reader_.Float(named, "time", keyPath), reader_.Float(named, "value", keyPath));
            if (key.size() == 4) {
                json tangents = {{"in", key[2]}, {"out", key[3]}};
                frame.inTangent = reader_.Float(tangents, "in", keyPath);
                frame.outTangent = reader_.Float(tangents, "out", keyPath);
            }
            // Equal times fail too, which keeps the divisor in Slope above zero. The comparison is
            // between floats, so two times that differ just as doubles are refused.
            if (!frames.empty() && frame.time <= frames.back().time) reader_.Fail(keyPath, "keys must go forward in time");
            frames.push_back(frame);
            explicitTangents.push_back(key.size() == 4);
        }
        // Runs after the loop because a key's outgoing slope needs the key after it. Keys (0, 0),
        // (1, 2) and (3, 2) have segment slopes 2 and 0: the first key gets 2 on both sides, the
        // middle one 2 in and 0 out, the last 0 on both sides. An end key uses its one segment's
        // slope twice, and a lone key gets 0.
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (explicitTangents[i]) continue;
            float before = i > 0 ? Slope(frames[i - 1], frames[i]) : 0.0f;
            float after = i + 1 < frames.size() ? Slope(frames[i], frames[i + 1]) : 0.0f;
            frames[i].inTangent = i > 0 ? before : after;
            frames[i].outTangent = i + 1 < frames.size() ? after : before;
        }
        return AnimationCurve(std::move(frames));
    }

    static float Slope(const Keyframe& from, const Keyframe& to) {
        return (to.value - from.value) / (to.time - from.time);
    }

    // Wraps the three numbers under x, y and z so that Float can check them and name the one at
    // fault, as in clips[0].rootMotion.y.
    Vector3 ReadVector(const json& value, const std::string& path) const {
        if (!value.is_array() || value.size() != 3) reader_.Fail(path, "expected a list of three numbers");
        json wrapped = {{"x", value[0]}, {"y", value[1]}, {"z", value[2]}};
        return {reader_.Float(wrapped, "x", path), reader_.Float(wrapped, "y", path),
                reader_.Float(wrapped, "z", path)};
    }

    AnimationEvent ReadEvent(const json& entry, const std::string& path, float clipLength) const {
        reader_.ExpectObject(entry, path, {"time", "function", "int", "float", "string"});
        AnimationEvent event;
        event.time = reader_.Float(entry, "time", path);
        // Both ends are allowed: in a 2 s clip, events at 0 and at 2 pass and one at 2.1 fails.
        if (event.time < 0 || event.time > clipLength) {
            reader_.Fail(Join(path, "time"), "must lie within the clip (0 to " + std::to_string(clipLength) + " s)");
        }
        event.functionName = reader_.Name(entry, "function", path);
        event.functionHash = HashAnimatorName(event.functionName);
        event.intParameter = reader_.Int(entry, "int", path, 0);
        event.floatParameter = reader_.Float(entry, "float", path, 0.0f);
        event.stringParameter = reader_.String(entry, "string", path, "");
        return event;
    }

    void AddLayer(const json& entry, const std::string& path) {
        reader_.ExpectObject(entry, path, {"name", "defaultState", "states", "anyStateTransitions"});
        AnimatorControllerLayer layer;
        // Read before the states, because ReadState builds each full path from the layer's name.
        layer.name = reader_.Name(entry, "name", path);
        if (controller_.FindLayer(layer.name) >= 0)
            reader_.Fail(Join(path, "name"), "layer '" + layer.name + "' is already defined");
        const json& states = reader_.Array(entry, "states", path, true);
        if (states.empty()) reader_.Fail(Join(path, "states"), "a layer needs at least one state");
        for (std::size_t i = 0; i < states.size(); ++i)
            layer.states.push_back(ReadState(states[i], At(Join(path, "states"), i), layer));
        // Transitions may point at any state of the layer, so they are read once every state is known.
        for (std::size_t i = 0; i < states.size(); ++i) {
            std::string statePath = At(Join(path, "states"), i);
            const json& transitions = reader_.Array(states[i], "transitions", statePath);
            for (std::size_t t = 0; t < transitions.size(); ++t) {
                // Index i is the same state in the JSON and in layer.states, as each entry has
                // added exactly one state.
                layer.states[i].transitions.push_back(
                    ReadTransition(transitions[t], At(Join(statePath, "transitions"), t), layer, false));
            }
        }
        const json& anyState = reader_.Array(entry, "anyStateTransitions", path);
        for (std::size_t t = 0; t < anyState.size(); ++t) {
            layer.anyStateTransitions.push_back(
                ReadTransition(anyState[t], At(Join(path, "anyStateTransitions"), t), layer, true));
        }
        // Left out, defaultState stays 0, the first state, which exists because an empty list was
        // refused above.
        if (reader_.Find(entry, "defaultState") != nullptr) {
            layer.defaultState =
                StateIndex(layer, reader_.String(entry, "defaultState", path), Join(path, "defaultState"));
        }
        controller_.layers.push_back(std::move(layer));
    }

    AnimatorState ReadState(const json& entry, const std::string& path, const AnimatorControllerLayer& layer) const {
        reader_.ExpectObject(entry, path,
                             {"name", "tag", "clip", "speed", "speedParameter", "loop", "transitions", "behaviours"});
        AnimatorState state;
        state.name = reader_.Name(entry, "name", path);
        state.nameHash = HashAnimatorName(state.name);
        // FindState compares against short names and full paths, so in layer Base with a state
        // Run, a later state named Base.Run is refused along with a second Run.
        if (layer.FindState(state.nameHash) >= 0)
            reader_.Fail(Join(path, "name"), "state '" + state.name + "' is already defined");
        state.fullPathHash = HashAnimatorName(layer.name + "." + state.name);
        state.tag = reader_.String(entry, "tag", path, "");
        state.tagHash = HashAnimatorName(state.tag);
        if (reader_.Find(entry, "clip") != nullptr) {
            std::string clipName = reader_.String(entry, "clip", path);
            state.clip = FindClip(clipName);
            if (state.clip < 0) reader_.Fail(Join(path, "clip"), "no clip named '" + clipName + "'");
            const AnimationClip& clip = controller_.clips[static_cast<std::size_t>(state.clip)];
            state.length = clip.length;
            state.loop = clip.loop;
        }
        // The clip's loop flag is just the fallback, so this must follow the clip block. A state
        // with loop false does not loop even when its clip says true.
        state.loop = reader_.Bool(entry, "loop", path, state.loop);
        state.speed = reader_.NonNegative(entry, "speed", path, 1.0f);
        if (reader_.Find(entry, "speedParameter") != nullptr) {
            state.speedParameter =
                ParameterIndex(reader_.String(entry, "speedParameter", path), Join(path, "speedParameter"));
            if (controller_.parameters[static_cast<std::size_t>(state.speedParameter)].type != ParameterType::Float) {
                reader_.Fail(Join(path, "speedParameter"), "must name a float parameter");
            }
        }
        state.behaviours = ReadBehaviours(reader_.Array(entry, "behaviours", path), Join(path, "behaviours"));
        return state;
    }

    // Polymorphic records through the data-file reflection: the class by name, then its fields.
    std::vector<std::shared_ptr<StateMachineBehaviour>> ReadBehaviours(const json& list,
                                                                       const std::string& path) const {
        // A report of its own keeps these problems out of the caller's context, and the first one
        // becomes an ordinary Fail with the full path. The asset and object sources are passed
        // through from the caller.
        DataReport problems;
        JsonContext context;
        context.assets = assets_.Assets();
        context.objects = assets_.Objects();
        context.report = &problems;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
        FromJson(list, behaviours, context);
        if (!problems.empty()) {
            const DataProblem& first = problems.problems().front();
            reader_.Fail(path + first.field, first.message);
        }
        for (std::size_t i = 0; i < behaviours.size(); ++i) {
            if (behaviours[i] == nullptr) reader_.Fail(At(path, i), "expected a state behaviour, not null");
        }
        return behaviours;
    }

    AnimatorStateTransition ReadTransition(const json& entry, const std::string& path,
                                           const AnimatorControllerLayer& layer, bool fromAnyState) const {
        reader_.ExpectObject(entry, path,
                             {"to", "conditions", "exitTime", "duration", "offset", "canTransitionToSelf"});
        AnimatorStateTransition transition;
        // Looked up by exact short name in the given layer, so a transition cannot lead into
        // another layer.
        transition.destination = StateIndex(layer, reader_.String(entry, "to", path), Join(path, "to"));
        // Presence is tested first because exitTime is optional: an explicit 0 is an exit time, a
        // missing key is none. There is no upper limit, so values above 1 are accepted, unlike
        // offset.
        if (reader_.Find(entry, "exitTime") != nullptr)
            transition.exitTime = reader_.NonNegative(entry, "exitTime", path, 0.0f);
        transition.duration = reader_.NonNegative(entry, "duration", path, 0.0f);
        transition.offset = reader_.NonNegative(entry, "offset", path, 0.0f);
        if (transition.offset > 1) reader_.Fail(Join(path, "offset"), "must lie between 0 and 1");
        // Even the default value true is refused on a state's own transition, since the test is
        // for presence.
        if (reader_.Find(entry, "canTransitionToSelf") != nullptr) {
            if (!fromAnyState) reader_.Fail(Join(path, "canTransitionToSelf"), "applies to any-state transitions only");
            transition.canTransitionToSelf = reader_.Bool(entry, "canTransitionToSelf", path);
        }
        const json& conditions = reader_.Array(entry, "conditions", path);
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            transition.conditions.push_back(ReadCondition(conditions[i], At(Join(path, "conditions"), i)));
        }
        // Without either there would be nothing to decide when it starts. An exitTime of 0
        // satisfies this check, as the optional holds a value.
        if (transition.conditions.empty() && !transition.exitTime) {
            reader_.Fail(path, "a transition needs a condition or an exit time");
        }
        return transition;
    }

    AnimatorCondition ReadCondition(const json& entry, const std::string& path) const {
        reader_.ExpectObject(entry, path, {"parameter", "mode", "threshold"});
        AnimatorCondition condition;
        condition.parameter = ParameterIndex(reader_.String(entry, "parameter", path), Join(path, "parameter"));
        ParameterType type = controller_.parameters[static_cast<std::size_t>(condition.parameter)].type;
        std::string mode = reader_.String(entry, "mode", path);
        bool flag = type == ParameterType::Bool || type == ParameterType::Trigger;
        bool numeric = type == ParameterType::Float || type == ParameterType::Int;
        // Each branch pairs a mode with the types it suits. A trigger takes if but not ifNot, and
        // a float takes no equals or notEqual; such pairs fall through to the error, which lists
        // the modes that fit.
        if (mode == "if" && flag) {
            condition.mode = AnimatorConditionMode::If;
        } else if (mode == "ifNot" && type == ParameterType::Bool) {
            condition.mode = AnimatorConditionMode::IfNot;
        } else if (mode == "greater" && numeric) {
            condition.mode = AnimatorConditionMode::Greater;
        } else if (mode == "less" && numeric) {
            condition.mode = AnimatorConditionMode::Less;
        } else if (mode == "equals" && type == ParameterType::Int) {
            condition.mode = AnimatorConditionMode::Equals;
        } else if (mode == "notEqual" && type == ParameterType::Int) {
            condition.mode = AnimatorConditionMode::NotEqual;
        } else {
            reader_.Fail(Join(path, "mode"),
                         "'" + mode + "' does not apply to this parameter (" + ModesFor(type) + ")");
        }
        if (flag) {
            if (reader_.Find(entry, "threshold") != nullptr)
                reader_.Fail(Join(path, "threshold"), "'" + mode + "' takes no threshold");
            return condition;
        }
        // An int keeps its threshold in both forms. Large values can round in the float: 16777217
        // becomes 16777216 there, while intThreshold keeps it exact.
        if (type == ParameterType::Int) {
            condition.intThreshold = reader_.Int(entry, "threshold", path);
            condition.threshold = static_cast<float>(condition.intThreshold);
        } else {
            condition.threshold = reader_.Float(entry, "threshold", path);
        }
        return condition;
    }

    // Wording for the error in ReadCondition; it has to be kept in step with the mode branches
    // there.
    static std::string ModesFor(ParameterType type) {
        switch (type) {
            case ParameterType::Float: return "greater or less";
            case ParameterType::Int: return "greater, less, equals or notEqual";
            case ParameterType::Bool: return "if or ifNot";
            case ParameterType::Trigger: return "if";
        }
        return "";
    }

    int FindClip(std::string_view clipName) const {
        for (std::size_t i = 0; i < controller_.clips.size(); ++i) {
            if (controller_.clips[i].name == clipName) return static_cast<int>(i);
        }
        return -1;
    }

    // The lookup is by hash, so the name is compared as well: a misspelling that happens to share
    // a hash with a parameter is still an error. One candidate is enough, because AddParameter
    // lets no two parameters share a hash.
    int ParameterIndex(const std::string& parameterName, const std::string& path) const {
        int index = controller_.FindParameter(HashAnimatorName(parameterName));
        if (index < 0 || controller_.parameters[static_cast<std::size_t>(index)].name != parameterName) {
            reader_.Fail(path, "no parameter named '" + parameterName + "'");
        }
        return index;
    }

    int StateIndex(const AnimatorControllerLayer& layer, const std::string& stateName, const std::string& path) const {
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == stateName) return static_cast<int>(i);
        }
        reader_.Fail(path, "no state '" + stateName + "' in layer '" + layer.name + "'");
    }

    const Reader& reader_;
    AnimatorController& controller_;
    const JsonContext& assets_;
};

// Replaces the three lists and leaves the rest of the controller, such as the identity set by
// Parse, untouched. The temporary Reader lives until the end of the statement, which covers the
// whole Parse call that refers to it.
void Fill(const json& document, const std::string& source, AnimatorController& controller, const JsonContext& assets) {
    AnimatorController staged;
    ControllerParser(Reader(source), staged, assets).Parse(document);
    controller.parameters = std::move(staged.parameters);
    controller.clips = std::move(staged.clips);
    controller.layers = std::move(staged.layers);
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerLoader::Load(const std::string& path) {
    json document;
    try {
        // Read failures get the path added here. Parse sits outside the try because its own errors
        // already carry the path as their source.
        document = JsonFile::Read(path);
    } catch (const DataError& e) {
        throw LocatedDataError(DataProblem{path, "", "", e.what()}.ToString());
    }
    // The stem drops folder and extension, so animators/Hero.json is named Hero.
    return Parse(document, path, std::filesystem::path(path).stem().string());
}

std::shared_ptr<const AnimatorController> AnimatorControllerLoader::Parse(const json& document,
                                                                          const std::string& source, std::string name) {
    auto controller = std::make_shared<AnimatorController>();
    controller->SetIdentity(std::move(name), "", -1);
    Fill(document, source, *controller, JsonContext{});
    return controller;
}

// Fills a controller that exists already, for callers that collect errors. A failed parse leaves
// it with the contents it had.
void AnimatorControllerLoader::Read(const json& document, AnimatorController& controller, JsonContext& context) {
    try {
        Fill(document, "", controller, context);
    } catch (const DataError& e) {
        context.Report(e.what());
    }
}

}  // namespace engine
