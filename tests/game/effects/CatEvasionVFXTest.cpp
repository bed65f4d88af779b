/*
 * Plays a dodge effect on a small model and checks its two halves apart: ghost copies that tilt
 * and fade in, and a colour flash on the model itself. The flags tweenMainModel and
 * tweenSideGhosts switch a half off so that the other can be measured alone. The fixture keeps
 * pointers to the model, its renderers, the materials and the ghosts, and the tests compare those
 * before, during and after Play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/Renderer.h"
#include "game/combat/CharacterModel.h"
#include "game/effects/CatEvasionVFX.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

using engine::Color;

const Color kDefault{0.2f, 0.4f, 0.9f, 1.0f};

// A cat whose model is one renderer in one group, with a dodge of three ghosts.
class CatEvasionVFXTest : public SceneFixture {
protected:
    // The body belongs to the model's material group and is expected to change material, while the
    // whiskers are outside it and are listed for disabling. That lets the tests tell the two
    // treatments apart.
    CatEvasionVFXTest() {
        engine::GameObject& cat = Create("Cat");
        model = &cat.AddComponent<CharacterModel>();
        body = &engine::GameObject::Create("Body", cat.transform()).AddComponent<engine::MeshRenderer>();
        whiskers = &engine::GameObject::Create("Whiskers", cat.transform()).AddComponent<engine::MeshRenderer>();
        opaque = std::make_shared<engine::Material>("Opaque");
        transparent = std::make_shared<engine::Material>("Transparent");
        body->SetSharedMaterial(opaque);
        CharacterModel::MaterialRendererGroup group;
        group.defaultBaseColor = group.currentBaseColor = kDefault;
        group.opaqueMaterial = opaque;
        group.transparentMaterial = transparent;
        group.renderers.emplace_back(body);
        // The group is stored by value, so it has to be filled in completely before this line;
        // later changes to the local would not reach the model.
        model->materialRendererGroups.push_back(group);

        engine::GameObject& holder = engine::GameObject::Create("Evasion", cat.transform());
        // The holder stays inactive while the fields and ghosts are filled in and is switched on
        // last, so whatever the effect does on activation finds a complete setup.
        holder.SetActive(false);
        dodge = &holder.AddComponent<CatEvasionVFX>();
        dodge->characterModel = model;
        dodge->baseColor = Color::white();
        dodge->emissionColor = Color(1, 1, 1, 1);
        dodge->renderersToDisable.emplace_back(whiskers);
        ghostMaterial = std::make_shared<engine::Material>("Ghost");
        ghostMaterial->SetColor("_TintColor", Color(0.5f, 0.6f, 1.0f, 0.8f));
        dodge->ghostMaterial = ghostMaterial;
        for (const char* name : {"Ghost1", "Ghost2", "Ghost3"}) {
            engine::GameObject& ghost = engine::GameObject::Create(name, holder.transform());
            ghosts.push_back(&ghost);
            dodge->ghostAnimators.emplace_back(&ghost.AddComponent<engine::Animator>());
        }
        holder.SetActive(true);
    }

    CharacterModel* model = nullptr;
    engine::MeshRenderer* body = nullptr;
    engine::MeshRenderer* whiskers = nullptr;
    std::shared_ptr<engine::Material> opaque;
    std::shared_ptr<engine::Material> transparent;
    std::shared_ptr<engine::Material> ghostMaterial;
    CatEvasionVFX* dodge = nullptr;
    std::vector<engine::GameObject*> ghosts;
};

TEST_F(CatEvasionVFXTest, NeighbouringGhostsTiltToOppositeSidesFadingInAndAreGoneOnceTheDodgeEnds) {
    for (engine::GameObject* ghost : ghosts) EXPECT_FALSE(ghost->activeSelf()) << "hidden until a dodge";
    dodge->tweenMainModel = false;
    dodge->Play();
    for (engine::GameObject* ghost : ghosts) EXPECT_TRUE(ghost->activeSelf());
    // The fade starts from alpha 0 and ends at 1, whatever alpha the material was given; the 0.8
    // set in the fixture is neither end. After 0.25 s it should be about 0.5.
    EXPECT_FLOAT_EQ(ghostMaterial->GetColor("_TintColor").a, 0.0f);
    EXPECT_FLOAT_EQ(ghostMaterial->GetColor("_TintColor").r, 0.5f) << "only the alpha is faded";
    StepSeconds(0.25f);
    EXPECT_NEAR(ghostMaterial->GetColor("_TintColor").a, 0.5f, 0.05f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(ghostMaterial->GetColor("_TintColor").a, 1.0f);

    // The rotations are read after the ghosts are switched off, which leaves their transforms as
    // the dodge set them.
    const engine::Vector3 first = ghosts[0]->transform().localRotation().eulerAngles();
    const engine::Vector3 second = ghosts[1]->transform().localRotation().eulerAngles();
    const engine::Vector3 third = ghosts[2]->transform().localRotation().eulerAngles();
    for (engine::GameObject* ghost : ghosts) EXPECT_FALSE(ghost->activeSelf()) << ghost->name;
    EXPECT_GE(first.x, 15.0f - 0.01f);
    EXPECT_LE(first.x, 25.0f + 0.01f);
    // Euler angles read back between 0 and 360, so a tilt of -20 appears as 340. With a first tilt
    // of 20 the second should therefore read 360 - 20 = 340, and the third 20 again.
    EXPECT_NEAR(second.x, 360.0f - first.x, 0.01f) << "the second tilts to the other side";
    EXPECT_NEAR(second.z, 360.0f - first.z, 0.01f);
    EXPECT_NEAR(third.x, first.x, 0.01f) << "the third like the first";
    EXPECT_NEAR(third.z, first.z, 0.01f);
}

TEST_F(CatEvasionVFXTest, TheModelFlashesThroughItsTransparentMaterialsAndComesBackWholeWithoutTouchingTheGamesDraws) {
    dodge->tweenSideGhosts = false;
    dodge->Play();
    EXPECT_EQ(body->sharedMaterial(), transparent.get());
    EXPECT_FALSE(whiskers->enabled());
    // The flash goes out and back in about half a second, so a quarter second in is its peak; the
    // red channel has then risen from 0.2 to about 1. The step after it ends at 0.52 s, when
    // colour, material and whiskers must be restored.
    StepSeconds(0.25f);
    const Color peak = model->materialRendererGroups[0].currentBaseColor;
    EXPECT_NEAR(peak.r, 1.0f, 0.1f) << "half-way it has flashed to the flash colour";
    EXPECT_NEAR(peak.b, 1.0f, 0.1f);
    StepSeconds(0.27f);
    EXPECT_EQ(model->materialRendererGroups[0].currentBaseColor, kDefault);
    EXPECT_EQ(body->sharedMaterial(), opaque.get());
    EXPECT_TRUE(whiskers->enabled());

    // The ghosts are switched on again because their tilt is chosen at random. Fresh generators
    // with the seeds 1234 and 1235 must give the same next value as the two global streams, which
    // holds only if the dodge took no draw from either.
    dodge->tweenSideGhosts = true;
    dodge->Play();
    StepSeconds(0.6f);
    engine::RandomGenerator engineFresh(1234);
    engine::RandomGenerator sharedFresh(1234 + 1);
    EXPECT_FLOAT_EQ(engine::Random::value(), static_cast<float>(engineFresh.NextUInt() / 4294967295.0));
    EXPECT_DOUBLE_EQ(engine::SharedRandom::NextDouble(), sharedFresh.NextDouble());
}

TEST_F(CatEvasionVFXTest, WithoutEffectsADodgeShowsNothing) {
    app().GetService<engine::QualitySettings>().SetVisualEffectsAllowed(false);
    dodge->Play();
    for (engine::GameObject* ghost : ghosts) EXPECT_FALSE(ghost->activeSelf());
    EXPECT_EQ(body->sharedMaterial(), opaque.get());
    EXPECT_TRUE(whiskers->enabled());
}

}  // namespace
}  // namespace gloam::testing
