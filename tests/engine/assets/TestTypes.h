#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

// Classes the data-file tests store, one of every field kind.
namespace assets_test {

enum class Mood { Calm = 0, Angry = 3 };
inline engine::EnumDescription<Mood> ReflectEnum(Mood) {
    return {"Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}}};
}

enum class ShakeKind { POS = 2, ROT = 4, SCALE = 8 };
inline engine::EnumDescription<ShakeKind> ReflectEnum(ShakeKind) {
    return {"ShakeKind", {{"POS", ShakeKind::POS}, {"ROT", ShakeKind::ROT}, {"SCALE", ShakeKind::SCALE}}, true};
}

struct Modifier {
    std::string name;
    float value = 0;
    Mood mood = Mood::Calm;
    static void Reflect(engine::Fields<Modifier>& fields);
};

struct Effect {
    virtual ~Effect() = default;
    float duration = 1;
    static void Reflect(engine::Fields<Effect>& fields);
};

struct Slow : Effect {
    float factor = 0.5f;
    static void Reflect(engine::Fields<Slow>& fields);
};

struct Burn : Effect {
    int ticks = 3;
    static void Reflect(engine::Fields<Burn>& fields);
};

// One field of every kind the reflection knows, except references.
struct AllKinds {
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    std::uint32_t seed = 0;
    float ratio = 0;
    double precise = 0;
    std::string text;
    Mood mood = Mood::Calm;
    ShakeKind shake = ShakeKind::POS;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector2Int i2;
    engine::Vector3Int i3;
    engine::Quaternion rotation;
    engine::Color color;
    engine::AnimationCurve curve;
    std::vector<int> numbers;
    std::vector<bool> bits;
    Modifier nested;
    std::vector<Modifier> modifiers;
    std::map<int, bool> track;
    std::map<std::string, float> named;
    std::vector<std::pair<int, float>> progress;
    std::shared_ptr<Modifier> shared;
    std::shared_ptr<Effect> effect;
    std::vector<std::shared_ptr<Effect>> effects;
    // Derived: the sum of `numbers`, recomputed after every load.
    int total = 0;
    int loads = 0;

    void OnAfterLoad();
    static void Reflect(engine::Fields<AllKinds>& fields);
};

class Target : public engine::Behaviour {
public:
    int hits = 0;
    static void Reflect(engine::Fields<Target>& fields);
};

// Holds references of every kind, for ids, copies and remapping.
class Pointer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Transform> transform;
    engine::Ref<Target> target;
    std::vector<engine::Ref<Target>> targets;
    Modifier modifier;
    std::shared_ptr<Effect> effect;
    static void Reflect(engine::Fields<Pointer>& fields);
};

// Records its lifecycle calls in `events`, as "Awake label".
class Probe : public engine::Behaviour {
public:
    std::string label;
    static inline std::vector<std::string> events;

    void Awake() override { events.push_back("Awake " + label); }
    void OnEnable() override { events.push_back("OnEnable " + label); }
    void Start() override { events.push_back("Start " + label); }
    static void Reflect(engine::Fields<Probe>& fields);
};

// A data asset with references to other assets and counters of its hooks.
class Settings : public engine::DataAsset {
public:
    int choices = 2;
    Mood mood = Mood::Calm;
    std::vector<Modifier> levels;
    std::shared_ptr<Settings> other;
    std::vector<std::shared_ptr<engine::DataAsset>> related;
    int awakes = 0;
    int enables = 0;

    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    static void Reflect(engine::Fields<Settings>& fields);
};

class Upgrade : public engine::DataAsset {
public:
    int currentLevel = 1;
    std::vector<Modifier> levels;
    // Not stored: each copy fills its own in its creation step.
    std::string description;

    void Awake() override { description = "level " + std::to_string(currentLevel); }
    static void Reflect(engine::Fields<Upgrade>& fields);
};

class FireUpgrade : public Upgrade {
public:
    float burn = 1;
    static void Reflect(engine::Fields<FireUpgrade>& fields);
};

// Refuses a negative limit when enabled, as assets that check themselves do.
class Strict : public engine::DataAsset {
public:
    int limit = 0;
    void OnEnable() override;
    static void Reflect(engine::Fields<Strict>& fields);
};

// Holds run-time copies and shared assets side by side, as a save record does.
struct UpgradeList {
    std::vector<std::shared_ptr<Upgrade>> owned;
    std::shared_ptr<Settings> settings;
    static void Reflect(engine::Fields<UpgradeList>& fields);
};

}  // namespace assets_test
