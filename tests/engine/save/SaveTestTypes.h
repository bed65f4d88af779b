/*
 * Declares the records that the save tests write and read back. SavedScene is the root: it nests
 * plain records, lists, a map and an optional quest, which in turn points to a shared asset. The
 * upgrade and effect classes add inheritance, once for data assets and once for plain structs.
 * Each type names its stored members in a static Reflect function.
 */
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
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Records shaped like the game's save records. Registered names carry "Save" so that they never meet a game
// class of the same name in this binary.
namespace save_test {

enum class QualityPreset { Low = 0, Balanced = 1, Ultra = 2 };
// The unnamed parameter only selects the overload by its type. The names listed here are what gets
// saved, so Ultra is stored as "Ultra" and not as 2.
inline engine::EnumDescription<QualityPreset> ReflectEnum(QualityPreset) {
    return {"QualityPreset",
            {{"Low", QualityPreset::Low}, {"Balanced", QualityPreset::Balanced}, {"Ultra", QualityPreset::Ultra}}};
}

struct SavedModifier {
    std::string name;
    int type = 0;
    int duration = 0;
    float value = 0;
    static void Reflect(engine::Fields<SavedModifier>& fields);
};

struct SavedSession {
    bool actCompleted = false;
    int livesLost = 0;
    std::map<int, bool> questsTrack;
    // A list of pairs and not a map, so a level can appear more than once and the order is kept.
    std::vector<std::pair<int, float>> levelProgressOnDeath;
    static void Reflect(engine::Fields<SavedSession>& fields);
};

class SaveReward : public engine::DataAsset {
public:
    int coins = 0;
    static void Reflect(engine::Fields<SaveReward>& fields);
};

class SaveUpgrade : public engine::DataAsset {
public:
    // Fire.json leaves this out, so the loaded asset keeps 1.
    int currentLevel = 1;
    float power = 0;
    static void Reflect(engine::Fields<SaveUpgrade>& fields);
};

class SaveFireUpgrade : public SaveUpgrade {
public:
    float burn = 0;
    static void Reflect(engine::Fields<SaveFireUpgrade>& fields);
};

struct SavedQuest {
    float progress = -1;
    bool claimedReward = false;
    // Shared with the asset database; loading must give back that same instance.
    std::shared_ptr<SaveReward> prerolledReward;
    static void Reflect(engine::Fields<SavedQuest>& fields);
};

struct SavedScene {
    engine::Vector3 position;
    engine::Quaternion rotation;
    std::vector<std::int64_t> enemies;
    std::vector<SavedModifier> modifiers;
    SavedSession session;
    // Null when there is no quest, and it has to come back as null.
    std::shared_ptr<SavedQuest> questHelper;
    static void Reflect(engine::Fields<SavedScene>& fields);
};

// A plain polymorphic record held through its base.
struct SaveEffect {
    // The virtual destructor makes the type polymorphic, which the dynamic casts in the tests
    // need.
    virtual ~SaveEffect() = default;
    float duration = 1;
    static void Reflect(engine::Fields<SaveEffect>& fields);
};

struct SaveSlow : SaveEffect {
    // The tests save 0.25, so a factor that was lost on the way would show as this default.
    float factor = 0.5f;
    static void Reflect(engine::Fields<SaveSlow>& fields);
};

}  // namespace save_test
