/*
 * Turns the object nodes of a scene or prefab file into live objects in two passes. Create walks a
 * node and its children, makes the objects and components and notes them with their JSON nodes in
 * objects_ and components_; Fill then reads the fields, resolving references through ids_. Both
 * lists point into the JSON, so it must stay in place until Fill returns. Neither list is cleared,
 * so a builder serves one BuildRoots or BuildRoot call.
 */
#include "engine/assets/HierarchyBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataReport.h"
#include "engine/assets/HierarchyCopy.h"
#include "engine/assets/IdRegistry.h"
#include "engine/assets/JsonContext.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/StableId.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

// The keys used up while objects are created. FillObject skips them; a new structural key missing
// here would be looked up as a field of GameObject.
constexpr std::array<std::string_view, 5> kStructuralKeys = {"id", "prefab", "name", "components", "children"};

std::string Label(const GameObject& object) { return fmt::format("object '{}'", object.Path()); }

bool IsStructural(const std::string& key) {
    return std::find(kStructuralKeys.begin(), kStructuralKeys.end(), key) != kStructuralKeys.end();
}

}  // namespace

// Throws for an id that was not added instead of returning null, so a dangling reference is
// reported rather than read as an empty one.
GameObject* HierarchyBuilder::FileIds::Find(std::int64_t id) const {
    auto it = objects_.find(id);
    if (it == objects_.end()) throw DataError(fmt::format("no object in this file has the id {}", id));
    return it->second.Get();
}

// The first object to claim an id keeps it: emplace leaves an existing entry alone, and the second
// claim throws.
void HierarchyBuilder::FileIds::Add(std::int64_t id, GameObject& object) {
    if (id < 0) throw DataError(fmt::format("an id is a non-negative integer, not {}", id));
    auto [it, added] = objects_.emplace(id, Ref<GameObject>(object));
    if (!added) throw DataError(fmt::format("duplicate id {}: '{}' has it already", id, it->second->Path()));
}

HierarchyBuilder::HierarchyBuilder(Scene& scene, AssetDatabase& assets, std::string file, std::string idKey,
                                   DataReport& report, IdRegistry* registry)
    : scene_(scene),
      assets_(assets),
      file_(std::move(file)),
      idKey_(std::move(idKey)),
      report_(report),
      registry_(registry) {}

// The context points to ids_, so it must not outlive the builder.
JsonContext HierarchyBuilder::Context(std::string object) {
    JsonContext context;
    context.objects = &ids_;
    context.assets = &assets_;
    context.report = &report_;
    context.file = file_;
    context.object = std::move(object);
    return context;
}

void HierarchyBuilder::BuildRoots(const nlohmann::json& nodes) {
    if (!nodes.is_array()) {
        report_.Add({file_, "", "objects", "expected an array of object nodes, got " + detail::Describe(nodes)});
        return;
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The third root is "objects[2]" in problems and "2" in stable ids, so reordering roots
        // without an "id" changes their stable ids.
        Create(nodes[i], {nullptr, fmt::format("objects[{}]", i), std::to_string(i), 0}, nullptr);
    }
    // Waits for the last root, since a field of the first may refer to it.
    Fill();
}

GameObject* HierarchyBuilder::BuildRoot(const nlohmann::json& node, const std::string& defaultName) {
    GameObject* root = Create(node, {nullptr, "root", "0", 0}, &defaultName);
    Fill();
    return root;
}

// Returns null when it made no object: for a bad or too deep node, a survivor, or a prefab that
// failed. The node's children are then not created either.
GameObject* HierarchyBuilder::Create(const nlohmann::json& node, const Place& place, const std::string* defaultName) {
    JsonContext context = Context("node " + place.where);
    if (!node.is_object()) {
        context.Report("expected an object node, got " + detail::Describe(node));
        return nullptr;
    }
    // Bounds the recursion through CreateChildren. Roots have depth 0, so depth 128 is still built
    // and 129 is reported.
    if (place.depth > kMaxDepth) {
        context.Report("objects are nested too deeply");
        return nullptr;
    }
    // A scene loaded again keeps what it built before and kept across loads, rather than building it twice.
    if (Survivor(node, place) != nullptr) {
        // A survivor stays out of objects_ and components_, so Fill does not overwrite its present
        // state; its ids are added for references from the rest of the file.
        context.Guard("id", [&] { AdoptSurvivor(node); });
        return nullptr;
    }
    std::string name = defaultName != nullptr ? *defaultName : "GameObject";
    if (auto it = node.find("name"); it != node.end()) {
        context.Guard("name", [&] { name = detail::ReadString(*it); });
    }
    std::vector<GameObject*> instanceObjects;
    GameObject* object = MakeObject(node, place, name, instanceObjects, context);
    if (object == nullptr) return nullptr;
    context.object = Label(*object);
    AssignIds(*object, node, place, instanceObjects, context);
    AddComponents(*object, node, context);
    CreateChildren(*object, node, place, context);
    // Added after the children, so Fill reaches an object's children before the object itself.
    objects_.push_back({Ref<GameObject>(object), &node});
    return object;
}

GameObject* HierarchyBuilder::MakeObject(const nlohmann::json& node, const Place& place, const std::string& name,
                                         std::vector<GameObject*>& instanceObjects, JsonContext& context) {
    auto prefab = node.find("prefab");
    if (prefab == node.end()) {
        GameObject& object = Application::Current().NewGameObject(name, scene_);
        if (place.parent != nullptr) object.transform().SetParent(place.parent, false);
        return &object;
    }
    GameObject* object = nullptr;
    // object is set once the copy is complete, so a failed load or copy leaves it null and Create
    // drops the node.
    context.Guard("prefab", [&] {
        GameObject& original = assets_.LoadPrefab(detail::ReadString(*prefab));
        HierarchyCopy copy(original, scene_, place.parent);
        object = &copy.root();
        instanceObjects = copy.objects();
    });
    // Without a "name" key the instance keeps the prefab's name, not the default one.
    if (object != nullptr && node.contains("name")) object->name = name;
    return object;
}

GameObject* HierarchyBuilder::Survivor(const nlohmann::json& node, const Place& place) const {
    if (registry_ == nullptr) return nullptr;
    std::string key = idKey_ + "@" + place.indexPath;
    if (auto it = node.find("id"); it != node.end()) {
        if (!it->is_number_integer()) return nullptr;
        key = idKey_ + "#" + std::to_string(it->get<std::int64_t>());
    }
    GameObject* found = registry_->Find(StableId(key));
    // An object already in the scene being built was not kept from an earlier load; the node is
    // built and a duplicate id is left to AssignIds.
    if (found == nullptr || &found->scene() == &scene_) return nullptr;
    return &found->scene() == &Application::Current().sceneManager().keptScene() ? found : nullptr;
}

// Adds the ids whose objects the registry still finds. One destroyed since the earlier load is
// left out, so a reference to it counts as dangling.
void HierarchyBuilder::AdoptSurvivor(const nlohmann::json& node) {
    if (auto it = node.find("id"); it != node.end() && it->is_number_integer()) {
        const std::int64_t id = it->get<std::int64_t>();
        if (GameObject* found = registry_->Find(StableId(idKey_ + "#" + std::to_string(id)))) ids_.Add(id, *found);
    }
    auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return;
    for (const nlohmann::json& child : *children) {
        if (child.is_object()) AdoptSurvivor(child);
    }
}

void HierarchyBuilder::AssignIds(GameObject& object, const nlohmann::json& node, const Place& place,
                                 const std::vector<GameObject*>& instanceObjects, JsonContext& context) {
    std::string key = idKey_ + "@" + place.indexPath;
    if (auto it = node.find("id"); it != node.end()) {
        context.Guard("id", [&] {
            std::int64_t id = detail::ReadSigned(*it);
            ids_.Add(id, object);
            // Set last: when reading or adding the id throws, the index key stays and the object
            // still gets a stable id.
            key = idKey_ + "#" + std::to_string(id);
        });
    }
    if (registry_ == nullptr) return;
    // The objects of a prefab instance are named by the instance and their place in the prefab.
    context.Guard("id", [&] {
        registry_->Register(object, StableId(key));
        // Entry 0 is the instance's root, registered above under the plain key. With the key
        // "scenes/Boot#3" the next object gets "scenes/Boot#3/1". Without a prefab the vector is
        // empty.
        for (std::size_t i = 1; i < instanceObjects.size(); ++i) {
            registry_->Register(*instanceObjects[i], StableId(key + "/" + std::to_string(i)));
        }
    });
}

void HierarchyBuilder::AddComponents(GameObject& object, const nlohmann::json& node, JsonContext& context) {
    auto list = node.find("components");
    if (list == node.end()) return;
    // A prefab instance's entries override the components it came with, of their class and in order.
    std::vector<Component*> inherited;
    // Collected before the entries are applied, so a component added by one entry is not
    // overridden by a later one.
    for (const auto& component : object.components()) {
        if (component.get() != &object.transform()) inherited.push_back(component.get());
    }
    context.Guard("components", [&] {
        const nlohmann::json& entries = detail::CheckArray(*list);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // A guard for each entry, so that a bad one does not stop those after it.
            context.Guard(fmt::format("[{}]", i), [&] {
                const nlohmann::json& entry = detail::CheckObject(entries[i]);
                auto className = entry.find("class");
                if (className == entry.end()) throw DataError("a component needs its \"class\"");
                const std::string& name = detail::ReadString(*className);
                if (name == "Transform") throw DataError("the transform is given by the object's \"transform\"");
                const ClassInfo* info = ClassRegistry::Find(name);
                if (info == nullptr) throw DataError(fmt::format("unknown component class '{}'", name));
                if (!info->addComponent) throw DataError(fmt::format("'{}' is not a component class", name));
                // The exact class must match, not a derived one. A used slot becomes null, so with
                // two inherited Spinners, three Spinner entries override the first, override the
                // second and add a third.
                auto match = std::find_if(inherited.begin(), inherited.end(), [info](const Component* component) {
                    return component != nullptr && std::type_index(typeid(*component)) == info->type;
                });
                Component* component = nullptr;
                if (match != inherited.end()) {
                    component = *match;
                    *match = nullptr;
                } else {
                    component = &info->addComponent(object);
                }
                components_.push_back({Ref<Component>(component), info, &entry});
            });
        }
    });
}

void HierarchyBuilder::CreateChildren(GameObject& object, const nlohmann::json& node, const Place& place,
                                      JsonContext& context) {
    auto children = node.find("children");
    if (children == node.end()) return;
    context.Guard("children", [&] {
        const nlohmann::json& nodes = detail::CheckArray(*children);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // The index counts the node's own "children", not those a prefab brought. Child 0 of
            // the third root gets "objects[2].children[0]", index path "2.0" and depth 1.
            Place child{&object.transform(), fmt::format("{}.children[{}]", place.where, i),
                        fmt::format("{}.{}", place.indexPath, i), place.depth + 1};
            Create(nodes[i], child, nullptr);
        }
    });
}

// Objects and their transforms are filled before the first component, and entries whose Ref no
// longer resolves are skipped.
void HierarchyBuilder::Fill() {
    for (const BuiltObject& built : objects_) {
        if (GameObject* object = built.object.Get()) FillObject(*object, *built.node);
    }
    for (const BuiltComponent& built : components_) {
        Component* component = built.component.Get();
        if (component == nullptr) continue;
        JsonContext context = Context(fmt::format("{} ({})", Label(component->gameObject()), built.info->name));
        context.Guard("", [&] {
            // dynamic_cast to void* gives the address of the most derived object, which the field
            // readers expect; with several bases a Component* may point elsewhere in it.
            detail::ReadFields(*built.info, *built.node, dynamic_cast<void*>(component), context, true);
        });
    }
}

// Goes through the node's keys, not the class's fields, so an unknown key is reported and a field
// the node leaves out keeps its created or prefab value.
void HierarchyBuilder::FillObject(GameObject& object, const nlohmann::json& node) {
    JsonContext context = Context(Label(object));
    const ClassInfo& header = DescriptionOf<GameObject>();
    for (const auto& item : node.items()) {
        // Named, not a structured binding: clang 14 (the fuzz build) cannot capture those.
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        if (IsStructural(key)) continue;
        if (key == "transform") {
            context.Guard("transform", [&] {
                detail::ReadFields(DescriptionOf<Transform>(), value, &object.transform(), context);
            });
            continue;
        }
        const FieldInfo* field = header.FindField(key);
        context.Guard(key, [&] {
            if (field == nullptr) {
                throw DataError(
                    "not a key of an object node (id, prefab, name, tag, layer, active, transform, components, "
                    "children)");
            }
            field->read(value, &object, context);
        });
    }
}

}  // namespace engine
