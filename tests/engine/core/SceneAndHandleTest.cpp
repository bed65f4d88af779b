/*
 * Checks how object handles, scene loading, layers and scene-wide searches behave as objects come
 * and go. Each test starts in scene One, which holds one object with a Marker, and then changes
 * the hierarchy. Destruction and ordinary loads take effect at the end of a frame, so the tests
 * look at the state before and after stepping one. The search tests compare names, pointers and
 * counts, and the Marker of scene One is part of their totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MissingReferenceError.h"
#include "engine/core/ObjectQueries.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

class Marker : public engine::Behaviour {};
// Shares no base with Marker, so a search can only reach it through a component that also derives
// from it.
class Tagged {
public:
    virtual ~Tagged() = default;
};
class TaggedMarker : public Marker, public Tagged {};

class SceneAndHandleTest : public gloam::testing::SceneFixture {
protected:
    void SetUp() override {
        // This Marker counts in every later search for the type as long as scene One is loaded.
        scenes().Register(1, "One", [](engine::Scene&) { GameObject::Create("InOne").AddComponent<Marker>(); });
        scenes().Register(2, "Two", [](engine::Scene&) { GameObject::Create("InTwo"); });
        // Takes effect without a frame, so the test bodies can look up InOne straight away.
        scenes().LoadNow(1);
    }
};

TEST_F(SceneAndHandleTest, HandlesReadAbsentOnceDestroyedAndThrowOnUse) {
    Ref<GameObject> object = Create("Temp");
    Ref<Marker> marker = &object->AddComponent<Marker>();
    engine::Object::Destroy(*object);
    EXPECT_TRUE(object) << "destroy waits for the end of the frame";
    StepFrames(1);
    EXPECT_FALSE(object);
    // The component goes with its object, so a handle to it turns absent although only the object
    // was destroyed.
    EXPECT_FALSE(marker);
    EXPECT_EQ(marker.Get(), nullptr);
    EXPECT_THROW(object->SetActive(true), engine::MissingReferenceError);
    EXPECT_THROW((void)*marker, engine::MissingReferenceError);
    // A handle that never pointed at anything throws the same error as one whose target is gone.
    EXPECT_THROW(Ref<Marker>()->enabled(), engine::MissingReferenceError);
}

TEST_F(SceneAndHandleTest, StableIdsRoundTripAndGoStale) {
    Ref<Marker> marker = GameObject::Find("InOne")->GetComponent<Marker>();
    std::uint64_t id = marker.ToId();
    EXPECT_EQ(Ref<Marker>::FromId(id), marker);
    EXPECT_FALSE(Ref<GameObject>::FromId(id)) << "an id of another type reads as absent";
    // Loading scene Two destroys InOne with its Marker; the id taken before must then read as
    // absent and not find another object.
    scenes().LoadScene(2);
    StepFrames(1);
    EXPECT_FALSE(Ref<Marker>::FromId(id));
    EXPECT_FALSE(marker);
}

TEST_F(SceneAndHandleTest, LoadingReplacesTheSceneAndKeepsObjectsMarkedToSurvive) {
    Ref<GameObject> inOne = GameObject::Find("InOne");
    Ref<GameObject> kept = Create("Kept");
    // Only the parent is marked to survive below. The child has to come along through the
    // hierarchy, which the child count and the search by name confirm.
    GameObject::Create("KeptChild", kept->transform());
    engine::Object::DontDestroyOnLoad(*kept);

    scenes().LoadScene(2);
    EXPECT_EQ(scenes().GetActiveScene().name(), "One") << "a load waits for the end of the frame";
    StepFrames(1);
    EXPECT_EQ(scenes().GetActiveScene().name(), "Two");
    EXPECT_EQ(scenes().GetActiveScene().buildIndex(), 2);
    EXPECT_FALSE(inOne);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->transform().childCount(), 1);
    // Addresses are compared: the survivor has moved to the separate kept scene and is not part of
    // Two.
    EXPECT_EQ(&kept->scene(), &scenes().keptScene());
    EXPECT_NE(GameObject::Find("InTwo"), nullptr);
    EXPECT_NE(GameObject::Find("KeptChild"), nullptr);
}

TEST_F(SceneAndHandleTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto operation = scenes().LoadSceneAsync(2);
    // Has to be set before any frame runs, or the load could activate the scene during the steps
    // below.
    operation->allowSceneActivation = false;
    int loadedCount = 0;
    scenes().sceneLoaded.Add([&](engine::Scene&, engine::LoadSceneMode) { ++loadedCount; });

    float last = 0;
    for (int i = 0; i < 10; ++i) {
        StepFrames(1);
        // Progress may stand still from one frame to the next but must not go back.
        EXPECT_GE(operation->progress(), last);
        last = operation->progress();
    }
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(scenes().GetActiveScene().name(), "One");

    operation->allowSceneActivation = true;
    StepFrames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(scenes().GetActiveScene().name(), "Two");
    // The ten frames of waiting and the activating one together give a single notification.
    EXPECT_EQ(loadedCount, 1);
}

TEST_F(SceneAndHandleTest, UnknownScenesAreArgumentErrors) {
    EXPECT_THROW(scenes().LoadScene(42), std::invalid_argument);
    EXPECT_THROW(scenes().LoadScene("Nowhere"), std::invalid_argument);
    EXPECT_EQ(scenes().BuildIndexOf("Two"), 2);
}

TEST_F(SceneAndHandleTest, LayersAreCheckedAndNamed) {
    GameObject& object = Create();
    // Layers are bits of a mask, numbered from 0 to 31, so 32 is the first number out of range.
    EXPECT_THROW(object.SetLayer(32), std::invalid_argument);
    engine::LayerMask::SetLayerName(8, "Characters");
    object.SetLayer(engine::LayerMask::NameToLayer("Characters"));
    EXPECT_EQ(object.layer(), 8);
    // UI is layer 5 without being named here, and the unknown name adds no bit: 32 + 256 = 288.
    EXPECT_EQ(engine::LayerMask::GetMask({"UI", "Characters", "Missing"}), (1 << 5) | (1 << 8));
    // Layer names are static state; without the reset Characters would stay known to later tests.
    engine::LayerMask::ResetNames();
    EXPECT_EQ(engine::LayerMask::NameToLayer("Characters"), -1);
}

// Scene-wide searches answer from a list kept between changes: every kind of change must show in the next
// answer, in hierarchy order, and a tag or name set in place needs no change to be seen.
TEST_F(SceneAndHandleTest, SearchesSeeEveryChangeInHierarchyOrder) {
    using Names = std::vector<std::string>;
    auto tagged = [] {
        Names result;
        for (const GameObject* object : GameObject::FindGameObjectsWithTag("Enemy")) result.push_back(object->name);
        return result;
    };
    GameObject& a = Create("A");
    GameObject& b = Create("B");
    GameObject& c = GameObject::Create("C", a.transform());
    for (GameObject* object : {&a, &b, &c}) object->tag = "Enemy";
    // Hierarchy order is depth first: C was created last but sits under A, so it comes before B.
    EXPECT_EQ(tagged(), (Names{"A", "C", "B"}));

    c.transform().SetParent(&b.transform());
    EXPECT_EQ(tagged(), (Names{"A", "B", "C"}));
    // B takes its child along, so C now also comes before A.
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(tagged(), (Names{"B", "C", "A"}));
    // Deactivating B hides C too, as a search skips whatever is inactive in the hierarchy.
    b.SetActive(false);
    EXPECT_EQ(tagged(), (Names{"A"}));
    // A loses its tag while B and C are still inactive, so no object is left to find.
    a.tag = "Untagged";
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
    b.SetActive(true);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), &b);
    c.name = "Renamed";
    EXPECT_EQ(GameObject::Find("Renamed"), &c);

    EXPECT_EQ(engine::FindObjectOfType<Marker>()->gameObject().name, "InOne");
    c.AddComponent<Marker>();
    EXPECT_EQ(engine::FindObjectsOfType<Marker>().size(), 2u);
    // Only the component is destroyed and InOne itself stays, so the search must drop a single
    // Marker and answer with the one on C.
    engine::Object::Destroy(*GameObject::Find("InOne")->GetComponent<Marker>());
    StepFrames(1);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), c.GetComponent<Marker>());
    // C is a child of B and goes with it, taking the last Marker and the name Renamed.
    engine::Object::Destroy(b);
    StepFrames(1);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(GameObject::Find("Renamed"), nullptr);
}

// One walk for several types answers what a search per type does: a component of a derived class counts for
// each type it is, types that are not components are found too, and inactive objects are left out.
TEST_F(SceneAndHandleTest, SearchesForSeveralTypesAnswerAsOneSearchPerType) {
    GameObject& a = Create("A");
    a.AddComponent<TaggedMarker>();
    GameObject& b = GameObject::Create("B", a.transform());
    b.AddComponent<Marker>();
    b.AddComponent<TaggedMarker>();
    Create("Hidden").AddComponent<TaggedMarker>().gameObject().SetActive(false);
    Create("Plain");

    // The results come in the order of the type arguments, each a list of its own.
    auto [markers, derived, tagged] = engine::FindObjectsOfTypes<Marker, TaggedMarker, Tagged>();
    EXPECT_EQ(markers, engine::FindObjectsOfType<Marker>());
    EXPECT_EQ(derived, engine::FindObjectsOfType<TaggedMarker>());
    EXPECT_EQ(tagged, engine::FindObjectsOfType<Tagged>());
    EXPECT_EQ(markers.size(), 4u) << "InOne's, A's and both of B's";
    // Only the two TaggedMarkers on A and B count; the plain Markers are not Tagged, and the one
    // on Hidden is inactive.
    EXPECT_EQ(tagged.size(), 2u);
}
}  // namespace
