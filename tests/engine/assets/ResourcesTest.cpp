/*
 * Loads prefabs, data assets and sprites by path and checks what comes back, both at once and
 * through awaited requests. SetUp writes the same small content tree before each test, and the
 * tests name its files relative to the resources folder and without an extension. The log tells
 * two kinds of failure apart: a path that is absent or holds another type gives none in silence,
 * while a damaged file also leaves an error naming it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "tests/engine/assets/ContentTest.h"
#include "tests/engine/assets/TestTypes.h"

namespace assets_test {
namespace {

using engine::GameObject;
using engine::Resources;
using engine::Sprite;

// The first bytes of a PNG picture of the given size: all that a headless sprite reads.
std::string PngHeader(unsigned width, unsigned height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The explicit length of 8 matters: the literal starts with zero bytes, so a string built from
    // the bare pointer would be empty.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores numbers with the highest byte first, so a width of 32 becomes 00 00 00 20.
    for (unsigned value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
    }
    // Width, height and these five bytes make up the 13 data bytes the chunk announces; no
    // checksum or pixels follow.
    return bytes + std::string(5, '\0');
}

class Loader : public engine::Behaviour {
public:
    int doneFrame = -1;
    std::string spriteName;

    // Takes the shared pointer by value, so the coroutine itself keeps the request alive while it
    // is suspended.
    engine::Routine Await(std::shared_ptr<engine::ResourceRequest<Sprite>> request) {
        co_await request;
        doneFrame = engine::Time::frameCount();
        spriteName = request->asset() ? request->asset()->name : "none";
    }
};

class ResourcesTest : public ContentTest {
protected:
    void SetUp() override {
        Write("resources/UI/Panel.json", R"({"components": [{"class": "Target", "hits": 3}]})");
        Write("resources/Data/Main.json", R"({"class": "Settings", "choices": 4})");
        Write("resources/Icons/fire.png", PngHeader(32, 16));
        Write("resources/Icons/fake.png", "not a picture at all, just text");
        Write("resources/Broken.json", "{");
    }
};

TEST_F(ResourcesTest, LoadsPrefabsAssetsAndSpritesByPath) {
    engine::Ref<GameObject> panel = Resources::Load<GameObject>("UI/Panel");
    ASSERT_TRUE(panel);
    // Compares addresses: the result is the cached prefab itself, not a copy of it.
    EXPECT_EQ(&*panel, &assets().LoadPrefab("resources/UI/Panel"));
    EXPECT_EQ(Resources::Load<Target>("UI/Panel")->hits, 3) << "a component type names the prefab root's component";
    EXPECT_EQ(Resources::Load<Settings>("Data/Main")->choices, 4);
    auto sprite = Resources::Load<Sprite>("Icons/fire");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "fire");
    EXPECT_EQ(sprite->rect.width, 32);
    EXPECT_EQ(sprite->rect.height, 16);
    EXPECT_EQ(Resources::Load<Sprite>("Icons/fire"), sprite) << "loaded once";
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(ResourcesTest, WhatIsMissingOrOfAnotherTypeIsNoneAndWhatIsBrokenIsLogged) {
    EXPECT_FALSE(Resources::Load<GameObject>("UI/Nothing"));
    // The panel exists, but its root has a Target and no Pointer.
    EXPECT_FALSE(Resources::Load<Pointer>("UI/Panel"));
    EXPECT_EQ(Resources::Load<Upgrade>("Data/Main"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("../secrets"), nullptr);
    // Must come before the two damaged files are loaded, as those do log.
    EXPECT_TRUE(log.entries().empty()) << "a missing resource is not an error";
    EXPECT_EQ(Resources::Load<Sprite>("Icons/fake"), nullptr);
    EXPECT_FALSE(Resources::Load<GameObject>("Broken"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "resources/Icons/fake.png: not a PNG picture"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "resources/Broken.json: not valid JSON"));
}

TEST_F(ResourcesTest, AsyncLoadsFinishOnTheNextFrameForARoutineToAwait) {
    auto& loader = Create("Loader").AddComponent<Loader>();
    StepFrames(1);
    int started = engine::Time::frameCount();
    auto request = Resources::LoadAsync<Sprite>("Icons/fire");
    auto missing = Resources::LoadAsync<Settings>("Data/Nothing");
    loader.StartRoutine(loader.Await(request));
    // Still pending after the routine has started, so the await really has to wait.
    EXPECT_FALSE(request->isDone());
    StepFrames(1);
    EXPECT_TRUE(request->isDone());
    // A request that finds nothing finishes too, with a null asset, so a routine awaiting it would
    // not hang.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
    EXPECT_EQ(request->asset()->name, "fire");
    EXPECT_EQ(loader.doneFrame, started + 1) << "the routine resumes in the frame the load finished";
    EXPECT_EQ(loader.spriteName, "fire");
}

}  // namespace
}  // namespace assets_test
