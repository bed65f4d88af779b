/*
 * Checks how a character model groups its renderers by material and tints them, and how the hit
 * colour changer drives that tint. Colours pass through a group: SetLerpColors stores the two
 * ends, then LerpColors or a tween of the model writes the mix to property blocks on the
 * renderers. Assertions read the colour shown on a renderer, while the shared material keeps its
 * own. The timed cases depend on the running sum of the stepped seconds, so changing one step
 * shifts every check after it.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/rendering/LineRenderer.h"
#include "game/combat/CharacterHitColorChanger.h"
#include "tests/game/combat/ModelFixture.h"

namespace {

using engine::Color;
using gloam::CharacterHitColorChanger;
using gloam::CharacterModel;
using gloam::testing::ColorNear;

using CharacterModelTest = gloam::testing::ModelFixture;

TEST_F(CharacterModelTest, CachingGroupsMeshRenderersByMaterialWithTheMaterialsColours) {
    // Shares the steel material with the weapon, so it would land in the weapon's group if the
    // grouping looked at the material alone.
    auto& line = engine::GameObject::Create("Trail", modelObject.transform()).AddComponent<engine::LineRenderer>();
    line.SetSharedMaterial(steel);
    model.CacheRenderers();

    // Stops the test if a group is missing, since the lines below index into the list.
    ASSERT_EQ(model.materialRendererGroups.size(), 2u);
    const auto& skinGroup = model.materialRendererGroups[0];
    EXPECT_EQ(skinGroup.name, "Skin");
    EXPECT_EQ(skinGroup.opaqueMaterial, skin);
    // Caching does not fill in a transparent material. It has to be assigned separately for a
    // group to be able to switch.
    EXPECT_EQ(skinGroup.transparentMaterial, nullptr);
    ASSERT_EQ(skinGroup.renderers.size(), 2u);
    EXPECT_EQ(skinGroup.renderers[0].Get(), body);
    EXPECT_EQ(skinGroup.renderers[1].Get(), head);
    EXPECT_TRUE(ColorNear(skinGroup.defaultBaseColor, skin->GetColor("_BaseColor")));
    EXPECT_TRUE(ColorNear(skinGroup.currentBaseColor, skin->GetColor("_BaseColor")));
    EXPECT_TRUE(ColorNear(skinGroup.defaultEmissionColor, Color(0, 0, 0, 1)));
    const auto& steelGroup = model.materialRendererGroups[1];
    ASSERT_EQ(steelGroup.renderers.size(), 1u) << "the line renderer is not a mesh and is skipped";
    EXPECT_EQ(steelGroup.renderers[0].Get(), weapon);
}

TEST_F(CharacterModelTest, MaterialModeSwapsOnlyGroupsThatHaveTheMaterial) {
    auto glass = gloam::testing::MakeMaterial("SkinTransparent", {0.8f, 0.6f, 0.4f, 1}, {0, 0, 0, 1});
    // Only the skin group gets one. The steel group stays without, to show that it is left alone
    // in both directions.
    model.materialRendererGroups[0].transparentMaterial = glass;

    model.SetMaterialMode(CharacterModel::MaterialMode::TRANSPARENT);
    EXPECT_EQ(model.materialMode(), CharacterModel::MaterialMode::TRANSPARENT);
    EXPECT_EQ(body->sharedMaterial(), glass.get());
    EXPECT_EQ(head->sharedMaterial(), glass.get());
    EXPECT_EQ(weapon->sharedMaterial(), steel.get()) << "no transparent material: keeps its own";

    model.SetMaterialMode(CharacterModel::MaterialMode::OPAQUE);
    EXPECT_EQ(body->sharedMaterial(), skin.get());
    EXPECT_EQ(weapon->sharedMaterial(), steel.get());
}

TEST_F(CharacterModelTest, LerpColorsWritesPropertyBlocksAndLeavesTheMaterialAlone) {
    auto& group = model.materialRendererGroups[0];
    engine::MaterialPropertyBlock other;
    // An unrelated override placed beforehand. It survives only if the group reads the renderer's
    // block and adds to it instead of replacing it.
    other.SetFloat("_Glow", 2.0f);
    body->SetPropertyBlock(other);
    // Leaves the group with a renderer that no longer exists, which the colour change has to pass
    // over.
    engine::Object::Destroy(head->gameObject());
    StepFrames(1);

    // The order is start base, start emission, end base, end emission. A quarter of the way from
    // white to red leaves green at 1 - 0.25 = 0.75, and emission rises from 0 to 0.25.
    group.SetLerpColors(Color::white(), Color::black(), Color(1, 0, 0, 1), Color(1, 1, 1, 1));
    group.LerpColors(0.25f);
    EXPECT_TRUE(ColorNear(group.currentBaseColor, Color(1, 0.75f, 0.75f, 1)));
    EXPECT_TRUE(ColorNear(Shown(*body), Color(1, 0.75f, 0.75f, 1)));
    EXPECT_TRUE(ColorNear(body->ShownColor(CharacterModel::EmissionColorId()), Color(0.25f, 0.25f, 0.25f, 1)));
    engine::MaterialPropertyBlock read;
    body->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_Glow"), 2.0f) << "the renderer's other overrides are kept";
    EXPECT_TRUE(ColorNear(skin->GetColor("_BaseColor"), Color(0.8f, 0.6f, 0.4f, 1)));

    group.LerpColors(3.0f);
    EXPECT_TRUE(ColorNear(group.currentBaseColor, Color(1, 0, 0, 1))) << "t is clamped";
}

TEST_F(CharacterModelTest, ColorSwitchTweenWaitsItsDelayFollowsTheCurveAndEndsExactly) {
    auto& group = model.materialRendererGroups[1];
    group.SetLerpColors(Color::black(), Color::black(), Color::white(), Color::black());
    // Duration 1 s, delay 0.5 s, and a curve that only climbs to 0.5.
    model.ColorSwitchTween(1.0f, 0.5f, engine::AnimationCurve::Linear(0, 0, 1, 0.5f));

    EXPECT_TRUE(ColorNear(Shown(*weapon), steel->GetColor("_BaseColor")));
    StepSeconds(0.45f);
    EXPECT_TRUE(ColorNear(Shown(*weapon), steel->GetColor("_BaseColor"))) << "untouched during the delay";
    StepSeconds(0.1f);
    // Now 0.05 s into the change. The wide tolerance allows for the little that has been mixed in
    // already.
    EXPECT_TRUE(ColorNear(Shown(*weapon), Color::black(), 0.05f));
    StepSeconds(0.5f);
    // At 1.05 s the change is 0.55 done, which the curve turns into 0.275, inside the tolerance
    // around 0.25.
    EXPECT_NEAR(Shown(*weapon).r, 0.25f, 0.03f) << "halfway along a curve ending at 0.5";
    StepSeconds(0.55f);
    // The curve alone would stop at grey 0.5, so the last step has to set the end colour itself.
    EXPECT_TRUE(ColorNear(Shown(*weapon), Color::white())) << "the end colour, whatever the curve";
}

TEST_F(CharacterModelTest, ANewColorTweenReplacesTheRunningOne) {
    auto& group = model.materialRendererGroups[1];
    group.SetLerpColors(Color::black(), Color::black(), Color::white(), Color::black());
    model.ColorSwitchTween(1.0f, 0.0f, std::nullopt);
    StepSeconds(0.5f);
    // Starts from the colour reached so far, so the replacement has no jump at its beginning.
    group.SetLerpColors(group.currentBaseColor, Color::black(), Color(0, 0, 1, 1), Color::black());
    model.ColorSwitchTween(0.0f, 0.0f, std::nullopt);
    // Long enough for the first tween to have finished. Had it kept running, it would have painted
    // the weapon white by now.
    StepSeconds(2.0f);
    EXPECT_TRUE(ColorNear(Shown(*weapon), Color(0, 0, 1, 1))) << "the first tween's remaining frames never ran";
}

// Puts the colour changer on the root, above the model, with hit colours that differ clearly from
// both materials.
class HitColorTest : public gloam::testing::ModelFixture {
protected:
    // The members are initialised before this body runs, so the changer already exists when it
    // receives its colours.
    HitColorTest() {
        changer.baseWhenHit = hitBase;
        changer.emissionWhenHit = hitEmission;
    }

    const Color hitBase{1, 0, 0, 1};
    const Color hitEmission{0.6f, 0.6f, 0.6f, 1};
    CharacterHitColorChanger& changer = root.AddComponent<CharacterHitColorChanger>();
};

TEST_F(HitColorTest, StartsIdleAndFindsTheModelAmongTheChildren) {
    StepSeconds(2.0f);
    // The absence of any block is stricter than a colour check: not even the original colour may
    // have been written.
    EXPECT_FALSE(body->HasPropertyBlock()) << "no tint without a hit";
    changer.ToHitColor();
    EXPECT_EQ(changer.characterModel.Get(), &model);
}

TEST_F(HitColorTest, TwoHitsHalfASecondApartHoldTheTintUntilASecondAfterTheSecond) {
    changer.CharacterHit();
    StepSeconds(0.25f);
    EXPECT_TRUE(ColorNear(Shown(*body), hitBase));
    EXPECT_TRUE(ColorNear(body->ShownColor(CharacterModel::EmissionColorId()), hitEmission));
    StepSeconds(0.25f);
    changer.CharacterHit();
    // This is 1.45 s after the first hit. A hold counted from that hit would have ended already,
    // so the second one must have restarted it.
    StepSeconds(0.95f);
    EXPECT_TRUE(ColorNear(Shown(*body), hitBase)) << "0.95 s after the second hit";
    EXPECT_TRUE(ColorNear(Shown(*weapon), hitBase));
    StepSeconds(0.15f);
    EXPECT_GT(Shown(*body).g, 0.0f) << "on its way back";
    // Now 1.3 s after the second hit: the hold of one second and the way back are both over.
    StepSeconds(0.2f);
    EXPECT_TRUE(ColorNear(Shown(*body), skin->GetColor("_BaseColor")));
    EXPECT_TRUE(ColorNear(Shown(*weapon), steel->GetColor("_BaseColor")));
    EXPECT_TRUE(ColorNear(weapon->ShownColor(CharacterModel::EmissionColorId()), steel->GetColor("_EmissionColor")));
}

TEST_F(HitColorTest, AHitOnTheWayBackTurnsAroundFromTheColourShowing) {
    changer.CharacterHit();
    StepSeconds(1.1f);
    const Color halfway = Shown(*body);
    // The skin's green is 0.6 and the hit colour's is 0, so these bounds make sure that the colour
    // is caught between the two and the checks below mean something.
    ASSERT_GT(halfway.g, 0.05f);
    ASSERT_LT(halfway.g, 0.55f);
    changer.CharacterHit();
    // A single frame tells a smooth turn from a jump: green has to fall but must not be 0 yet.
    StepFrames(1);
    EXPECT_LT(Shown(*body).g, halfway.g) << "heads for the hit colour again";
    EXPECT_GT(Shown(*body).g, 0.0f) << "without jumping there";
    StepSeconds(0.3f);
    EXPECT_TRUE(ColorNear(Shown(*body), hitBase));
}

TEST_F(HitColorTest, ChangeColorPicksTheDirection) {
    changer.ChangeColor(true);
    StepSeconds(0.3f);
    EXPECT_TRUE(ColorNear(Shown(*weapon), hitBase));
    changer.ChangeColor(false);
    StepSeconds(0.3f);
    EXPECT_TRUE(ColorNear(Shown(*weapon), steel->GetColor("_BaseColor")));
    // Only CharacterHit restarts the time since the last hit, so a direct colour change leaves it
    // running on.
    EXPECT_GT(changer.timeSinceLastHit(), changer.colorChangeDuration) << "a colour change alone starts no timer";
}

}  // namespace
