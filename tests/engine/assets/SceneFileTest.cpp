/*
 * Builds scenes from JSON content and checks the objects, references, wake order and ids that
 * result, then how mistakes in the files are reported. Registering the index comes first, as it
 * gives each scene the build index by which it is loaded. LoadNow takes effect at once, while the
 * tests step a frame after LoadScene before they look. Problems gather in the report of the asset
 * service, and a bad entry does not keep the good ones from loading.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/assets/IdRegistry.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/assets/ContentTest.h"
#include "tests/engine/assets/TestTypes.h"

namespace assets_test {
namespace {

using engine::GameObject;
using engine::Transform;

// The ids 1 to 3 are local to this file and serve its references. Hero's Pointer names 2 and 3
// before either has been read, and Lamp has no id at all. Door is inactive and Lamp's probe is
// disabled, two different states that the wake test tells apart.
constexpr const char* kLevel = R"({"objects": [
    {"id": 1, "name": "Hero", "tag": "Player", "layer": 8,
     "transform": {"localPosition": [1, 2, 3], "localRotation": {"euler": [0, 90, 0]}, "localScale": [2, 2, 2]},
     "components": [{"class": "Probe", "label": "hero"},
                    {"class": "Pointer", "object": 2, "transform": 3, "target": 3, "targets": [3, null]}],
     "children": [{"id": 3, "name": "Sword", "transform": {"localPosition": [0, 1, 0]},
                   "components": [{"class": "Target", "hits": 4}, {"class": "Probe", "label": "sword"}]}]},
    {"id": 2, "name": "Door", "active": false, "components": [{"class": "Probe", "label": "door"}]},
    {"name": "Lamp", "components": [{"class": "Probe", "label": "lamp", "enabled": false}]}
]})";

class SceneFileTest : public ContentTest {
protected:
    void SetUp() override {
        // The list is static and outlives a test, so whatever an earlier one recorded has to go
        // before a scene is loaded.
        Probe::events.clear();
        Write("scenes/index.json", R"({"scenes": ["Boot", "levels/Level"]})");
        Write("scenes/Boot.json", R"({"objects": [{"name": "Boot"}]})");
        Write("scenes/levels/Level.json", kLevel);
        // The result counts the registered scenes: Boot gets build index 0 and Level index 1,
        // which the tests below use as plain numbers.
        ASSERT_EQ(engine::SceneLoader::RegisterContentScenes(app()), 2);
    }

    engine::IdRegistry& ids() { return app().GetService<engine::IdRegistry>(); }
};

TEST_F(SceneFileTest, BuildsObjectsComponentsAndReferencesFromTheFile) {
    // A scene goes by the last part of its path, so "levels/Level" is looked up as "Level".
    scenes().LoadNow(scenes().BuildIndexOf("Level"));
    EXPECT_EQ(scenes().GetActiveScene().buildIndex(), 1);
    GameObject* hero = GameObject::Find("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->tag, "Player");
    EXPECT_EQ(hero->layer(), 8);
    EXPECT_EQ(hero->transform().localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(hero->transform().localRotation(), engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(hero->transform().localScale(), engine::Vector3(2, 2, 2));
    Transform* sword = hero->transform().Find("Sword");
    ASSERT_NE(sword, nullptr);
    // Hero stands at (1, 2, 3) with scale 2, so the local offset (0, 1, 0) grows to (0, 2, 0). The
    // turn about the y axis leaves that offset alone, and the sum is (1, 4, 3).
    EXPECT_EQ(sword->position(), engine::Vector3(1, 4, 3));
    EXPECT_EQ(sword->gameObject().GetComponent<Target>()->hits, 4);

    auto* pointer = hero->GetComponent<Pointer>();
    ASSERT_NE(pointer, nullptr);
    ASSERT_TRUE(pointer->object) << "references may point forwards in the file";
    EXPECT_EQ(pointer->object->name, "Door");
    // The type of the field decides what an id means: 3 gives Sword's transform here and its
    // Target component in the next check.
    EXPECT_EQ(pointer->transform, sword);
    EXPECT_EQ(pointer->target, sword->gameObject().GetComponent<Target>());
    // The null entry keeps its place in the list as an empty reference.
    ASSERT_EQ(pointer->targets.size(), 2u);
    EXPECT_FALSE(pointer->targets[1]);

    // Since Find skips it, Door can be examined only through Hero's reference.
    EXPECT_EQ(GameObject::Find("Door"), nullptr) << "an inactive object is not found";
    EXPECT_FALSE(pointer->object->activeSelf());
    EXPECT_FALSE(GameObject::Find("Lamp")->GetComponent<Probe>()->enabled());
    EXPECT_TRUE(assets().report().empty()) << assets().report().ToString();
}

TEST_F(SceneFileTest, WakesInFileOrderThenNotifiesThenStartsNextFrame) {
    // Writes into the list the probes use, so the notification can be placed among their calls.
    scenes().sceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { Probe::events.push_back("loaded"); });
    scenes().LoadNow(1);
    // A parent comes before its child, and each probe is enabled straight after its own Awake,
    // before the next one wakes.
    EXPECT_EQ(Probe::events, (std::vector<std::string>{"Awake hero", "OnEnable hero", "Awake sword", "OnEnable sword",
                                                        "Awake lamp", "loaded"}))
        << "the inactive door sleeps; the disabled lamp wakes but is not enabled";
    // Cleared so that the next check sees only what the following frame adds.
    Probe::events.clear();
    StepFrames(1);
    EXPECT_EQ(Probe::events, (std::vector<std::string>{"Start hero", "Start sword"}));
}

TEST_F(SceneFileTest, AuthoredObjectsKeepTheirIdsAcrossLoads) {
    scenes().LoadNow(1);
    // Ids are compared with each other and across loads; apart from not being negative, no value
    // is assumed, so they need not equal the numbers written in the file.
    std::int64_t hero = ids().IdOf(*GameObject::Find("Hero"));
    std::int64_t sword = ids().IdOf(*GameObject::Find("Hero")->transform().Find("Sword"));
    // Lamp has no id in the file, yet it must get a stable one as well.
    std::int64_t lamp = ids().IdOf(*GameObject::Find("Lamp"));
    EXPECT_GE(hero, 0);
    EXPECT_NE(hero, sword);
    EXPECT_NE(lamp, hero);
    EXPECT_EQ(ids().IdOf(Create("Spawned")), engine::IdRegistry::kNone) << "run-time objects have no id";
    // The id belongs to the object, and the type argument picks a component on it.
    EXPECT_EQ(ids().Find<Target>(sword), GameObject::Find("Sword")->GetComponent<Target>());

    scenes().LoadScene(0);
    StepFrames(1);
    EXPECT_EQ(ids().Find(hero), nullptr) << "ids of an unloaded scene find nothing";
    scenes().LoadScene(1);
    StepFrames(1);
    // These are newly built objects, since the first ones went away with their scene; only the ids
    // are the same.
    EXPECT_EQ(ids().IdOf(*GameObject::Find("Hero")), hero);
    EXPECT_EQ(ids().IdOf(*GameObject::Find("Sword")), sword);
    EXPECT_EQ(ids().IdOf(*GameObject::Find("Lamp")), lamp);
    EXPECT_EQ(ids().Find(hero), GameObject::Find("Hero"));
}

TEST_F(SceneFileTest, ASceneLoadedAgainKeepsTheObjectsItKeptAcrossLoadsAndItsReferencesReachThem) {
    // Replaces a file whose scene SetUp has registered. The registration still holds, so build
    // index 0 now loads this text.
    Write("scenes/Boot.json", R"({"objects": [
        {"id": 1, "name": "Manager", "components": [{"class": "Probe", "label": "manager"}],
         "children": [{"id": 2, "name": "Part"}]},
        {"id": 3, "name": "User", "components": [{"class": "Pointer", "object": 1, "transform": 2}]}]})");
    scenes().LoadNow(0);
    GameObject* manager = GameObject::Find("Manager");
    ASSERT_NE(manager, nullptr);
    engine::Object::DontDestroyOnLoad(*manager);
    std::int64_t id = ids().IdOf(*manager);
    // Drops the Awake of the first load, so an entry found later could only come from the second.
    Probe::events.clear();

    // The file describes Manager and Part again, but the kept pair takes their place. User was not
    // kept, so it is built anew and its references 1 and 2 have to lead to the survivors.
    scenes().LoadNow(0);
    EXPECT_TRUE(assets().report().empty()) << assets().report().ToString();
    EXPECT_EQ(GameObject::Find("Manager"), manager);
    // A second Manager would bring a second Probe.
    EXPECT_EQ(engine::FindObjectsOfType<Probe>().size(), 1u) << "built once";
    EXPECT_EQ(Probe::events, std::vector<std::string>{}) << "the survivor does not wake again";
    EXPECT_EQ(ids().Find(id), manager);
    auto* pointer = GameObject::Find("User")->GetComponent<Pointer>();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->object.Get(), manager);
    // The child was kept along with its parent, and its file id leads to it too.
    EXPECT_EQ(pointer->transform.Get(), manager->transform().Find("Part"));
}

// One faulty scene: the text put into the object list, which may hold several nodes, and a part of
// the message it must cause.
struct BadScene {
    const char* objects;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadScene. A failing case then shows its JSON instead of raw bytes.
void PrintTo(const BadScene& row, std::ostream* os) { *os << row.objects; }

// Derives from ContentTest directly, without the scenes of SceneFileTest, because each case writes
// an index of its own.
class BadSceneTest : public ContentTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, IsReportedWithFileObjectAndFieldAndTheRestLoads) {
    Write("scenes/index.json", R"({"scenes": ["Bad"]})");
    std::string objects = GetParam().objects;
    // Good is objects[0], so the faulty node is objects[1], the position the expected messages
    // name.
    Write("scenes/Bad.json", R"({"objects": [{"name": "Good", "components": [{"class": "Target", "hits": 1}]}, )" +
                                 objects + "]}");
    engine::SceneLoader::RegisterContentScenes(app());
    scenes().LoadNow(0);
    EXPECT_TRUE(assets().report().Contains(GetParam().expected)) << assets().report().ToString();
    // The same message has to reach the log as an error, not just the report.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GetParam().expected));
    // The sound neighbour must be complete, whatever is wrong with the node after it.
    GameObject* good = GameObject::Find("Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->GetComponent<Target>()->hits, 1);
}

// A node without a usable name is reported by position, as objects[1], and a named one by its
// path, as 'A/C' for a child. Problems inside a component add its class and the field, with an
// index for list elements, as 'targets[0]'. A reference can fail in two ways: id 1 exists but has
// no Target, while id 99 is not in the file at all.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSceneTest,
    ::testing::Values(
        BadScene{"5", "scenes/Bad.json: node objects[1]: expected an object node, got 5"},
        BadScene{R"({"name": "A", "components": [{"class": "Nope"}]})",
                 "scenes/Bad.json: object 'A': field 'components[0]': unknown component class 'Nope'"},
        BadScene{R"({"name": "A", "components": [{"class": "Slow"}]})", "'Slow' is not a component class"},
        BadScene{R"({"name": "A", "components": [{"class": "Transform"}]})", "the transform is given by"},
        BadScene{R"({"name": "A", "components": [{"hits": 1}]})", "a component needs its \"class\""},
        BadScene{R"({"name": "A", "components": [{"class": "Target", "hits": "many"}]})",
                 "scenes/Bad.json: object 'A' (Target): field 'hits': expected an integer, got \"many\""},
        BadScene{R"({"name": "A", "components": [{"class": "Target", "hitz": 2}]})",
                 "object 'A' (Target): field 'hitz': "},
        BadScene{R"({"id": 1, "name": "A", "components": [{"class": "Pointer", "target": 1}]})",
                 "object 'A' (Pointer): field 'target': 'A' has no assets_test::Target"},
        BadScene{R"({"name": "A", "components": [{"class": "Pointer", "targets": [99]}]})",
                 "object 'A' (Pointer): field 'targets[0]': no object in this file has the id 99"},
        BadScene{R"({"id": 1, "name": "A"}, {"id": 1, "name": "B"})",
                 "object 'B': field 'id': duplicate id 1: 'A' has it already"},
        BadScene{R"({"name": "A", "children": [{"name": "C", "colour": "red"}]})",
                 "object 'A/C': field 'colour': not a key of an object node"},
        BadScene{R"({"name": "A", "layer": 40})", "object 'A': field 'layer': Layer 40 of A is outside 0-31"},
        BadScene{R"({"name": "A", "transform": {"localScale": [1, 1]}})",
                 "object 'A': field 'transform.localScale': expected 3 numbers"},
        BadScene{R"({"prefab": "prefabs/Nope"})", "field 'prefab': no prefab 'prefabs/Nope'"},
        BadScene{R"({"name": 7})", "node objects[1]: field 'name': expected a string, got 7"}));

// Boot and Last are the two good entries out of six. Last keeps index 5, its position in the list,
// although four entries before it were turned down; closing the gaps would change the index of
// each scene after a bad entry.
TEST_F(ContentTest, ProblemsOfTheIndexAreReportedAndTheGoodEntriesKeepTheirBuildIndex) {
    Write("scenes/index.json", R"({"scenes": ["Boot", 5, "Missing", "../Up", "sub/Boot", "Last"]})");
    Write("scenes/Boot.json", R"({"objects": []})");
    Write("scenes/sub/Boot.json", R"({"objects": []})");
    Write("scenes/Last.json", R"({"objects": [], "lights": 3})");
    EXPECT_EQ(engine::SceneLoader::RegisterContentScenes(app()), 2);
    // Held by reference, because the last check looks for a problem that is added by the load
    // further down.
    const auto& report = assets().report();
    EXPECT_TRUE(report.Contains("scenes/index.json: field 'scenes[1]': expected a string, got 5"));
    EXPECT_TRUE(report.Contains("field 'scenes[2]': no scene file scenes/Missing.json"));
    EXPECT_TRUE(report.Contains("field 'scenes[3]': '../Up' is not a content path"));
    // The file sub/Boot.json exists, but its scene would also be called Boot, and names have to be
    // unique.
    EXPECT_TRUE(report.Contains("field 'scenes[4]': a scene named 'Boot' is listed already"));
    EXPECT_EQ(scenes().BuildIndexOf("Last"), 5);
    scenes().LoadNow(5);
    // An unknown key is a problem of the file but does not cost the scene its registration.
    EXPECT_TRUE(report.Contains("scenes/Last.json: field 'lights': not a key of a scene file"));
}

// No index is written here. Registration returns zero and reports the absence once.
TEST_F(ContentTest, AMissingIndexIsOneProblem) {
    EXPECT_EQ(engine::SceneLoader::RegisterContentScenes(app()), 0);
    EXPECT_EQ(assets().report().size(), 1u);
    EXPECT_TRUE(assets().report().Contains("scenes/index.json: cannot be read"));
}

}  // namespace
}  // namespace assets_test
