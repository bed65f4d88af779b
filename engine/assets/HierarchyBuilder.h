#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/ObjectIds.h"
#include "engine/core/Ref.h"

namespace engine {

class AssetDatabase;
class Component;
class DataReport;
class GameObject;
class IdRegistry;
class JsonContext;
class Scene;
class Transform;
struct ClassInfo;

// Builds scene objects from the object nodes of a scene or prefab file:
//
//   {"id": 3, "name": "Player", "tag": "Player", "layer": 8, "active": true,
//    "transform": {"localPosition": [0, 0, 0], "localRotation": [0, 0, 0, 1], "localScale": [1, 1, 1]},
//    "components": [{"class": "Spinner", "enabled": true, "speed": 90, "target": 4}],
//    "children": [ ...object nodes... ]}
//
// Every key is optional. "id" is a non-negative integer unique in the file; Ref fields name objects by it
// (forwards too), or a prefab template by its path. A node with "prefab": "prefabs/Enemy" is an instance of
// that prefab: its name, tag, layer, active flag and the transform fields it gives override the prefab's;
// each component entry overrides the fields of the prefab's component of that class (the first, then the
// second...) or adds one; its children are added.
//
// All objects and components are made first, then every field is read, so references may point forwards.
// Components wait with Awake until the scene's build is over. A problem is reported with its file, object
// and field, and building goes on with the rest.
class HierarchyBuilder {
public:
    static constexpr int kMaxDepth = 128;

    // `idKey` names the file in stable ids ("scenes/Boot"); with a registry every built object gets one.
    HierarchyBuilder(Scene& scene, AssetDatabase& assets, std::string file, std::string idKey, DataReport& report,
                     IdRegistry* registry);

    // A scene file's "objects", as root objects.
    void BuildRoots(const nlohmann::json& nodes);
    // A prefab file's root object; null when it could not be built.
    GameObject* BuildRoot(const nlohmann::json& node, const std::string& defaultName);

private:
    // A file's own ids; an id the file does not define is a dangling reference.
    class FileIds final : public ObjectIds {
    public:
        std::int64_t IdOf(const GameObject&) const override { return -1; }
        GameObject* Find(std::int64_t id) const override;
        void Add(std::int64_t id, GameObject& object);

    private:
        std::unordered_map<std::int64_t, Ref<GameObject>> objects_;
    };
    struct BuiltObject {
        Ref<GameObject> object;
        const nlohmann::json* node;
    };
    struct BuiltComponent {
        Ref<Component> component;
        const ClassInfo* info;
        const nlohmann::json* node;
    };
    struct Place {
        Transform* parent;
        std::string where;      // the node's place in the file, for problems before its object exists
        std::string indexPath;  // for stable ids of objects without an "id"
        int depth;
    };

    GameObject* Create(const nlohmann::json& node, const Place& place, const std::string* defaultName);
    // The live object kept across loads that an earlier load built from this node; none when there is none.
    GameObject* Survivor(const nlohmann::json& node, const Place& place) const;
    // The file's ids below a survivor's node name the survivor's objects.
    void AdoptSurvivor(const nlohmann::json& node);
    GameObject* MakeObject(const nlohmann::json& node, const Place& place, const std::string& name,
                           std::vector<GameObject*>& instanceObjects, JsonContext& context);
    void AssignIds(GameObject& object, const nlohmann::json& node, const Place& place,
                   const std::vector<GameObject*>& instanceObjects, JsonContext& context);
    void AddComponents(GameObject& object, const nlohmann::json& node, JsonContext& context);
    void CreateChildren(GameObject& object, const nlohmann::json& node, const Place& place, JsonContext& context);
    void Fill();
    void FillObject(GameObject& object, const nlohmann::json& node);
    JsonContext Context(std::string object);

    Scene& scene_;
    AssetDatabase& assets_;
    std::string file_;
    std::string idKey_;
    DataReport& report_;
    IdRegistry* registry_;
    FileIds ids_;
    std::vector<BuiltObject> objects_;
    std::vector<BuiltComponent> components_;
};

}  // namespace engine
