/*
 * Plays the death fade on a small model in simulated time and reads back what the renderers show.
 * The constructor gives the skin group, shared by the body and the head, a transparent material
 * and leaves the weapon's group without one, so a single model covers both cases. A test then
 * calls FadeOut, steps frames or seconds, and compares alpha, materials and the count of finished
 * fades in done.
 */
#include <gtest/gtest.h>

#include "game/combat/CharacterHitColorChanger.h"
#include "game/combat/DeathFadeMaterialsVFX.h"
#include "tests/game/combat/ModelFixture.h"

namespace {

using engine::Color;
using gloam::CharacterModel;
using gloam::DeathFadeMaterialsVFX;

class DeathFadeTest : public gloam::testing::ModelFixture {
protected:
    DeathFadeTest() {
        glass->SetColor("_BaseColor", {0.8f, 0.6f, 0.4f, 1});
        // Group 0 is the skin group, because the body is the first renderer to be cached. It must
        // get its material before FadeOut, which swaps it in at once.
        model.materialRendererGroups[0].transparentMaterial = glass;
        StepFrames(1);
    }

    float Alpha(const engine::Renderer& renderer) const { return Shown(renderer).a; }
    std::function<void()> CountDone() {
        return [this] { ++done; };
    }

    std::shared_ptr<engine::Material> glass = std::make_shared<engine::Material>("SkinTransparent");
    DeathFadeMaterialsVFX& fade = root.AddComponent<DeathFadeMaterialsVFX>();
    int done = 0;
};

TEST_F(DeathFadeTest, AlphaFallsOverTheDurationAndTheCallbackComesAtZero) {
    fade.FadeOut(CountDone());
    EXPECT_EQ(body->sharedMaterial(), glass.get()) << "the model turns transparent at once";

    StepSeconds(0.5f);
    EXPECT_NEAR(Alpha(*body), 0.5f, 0.03f);
    EXPECT_NEAR(Alpha(*head), 0.5f, 0.03f);
    EXPECT_TRUE(gloam::testing::ColorNear(Shown(*body), {0.8f, 0.6f, 0.4f, Alpha(*body)}))
        << "the transparent material's colour";
    EXPECT_EQ(done, 0);

    StepSeconds(0.5f);
    // One frame beyond the full second, so the checks do not depend on how the two half seconds
    // add up.
    StepFrames(1);
    EXPECT_FLOAT_EQ(Alpha(*body), 0.0f);
    EXPECT_EQ(done, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(done, 1) << "the routine has ended";
    EXPECT_FLOAT_EQ(Alpha(*body), 0.0f);
}

TEST_F(DeathFadeTest, AGroupWithoutATransparentMaterialIsNeitherSwappedNorFaded) {
    fade.FadeOut(nullptr);
    StepSeconds(1.2f);
    EXPECT_EQ(weapon->sharedMaterial(), steel.get());
    EXPECT_FALSE(weapon->HasPropertyBlock());
    EXPECT_FLOAT_EQ(Alpha(*body), 0.0f);
}

TEST_F(DeathFadeTest, ADissolveMaterialDissolvesEachRenderersOwnInstance) {
    // Having the property is what selects the dissolve, even at 0. The value then rises from 0 to
    // 1 over the same second in which the alpha would have fallen.
    glass->SetFloat("_Dissolve", 0.0f);
    fade.FadeOut(CountDone());
    StepSeconds(0.5f);
    ASSERT_NE(body->sharedMaterial(), glass.get()) << "a per-renderer instance";
    EXPECT_NEAR(body->sharedMaterial()->GetFloat("_Dissolve"), 0.5f, 0.03f);
    EXPECT_NE(body->sharedMaterial(), head->sharedMaterial());
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(body->sharedMaterial()->GetFloat("_Dissolve"), 1.0f);
    EXPECT_FLOAT_EQ(glass->GetFloat("_Dissolve"), 0.0f) << "the shared material is untouched";
    EXPECT_FLOAT_EQ(Alpha(*body), 1.0f) << "a dissolve leaves the alpha alone";
    EXPECT_EQ(done, 1);
}

TEST_F(DeathFadeTest, ANewFadeReplacesTheRunningOne) {
    fade.FadeOut(CountDone());
    StepSeconds(0.5f);
    fade.FadeOut(CountDone());
    // FadeOut itself writes no colour, so the half-faded alpha of the first fade is still showing
    // here.
    EXPECT_NEAR(Alpha(*body), 0.5f, 0.03f) << "nothing jumps until the new fade's first frame";
    StepFrames(1);
    EXPECT_GT(Alpha(*body), 0.95f) << "the new fade starts from full";
    // Both fades share the counter, so a surviving first callback would make it 2.
    StepSeconds(1.1f);
    EXPECT_EQ(done, 1) << "the first fade's callback never comes";
}

// The killing blow tints the model, and the tint would come back a second later over the faded corpse.
TEST_F(DeathFadeTest, TheHitTintOfTheKillingBlowNeitherHoldsNorComesBackOverTheFade) {
    auto& changer = root.AddComponent<gloam::CharacterHitColorChanger>();
    changer.baseWhenHit = Color(1, 1, 1, 1);
    changer.CharacterHit();
    StepSeconds(0.1f);
    fade.FadeOut(nullptr);
    StepFrames(1);
    EXPECT_TRUE(gloam::testing::ColorNear(Shown(*body), {0.8f, 0.6f, 0.4f, Alpha(*body)}))
        << "the fade's colour from its first frame";
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(Alpha(*body), 0.0f) << "1.6 s after the hit, past its way back";
    changer.CharacterHit();
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha(*body), 0.0f) << "a hit on the fading body";
}

TEST_F(DeathFadeTest, AZeroDurationFadesOutAtTheNextFrame) {
    // With no duration there is no progress to divide out, yet one frame must still bring both the
    // final alpha and the callback.
    fade.duration = 0.0f;
    fade.FadeOut(CountDone());
    StepFrames(1);
    EXPECT_FLOAT_EQ(Alpha(*body), 0.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(DeathFadeTest, AModelWithoutGroupsCallsBackAtOnce) {
    model.materialRendererGroups.clear();
    fade.FadeOut(CountDone());
    // No frame has been stepped since FadeOut, so the callback must have run inside the call.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(model.materialMode(), CharacterModel::MaterialMode::OPAQUE);

    auto& bare = Create("Barrel").AddComponent<DeathFadeMaterialsVFX>();
    bare.FadeOut(CountDone());
    EXPECT_EQ(done, 2) << "no model at all";
    // With neither a model nor a callback, the call must simply return.
    bare.FadeOut(nullptr);
}

}  // namespace
