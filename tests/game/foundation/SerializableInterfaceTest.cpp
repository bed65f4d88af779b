/*
 * Checks a reference that stores a game object and finds the component implementing an interface
 * on it. Each test changes the object between reads, because the result may be remembered but must
 * still match what the object holds now.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/foundation/SerializableInterface.h"
#include "tests/support/SceneFixture.h"

namespace {

struct IGauge {
    virtual ~IGauge() = default;
    virtual void Set(float current, float max) = 0;
};

// The interface is a second base unrelated to Behaviour, so the look-up has to find it through the
// component's actual type.
class Gauge : public engine::Behaviour, public IGauge {
public:
    void Set(float current, float max) override { shown = current / max; }
    float shown = 0;
};

// Gives the object a component that lacks the interface, so the first look-up has something to
// reject.
class Label : public engine::Behaviour {};

using SerializableInterfaceTest = gloam::testing::SceneFixture;

TEST_F(SerializableInterfaceTest, FindsTheImplementingComponentAndRetriesUntilOneIsThere) {
    engine::GameObject& bar = Create("Bar");
    bar.AddComponent<Label>();
    gloam::SerializableInterface<IGauge> reference{engine::Ref<engine::GameObject>(bar)};
    EXPECT_TRUE(reference.isNull()) << "an object without the interface";

    Gauge& gauge = bar.AddComponent<Gauge>();
    ASSERT_EQ(reference.type(), &gauge) << "a failed look-up is retried";
    EXPECT_FALSE(reference.isNull());
    reference.type()->Set(1, 4);
    EXPECT_FLOAT_EQ(gauge.shown, 0.25f);

    gloam::SerializableInterface<IGauge> none;
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(none.type(), nullptr);
}

TEST_F(SerializableInterfaceTest, NeverHandsOutADestroyedOrForeignComponent) {
    engine::GameObject& first = Create("First");
    Gauge& firstGauge = first.AddComponent<Gauge>();
    engine::GameObject& second = Create("Second");
    Gauge& secondGauge = second.AddComponent<Gauge>();

    gloam::SerializableInterface<IGauge> reference{engine::Ref<engine::GameObject>(first)};
    ASSERT_EQ(reference.type(), &firstGauge);
    reference.gameObject = second;
    EXPECT_EQ(reference.type(), &secondGauge) << "the remembered component belongs to the old object";

    // Only the component goes; its object lives on, so checking the object alone would not reveal
    // the stale pointer.
    engine::Object::Destroy(&secondGauge);
    StepFrames(1);
    EXPECT_EQ(reference.type(), nullptr);
    EXPECT_TRUE(reference.isNull());

    engine::Object::Destroy(&second);
    StepFrames(1);
    EXPECT_TRUE(reference.isNull());
}

}  // namespace
