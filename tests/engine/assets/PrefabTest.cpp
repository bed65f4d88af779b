/*
 * Covers prefab templates and the copies Instantiate makes of them or of scene objects. The
 * fixture writes a small family of prefabs in which a fort holds two turrets and a scene holds the
 * fort, so one set of files serves plain, nested and scene-placed cases. A template is built on
 * first load and stays asleep, while copies wake in the active scene. The recurring question is
 * where references lead: those inside the copied tree must move to the copy, and those leading out
 * of it must stay.
 */
#include <gtest/gtest.h>

#include "engine/assets/IdRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/assets/ContentTest.h"
#include "tests/engine/assets/TestTypes.h"

namespace assets_test {
namespace {

using engine::GameObject;
using engine::Instantiate;
using engine::Transform;
using engine::Vector3;

class PrefabTest : public ContentTest {
protected:
    void SetUp() override {
        // The event list is static and outlives a test, so it is emptied before each one;
        // otherwise the exact comparisons below would see events of earlier tests.
        Probe::events.clear();
        // A pointer on the root that refers to the root, to a child's component and to a grandchild.
        Write("prefabs/Turret.json", R"({
            "id": 1, "tag": "Enemy", "layer": 3,
            "components": [{"class": "Probe", "label": "turret"},
                           {"class": "Pointer", "object": 1, "target": 2, "transform": 3, "targets": [2, 2],
                            "modifier": {"name": "armour", "value": 2}, "effect": {"class": "Slow", "factor": 0.1}}],
            "children": [{"id": 2, "name": "Gun", "transform": {"localPosition": [0, 1, 0]},
                          "components": [{"class": "Target", "hits": 7}],
                          "children": [{"id": 3, "name": "Muzzle", "transform": {"localPosition": [0, 0, 1]}}]}]})");
        Write("prefabs/Bullet.json", R"({"name": "Bullet", "components": [{"class": "Probe", "label": "bullet"}]})");
        // A prefab made of another: overrides on the instance, a component added, a child added.
        Write("prefabs/Fort.json", R"({"name": "Fort", "children": [
            {"prefab": "prefabs/Turret", "name": "Left", "transform": {"localPosition": [-5, 0, 0]},
             "components": [{"class": "Pointer", "object": null}, {"class": "Target", "hits": 1}],
             "children": [{"name": "Flag"}]},
            {"prefab": "prefabs/Turret", "name": "Right", "transform": {"localPosition": [5, 0, 0]}}]})");
        // The Pointer here gives a path instead of an id for "object", so it refers to a prefab
        // rather than to something in the scene.
        Write("scenes/Field.json", R"({"objects": [
            {"id": 1, "prefab": "prefabs/Fort", "name": "North Fort", "transform": {"localPosition": [0, 0, 100]}},
            {"id": 2, "name": "Armoury", "components": [{"class": "Pointer", "object": "prefabs/Bullet"}]}]})");
    }

    GameObject& Template(const char* path) { return assets().LoadPrefab(path); }
};

TEST_F(PrefabTest, TemplatesStayDormantAndCopiesWake) {
    GameObject& turret = Template("prefabs/Turret");
    EXPECT_EQ(turret.name, "Turret") << "a prefab root without a name is named after its file";
    EXPECT_TRUE(Probe::events.empty()) << "a template never wakes";
    // Neither lookup by name nor lookup by type may find a template, although a Turret and its
    // Target exist in memory at this point.
    EXPECT_EQ(GameObject::Find("Turret"), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<Target>().empty());
    EXPECT_EQ(&Template("prefabs/Turret"), &turret) << "built once";

    GameObject& copy = Instantiate(turret);
    // Awake and OnEnable run inside Instantiate, before any frame; Start waits for the first frame
    // stepped below.
    EXPECT_EQ(Probe::events, (std::vector<std::string>{"Awake turret", "OnEnable turret"}));
    EXPECT_EQ(&copy.scene(), &scenes().GetActiveScene());
    StepFrames(1);
    EXPECT_EQ(Probe::events.back(), "Start turret");
    EXPECT_EQ(app().GetService<engine::IdRegistry>().IdOf(copy), -1) << "copies made at run time have no id";
    EXPECT_TRUE(assets().report().empty()) << assets().report().ToString();
}

TEST_F(PrefabTest, CopiesEveryFieldAndPointsInternalReferencesAtTheCopy) {
    GameObject& turret = Template("prefabs/Turret");
    GameObject& copy = Instantiate(turret, Vector3(10, 0, 0), engine::Quaternion::identity());
    EXPECT_EQ(copy.tag, "Enemy");
    EXPECT_EQ(copy.layer(), 3);
    EXPECT_EQ(copy.transform().position(), Vector3(10, 0, 0));
    Transform* gun = copy.transform().Find("Gun");
    ASSERT_NE(gun, nullptr);
    // The copy's root is at (10, 0, 0) without rotation and Gun's local position is (0, 1, 0),
    // which gives (10, 1, 0).
    EXPECT_EQ(gun->position(), Vector3(10, 1, 0));
    EXPECT_EQ(gun->gameObject().GetComponent<Target>()->hits, 7);

    auto* pointer = copy.GetComponent<Pointer>();
    auto* original = turret.GetComponent<Pointer>();
    // In the template this field points at the template's own root, so a plain copy of the pointer
    // would still lead there.
    EXPECT_EQ(pointer->object, &copy);
    EXPECT_EQ(pointer->target, gun->gameObject().GetComponent<Target>());
    EXPECT_EQ(pointer->transform, copy.transform().Find("Gun/Muzzle"));
    // The file lists id 2 both as the single target and twice in the list; each mention must
    // resolve to the same component of the copy.
    EXPECT_EQ(pointer->targets[1], pointer->target);
    EXPECT_EQ(pointer->modifier.name, "armour");
    ASSERT_NE(pointer->effect, nullptr);
    EXPECT_NE(pointer->effect, original->effect) << "records are copied, not shared";
    // The effect is held through its base class, so the cast also shows that the copy kept the
    // derived class.
    EXPECT_EQ(dynamic_cast<Slow*>(pointer->effect.get())->factor, 0.1f);
    EXPECT_EQ(original->object, &turret) << "the template is untouched";
}

TEST_F(PrefabTest, CopyingASceneObjectKeepsReferencesThatLeadOutside) {
    GameObject& outside = Create("Outside");
    Target& outsideTarget = outside.AddComponent<Target>();
    GameObject& root = Create("Root");
    GameObject& child = GameObject::Create("Child", root.transform());
    Target& childTarget = child.AddComponent<Target>();
    childTarget.hits = 5;
    auto& pointer = root.AddComponent<Pointer>();
    pointer.object = &outside;
    pointer.target = &childTarget;
    // One list mixes a target outside the copied tree with one inside it, so each element has to
    // be decided separately.
    pointer.targets = {&outsideTarget, &childTarget};
    root.transform().SetPosition({1, 2, 3});

    // Passing a component copies its whole GameObject with children and returns the matching
    // component of the copy.
    auto& copied = Instantiate(pointer);
    GameObject& copy = copied.gameObject();
    EXPECT_NE(&copy, &root);
    EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3)) << "a copy starts where its original is";
    EXPECT_EQ(copied.object, &outside);
    // The child was copied too, so the reference must have moved to the new child's Target, which
    // carries the original's 5 hits.
    ASSERT_NE(copied.target.Get(), &childTarget);
    EXPECT_EQ(&copied.target->gameObject(), &copy.transform().GetChild(0).gameObject());
    EXPECT_EQ(copied.target->hits, 5);
    EXPECT_EQ(copied.targets[0], &outsideTarget);
    EXPECT_EQ(copied.targets[1], copied.target);
}

TEST_F(PrefabTest, PlacesCopiesUnderAParent) {
    GameObject& holder = Create("Holder");
    holder.transform().SetPosition({0, 10, 0});
    GameObject& bullet = Template("prefabs/Bullet");
    // This moves the template itself, so both copies below start from (1, 0, 0).
    bullet.transform().SetLocalPosition({1, 0, 0});
    GameObject& local = Instantiate(bullet, holder.transform());
    EXPECT_EQ(local.transform().parent(), &holder.transform());
    EXPECT_EQ(local.transform().position(), Vector3(1, 10, 0)) << "local values are kept";
    // With true, the template's position is taken as a world position: the copy stays at (1, 0, 0)
    // although its parent is at (0, 10, 0). Without it, the same numbers are read relative to the
    // parent.
    GameObject& world = Instantiate(bullet, holder.transform(), true);
    EXPECT_EQ(world.transform().position(), Vector3(1, 0, 0));
}

TEST_F(PrefabTest, AnObjectCanBeCopiedUnderItself) {
    GameObject& root = Create("Root");
    GameObject::Create("Child", root.transform());
    // The new parent is part of the tree being copied. If the copy were attached before the
    // children were gone through, it could become a child of its own source and be copied again.
    GameObject& copy = Instantiate(root, root.transform());
    EXPECT_EQ(root.transform().childCount(), 2);
    EXPECT_EQ(copy.transform().childCount(), 1) << "the copy is of the object as it was";
    EXPECT_EQ(copy.transform().parent(), &root.transform());
}

TEST_F(PrefabTest, AnInactiveTemplateGivesAnInactiveCopyThatWakesWhenActivated) {
    Write("prefabs/Sleeper.json", R"({"active": false, "components": [{"class": "Probe", "label": "sleeper"}]})");
    GameObject& copy = Instantiate(Template("prefabs/Sleeper"));
    EXPECT_FALSE(copy.activeSelf());
    // Being instantiated is not enough to wake an inactive object; Awake is put off until the
    // first activation.
    EXPECT_TRUE(Probe::events.empty());
    copy.SetActive(true);
    EXPECT_EQ(Probe::events, (std::vector<std::string>{"Awake sleeper", "OnEnable sleeper"}));
}

TEST_F(PrefabTest, NestedPrefabsApplyTheirOverrides) {
    GameObject& fort = Template("prefabs/Fort");
    ASSERT_EQ(fort.transform().childCount(), 2);
    GameObject& left = fort.transform().GetChild(0).gameObject();
    EXPECT_EQ(left.name, "Left");
    EXPECT_EQ(left.tag, "Enemy") << "what the instance does not override comes from the prefab";
    EXPECT_EQ(left.transform().localPosition(), Vector3(-5, 0, 0));
    EXPECT_FALSE(left.GetComponent<Pointer>()->object) << "a component entry overrides the prefab's fields";
    EXPECT_TRUE(left.GetComponent<Pointer>()->target) << "and keeps the fields it does not give";
    EXPECT_EQ(left.GetComponent<Target>()->hits, 1) << "a component of a class the prefab lacks is added";
    // The prefab's own child Gun comes first and the added Flag after it, so added children do not
    // replace existing ones.
    ASSERT_EQ(left.transform().childCount(), 2);
    EXPECT_EQ(left.transform().GetChild(1).gameObject().name, "Flag");
    GameObject& right = fort.transform().GetChild(1).gameObject();
    EXPECT_EQ(right.GetComponent<Pointer>()->object, &right) << "each instance's references point into itself";
    // The Target added to Left belongs to that instance alone. Right still has one on its Gun, but
    // GetComponent looks only at the object it is called on.
    EXPECT_EQ(right.GetComponent<Target>(), nullptr);
}

TEST_F(PrefabTest, PrefabInstancesInScenesGetStableIdsAndPrefabsCanBeFields) {
    Write("scenes/index.json", R"({"scenes": ["Field"]})");
    // Scenes are registered from the index file, so the index must be written first; LoadNow(0)
    // then means its first entry, Field.
    engine::SceneLoader::RegisterContentScenes(app());
    auto& ids = app().GetService<engine::IdRegistry>();
    scenes().LoadNow(0);
    GameObject* north = GameObject::Find("North Fort");
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(north->transform().position(), Vector3(0, 0, 100));
    std::vector<std::int64_t> first;
    north->VisitHierarchy([&](const GameObject& object) {
        first.push_back(ids.IdOf(object));
        return true;
    });
    // The fort is 1 object, Left brings 4 (itself, Gun, Muzzle, Flag) and Right 3 (itself, Gun,
    // Muzzle), 8 in all.
    EXPECT_EQ(first.size(), 8u);
    // Both turrets come from one file with the same local ids, so using those ids directly would
    // give duplicates; the set would then be smaller than the list.
    EXPECT_EQ(std::set<std::int64_t>(first.begin(), first.end()).size(), first.size());
    EXPECT_EQ(std::count(first.begin(), first.end(), -1), 0);

    auto* armoury = GameObject::Find("Armoury")->GetComponent<Pointer>();
    EXPECT_EQ(armoury->object, &Template("prefabs/Bullet")) << "a prefab path names the template";
    // Writing the field gives the path back, so a reference to a template survives being saved.
    EXPECT_EQ(engine::ToJson(*armoury)["object"], "prefabs/Bullet");
    GameObject& bullet = Instantiate(*armoury->object);
    EXPECT_EQ(bullet.name, "Bullet");

    // Loading the scene again makes new objects. The ids are compared in visiting order, so each
    // object must get the same id as its predecessor, not merely one from the same set.
    scenes().LoadNow(0);
    std::vector<std::int64_t> second;
    GameObject::Find("North Fort")->VisitHierarchy([&](const GameObject& object) {
        second.push_back(ids.IdOf(object));
        return true;
    });
    EXPECT_EQ(second, first);
    EXPECT_TRUE(assets().report().empty()) << assets().report().ToString();
}

TEST_F(PrefabTest, APrefabThatContainsItselfIsAProblemNotACrash) {
    Write("prefabs/Loop.json", R"({"children": [{"prefab": "prefabs/Loop"}]})");
    Write("prefabs/A.json", R"({"children": [{"prefab": "prefabs/B"}]})");
    Write("prefabs/B.json", R"({"children": [{"prefab": "prefabs/A"}]})");
    // The instance that would recurse is dropped and the rest of the prefab is still returned,
    // here a root without children.
    EXPECT_EQ(Template("prefabs/Loop").transform().childCount(), 0);
    EXPECT_TRUE(assets().report().Contains("prefabs/Loop.json: node root.children[0]: field 'prefab': prefab "
                                           "'prefabs/Loop' contains itself"))
        << assets().report().ToString();
    // The cycle may run through another file: A needs B, and B needs A while A is still being
    // built.
    Template("prefabs/A");
    EXPECT_TRUE(assets().report().Contains("prefab 'prefabs/A' contains itself")) << assets().report().ToString();
}

TEST_F(PrefabTest, ComponentsOfUnregisteredClassesAreLeftOutOfCopies) {
    // A class local to this test that is never registered, so there is no description by which its
    // fields could be copied.
    class Unlisted : public engine::Behaviour {};
    GameObject& root = Create("Root");
    root.AddComponent<Unlisted>();
    root.AddComponent<Target>().hits = 2;
    GameObject& copy = Instantiate(root);
    EXPECT_EQ(copy.GetComponent<Unlisted>(), nullptr);
    // The component left out must not stop the ones after it from being copied.
    EXPECT_EQ(copy.GetComponent<Target>()->hits, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not a registered component and was not copied"));
}

}  // namespace
}  // namespace assets_test
