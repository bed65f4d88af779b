/*
 * Loads two renderers from a JSON scene, gives them one shared material and checks that the fading
 * one changes alpha on a copy of its own. Expected values are the starting alpha of 0.8 multiplied
 * by the curve at the elapsed part of the fade.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

// Two marks sharing one material, one of them fading: 1 s of wait, then 2 s along a straight fall from 1 to 0.
class DecalFadeOutTest : public SceneFixture {
protected:
    DecalFadeOutTest() {
        // The material is assigned after loading but before any time is stepped, so the fade
        // starts from this colour.
        LoadJsonScene(3, "Marks", R"({"objects": [
            {"id": 1, "name": "Fading", "components": [{"class": "MeshRenderer"},
                {"class": "DecalFadeOut", "fadeOutDelay": 1, "fadeOutDuration": 2, "curve": [[0, 1, -1, -1], [1, 0, -1, -1]]}]},
            {"id": 2, "name": "Kept", "components": [{"class": "MeshRenderer"}]}]})");
        shared->SetColor("_Color", engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
        for (const char* name : {"Fading", "Kept"}) engine::GameObject::Find(name)->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
    }
    // Reads whatever material the renderer holds at the time of the call, so the two marks can
    // give different values once one has its own copy.
    static engine::Color Shown(const char* name) {
        return engine::GameObject::Find(name)->GetComponent<engine::MeshRenderer>()->sharedMaterial()->GetColor("_Color");
    }
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Mark");
};

TEST_F(DecalFadeOutTest, TheMarkWaitsThenFadesItsOwnCopyAlongTheCurveAndKeepsTheLastAlpha) {
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(Shown("Fading").a, 0.8f);
    // At 2 s in all, one second of wait is over and one of the two fading seconds has passed: 0.8
    // * 0.5 = 0.4. The next step reaches 3.5 s, past the end at 3 s.
    StepSeconds(1.1f);  // halfway through the fade
    EXPECT_NEAR(Shown("Fading").a, 0.4f, 0.03f);
    EXPECT_FLOAT_EQ(Shown("Fading").r, 0.2f) << "the colour stays";
    StepSeconds(1.5f);
    const float last = Shown("Fading").a;
    EXPECT_LT(last, 0.02f);
    StepSeconds(1.0f);
    EXPECT_EQ(Shown("Fading").a, last) << "no write after the fade";
    EXPECT_FLOAT_EQ(Shown("Kept").a, 0.8f) << "the shared material is untouched";
    EXPECT_TRUE(engine::GameObject::Find("Fading")->activeSelf()) << "not destroyed";
}

}  // namespace
}  // namespace gloam::testing
