/*
 * Drives a disc effect through Show and Hide on stepped time and checks its tint, spin and scroll
 * along the way. The fixture gives it a half-second show and a one-second hide, both linear, so
 * the expected alpha or rate follows from elapsed time divided by the length of the fade.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AutoRotator.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "game/effects/BladestormDiscVFX.h"
#include "game/effects/UVAnimator.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

const Color kTint{0.8f, 0.9f, 1.0f, 0.6f};
const Vector3 kSpin{0, 600, 0};
const Vector2 kScroll{1.0f, 0.5f};

std::shared_ptr<EaseCSS> Style(float seconds) {
    auto css = std::make_shared<EaseCSS>();
    css->duration = AmountFloatVar(seconds);
    css->delay = AmountFloatVar(0.0f);
    css->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    return css;
}

// A disc as the hero carries it: a spinning, scrolling ring that starts switched off.
class BladestormDiscVFXTest : public SceneFixture {
protected:
    // Spin and scroll rates are set before the disc component is added, so the first values it can
    // meet are the ones the tests expect back when it is shown again.
    BladestormDiscVFXTest() {
        engine::GameObject& object = Create("BladestormDisc");
        object.SetActive(false);
        rotator = &object.AddComponent<engine::AutoRotator>();
        rotator->degreesPerSecond = kSpin;
        engine::GameObject& ring = engine::GameObject::Create("Disc", object.transform());
        auto& renderer = ring.AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>("Disc");
        material->SetColor("_TintColor", kTint);
        renderer.SetSharedMaterial(material);
        scroll = &ring.AddComponent<UVAnimator>();
        scroll->speed = kScroll;
        scroll->rend = &renderer;
        disc = &object.AddComponent<BladestormDiscVFX>();
        disc->rotator = rotator;
        disc->uvAnimator = scroll;
        disc->discRenderer = &renderer;
        disc->showCSS = Style(0.5f);
        disc->hideCSS = Style(1.0f);
    }
    // The fade is judged against the alpha of kTint, so fully shown means 0.6 here, not 1.
    Color Shown() const { return disc->discRenderer->material()->GetColor("_TintColor"); }

    BladestormDiscVFX* disc = nullptr;
    engine::AutoRotator* rotator = nullptr;
    UVAnimator* scroll = nullptr;
};

TEST_F(BladestormDiscVFXTest, TheShownDiscFadesInSpinningAtItsAuthoredRate) {
    disc->Show();
    EXPECT_TRUE(disc->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Shown().a, 0.0f);
    EXPECT_FLOAT_EQ(Shown().r, kTint.r) << "only the alpha fades";
    // A quarter second is half of the show, so the alpha should be near 0.3; the next step passes
    // 0.5 s and the tint must equal kTint exactly.
    StepSeconds(0.25f);
    EXPECT_NEAR(Shown().a, kTint.a * 0.5f, 0.03f);
    StepSeconds(0.3f);
    EXPECT_EQ(Shown(), kTint);
    EXPECT_EQ(rotator->degreesPerSecond, kSpin);
    EXPECT_EQ(scroll->speed, kScroll);
}

TEST_F(BladestormDiscVFXTest, AHideRightAfterAShowStartsFromFullColourWindsDownAndSwitchesTheDiscOff) {
    disc->Show();
    StepFrames(1);
    disc->Hide();
    EXPECT_EQ(Shown(), kTint) << "a hide during a show jumps to full colour first";
    StepSeconds(0.5f);
    EXPECT_NEAR(Shown().a, kTint.a * 0.5f, 0.03f) << "the fade keeps to time";
    // Hiding slows the spin from 600 to 1% of it, 6, so halfway through the rate should be near
    // 303.
    EXPECT_NEAR(rotator->degreesPerSecond.y, (kSpin.y + kSpin.y * 0.01f) * 0.5f, 15.0f);
    EXPECT_TRUE(disc->gameObject().activeSelf());
    // This brings the hide to 1.05 s, just past its one-second length, so the end values can be
    // compared exactly.
    StepSeconds(0.55f);
    EXPECT_FALSE(disc->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Shown().a, 0.0f);
    EXPECT_EQ(rotator->degreesPerSecond, kSpin * 0.01f);
    EXPECT_EQ(scroll->speed, kScroll * 0.1f);

    // The next storm spins and scrolls at the authored rates again.
    disc->Show();
    // The rates stood at 6 and a tenth of the scroll. A show that took those as its starting rates
    // would stay slow, so the full ones must be remembered across a hide.
    EXPECT_EQ(rotator->degreesPerSecond, kSpin);
    EXPECT_EQ(scroll->speed, kScroll);
    StepSeconds(0.6f);
    EXPECT_EQ(Shown(), kTint);
}

}  // namespace
}  // namespace gloam::testing
