/*
 * Checks how ObjectPooler hands out copies of templates, using a template, a parent and a pooler
 * that the fixture builds anew for each test. Tests fill the pooler's public lists first, because
 * set-up is expected to happen once, on the first frame or the first request, whichever comes
 * sooner. A copy is free while it is inactive, so tests take copies with SetActive(true) and
 * return them with SetActive(false).
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/foundation/ObjectPooler.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestClasses.h"

namespace {

using gloam::CollectableType;
using gloam::ObjectPooler;
using gloam::ObjectPoolItem;

// Counts the creation steps of pooled copies.
class Bolt : public engine::Behaviour {
public:
    // Static, so the count carries over between tests; a test that reads it has to reset it first.
    static inline int awakes = 0;
    // The default differs from the 25 that MakeTemplate writes, so a newly built Bolt cannot pass
    // for a copy of the template.
    float speed = 10;
    void Awake() override { ++awakes; }
    static void Reflect(engine::Fields<Bolt>& fields) {
        fields.Base<engine::Behaviour>();
        fields.Field("speed", &Bolt::speed);
    }
};
const gloam::testing::TestClasses registered([] { GLOAM_REGISTER_COMPONENT(Bolt); });

class ObjectPoolerTest : public gloam::testing::SceneFixture {
protected:
    // These initialisers run in declaration order. MakeTemplate can be called here because it uses
    // only Create from the already built base, not the members below.
    engine::GameObject& bolt = MakeTemplate("Bolt");
    engine::GameObject& parent = Create("Pool");
    ObjectPooler& pooler = Create("Pooler").AddComponent<ObjectPooler>();

    engine::GameObject& MakeTemplate(const char* name) {
        engine::GameObject& object = Create(name);
        object.AddComponent<Bolt>().speed = 25;
        return object;
    }
    // Has to run before the first frame or request: the pools are set up from itemsToPool once.
    void List(engine::GameObject& prefab, int amount, bool expand) {
        ObjectPoolItem item(&prefab);
        item.amountToPool = amount;
        item.shouldExpand = expand;
        pooler.itemsToPool.push_back(item);
    }
};

TEST_F(ObjectPoolerTest, ListedTemplatesAreCopiedUpFrontInactiveUnderTheParent) {
    // The template was built with the fixture, so this reset leaves only the copies to be counted:
    // 3, not 4.
    Bolt::awakes = 0;
    pooler.objectPoolParentTransform = &parent.transform();
    List(bolt, 3, false);
    StepFrames(1);
    ASSERT_EQ(parent.transform().childCount(), 3);
    EXPECT_EQ(Bolt::awakes, 3) << "copies are made active, then switched off";
    engine::GameObject& first = parent.transform().GetChild(0).gameObject();
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(first.GetComponent<Bolt>()->speed, 25) << "a real copy of the template";
    EXPECT_EQ(ObjectPooler::SharedInstance(), &pooler);

    std::vector<engine::GameObject*> used;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* copy = pooler.GetPooledObject(bolt);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy, &parent.transform().GetChild(i).gameObject()) << "the first free copy, in order";
        // Without this step the next request would return the same copy, since being handed out
        // does not mark it as used.
        copy->SetActive(true);
        used.push_back(copy);
    }
    EXPECT_EQ(pooler.GetPooledObject(bolt), nullptr) << "all in use and the template may not grow";
    // The other two stay active, so used[1] is the only copy the pooler can return.
    used[1]->SetActive(false);
    EXPECT_EQ(pooler.GetPooledObject(bolt), used[1]) << "deactivating hands a copy back";
}

TEST_F(ObjectPoolerTest, AnUnlistedTemplateGetsAGrowablePoolOnFirstRequest) {
    StepFrames(1);
    engine::GameObject* first = pooler.GetPooledObject(bolt);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pooler.GetPooledObject(bolt), first) << "still free: the caller has not activated it";
    first->SetActive(true);
    engine::GameObject* second = pooler.GetPooledObject(bolt);
    EXPECT_NE(second, first);
    // The request itself added this entry. Its amount is 0 because nothing was made up front;
    // copies appear only as they are asked for.
    ASSERT_EQ(pooler.itemsToPool.size(), 1u);
    EXPECT_TRUE(pooler.itemsToPool[0].shouldExpand);
    EXPECT_EQ(pooler.itemsToPool[0].amountToPool, 0);
}

TEST_F(ObjectPoolerTest, SeveralCopiesAtOnceGrowOnlyWhenAllowed) {
    engine::GameObject& rocket = MakeTemplate("Rocket");
    List(bolt, 1, true);
    List(rocket, 1, false);
    StepFrames(1);
    // One free copy against three wanted, so the pool has to make two.
    auto three = pooler.GetPooledObjects(bolt, 3);
    ASSERT_TRUE(three.has_value());
    ASSERT_EQ(three->size(), 3u);
    EXPECT_EQ((*three)[0], pooler.GetPooledObject(bolt)) << "the free copy first, then two new ones";

    // Passing true counts inactive objects too: two templates, three bolt copies and one rocket
    // copy make 6.
    int before = static_cast<int>(engine::FindObjectsOfType<Bolt>(true).size());
    // Only one rocket copy exists and the pool may not grow, so the caller gets no list at all,
    // not a partial one.
    EXPECT_FALSE(pooler.GetPooledObjects(rocket, 2).has_value());
    EXPECT_EQ(static_cast<int>(engine::FindObjectsOfType<Bolt>(true).size()), before) << "the pool is unchanged";
    EXPECT_THROW(pooler.GetPooledObjects(bolt, -1), std::invalid_argument);
}

TEST_F(ObjectPoolerTest, ARequestBeforeTheFirstFrameSetsThePoolsUpAndDestroyedCopiesAreDropped) {
    List(bolt, 2, false);
    // No frame has passed yet, so this request has to trigger the set-up. The frame below must not
    // repeat it, or there would be 5 Bolts, not 3.
    engine::GameObject* copy = pooler.GetPooledObject(bolt);
    ASSERT_NE(copy, nullptr);
    StepFrames(1);
    EXPECT_EQ(engine::FindObjectsOfType<Bolt>(true).size(), 3u) << "set up once: the template and two copies";

    engine::Object::Destroy(*copy);
    StepFrames(1);
    engine::GameObject* next = pooler.GetPooledObject(bolt);
    ASSERT_NE(next, nullptr);
    // A Ref tests whether the object is still alive, which a non-null pointer does not prove. The
    // pool may not grow, so this has to be the surviving copy of the two.
    EXPECT_TRUE(engine::Ref<engine::GameObject>(next));
}

TEST_F(ObjectPoolerTest, PickupTemplatesByKindAndSetUpErrors) {
    engine::GameObject& coin = Create("Coin");
    engine::GameObject& bigCoin = Create("Big coin");
    pooler.collectableItems = {{CollectableType::Coin, &coin},
                               {CollectableType::Coin, &bigCoin}};
    // The same template listed twice is a set-up error. It is logged, not thrown, so the frame
    // goes on.
    List(bolt, 1, false);
    List(bolt, 1, false);
    StepFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "listed twice"));
    EXPECT_THROW(pooler.GetCollectablePrefab(CollectableType::Coin), std::out_of_range)
        << "the set-up stopped at the duplicate, before the pickup table";

    ObjectPooler& next = Create("Next pooler").AddComponent<ObjectPooler>();
    next.collectableItems = pooler.collectableItems;
    EXPECT_EQ(ObjectPooler::SharedInstance(), &next) << "the last pooler made";
    // No frame has run since this pooler was made, so the look-up has to set up the table by
    // itself.
    EXPECT_EQ(&next.GetCollectablePrefab(CollectableType::Coin), &bigCoin) << "the later entry wins";
    EXPECT_THROW(next.GetCollectablePrefab(CollectableType::Hp), std::out_of_range);
}

}  // namespace
