/*
 * Drives the kill-spree summon from a kill to the end of the ghost's time: a kill brings a ghost
 * from the template, the ghost shoots by itself, and a limit and a static count bound how many
 * live at once. The constructor makes the level data, then SetUpLevel builds the inactive
 * templates and the hero that uses them. The tests kill targets, step time and read the count and
 * the active ghosts. The scene change test calls SetUpLevel a second time.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectQueries.h"
#include "game/enemies/GhostSummonCharacter.h"
#include "game/enemies/NpcAnimationEventDispatcher.h"
#include "game/enemies/NpcRangedAttack.h"
#include "game/hero/GhostSummonKillSpreeAbility.h"
#include "game/hero/TargetingModuleGhostSummon.h"
#include "tests/game/hero/AbilityFixture.h"
#include "tests/support/StraightBullet.h"

namespace gloam::testing {
namespace {

// The hero with the kill-spree summon, a ghost template as the shipped one is built (the real animator
// controller, whose shot fires its volley), and enemies in front of it.
class GhostSummonTest : public AbilityFixture {
protected:
    GhostSummonTest() {
        level_ = std::make_shared<GhostSummonLevel>();
        // With both multipliers at 1 the damage roll has no spread, so one hit of the ghost takes
        // exactly 10.
        level_->damageStat.baseValue.singleValue = 10.0f;
        level_->damageStat.baseValue.lowMultiplier = 1.0f;
        level_->damageStat.baseValue.highMultiplier = 1.0f;
        SetUpLevel();
    }

    // The order matters: the ghost template points to bullet_ and the summon points to
    // ghostTemplate_, so each has to exist before the step that uses it.
    void SetUpLevel() {
        SetGameplayType(GameplayType::PC);
        templates_ = &Create("Templates");
        // Children of an inactive holder stay inactive too, so the templates do not run and
        // Ghosts() does not count them.
        templates_->SetActive(false);
        bullet_ = &engine::GameObject::Create("GhostBullet", templates_->transform());
        AddStraightBullet(*bullet_);
        ghostTemplate_ = &MakeGhostTemplate();
        SetUpHero();
    }

    void SetUpHero() {
        hero = &MakeHero();
        hero->GhostSummonLimit = 1;
        summon = &engine::GameObject::Create("KillSpreeSummon", hero->transform()).AddComponent<GhostSummonKillSpreeAbility>();
        summon->ghostPrefab = ghostTemplate_;
        StepFrames(2);
        summon->Activate(*hero, level_, 3.0f, 5.0f);
    }

    engine::GameObject& MakeGhostTemplate() {
        engine::GameObject& ghost = engine::GameObject::Create("Ghost", templates_->transform());
        engine::GameObject& model = engine::GameObject::Create("Model", ghost.transform());
        auto& controller = model.AddComponent<engine::Animator>();
        // A static local, so the controller file is loaded on the first call and shared by the
        // later ones.
        static const auto ghostController = engine::AnimatorControllerLoader::Load(GLOAM_SOURCE_DIR "/content/animators/Ghost.json");
        controller.SetRuntimeAnimatorController(ghostController);
        auto& dispatcher = model.AddComponent<NpcAnimationEventDispatcher>();
        auto& targeting = engine::GameObject::Create("Targeting", ghost.transform()).AddComponent<TargetingModuleGhostSummon>();
        targeting.lineOfSightLayerMask = CombatUtility::CharacterLayer;
        engine::GameObject& fire = engine::GameObject::Create("FirePoint", ghost.transform());
        // One unit up, level with the bodies of the targets that MakeTarget places.
        fire.transform().SetLocalPosition({0, 1, 0});
        auto& attack = ghost.AddComponent<NpcRangedAttack>();
        attack.primaryProjectilePrefab = bullet_;
        auto& npc = ghost.AddComponent<GhostSummonCharacter>();
        npc.animator = &controller;
        npc.animationEventDispatcher = &dispatcher;
        npc.targetingModule = &targeting;
        npc.firePosition = &fire.transform();
        npc.rotationSpeed = 10.0f;
        npc.hitPoints = PointsWithUIStat("HitPoints", 100.0f);
        return ghost;
    }

    static std::vector<GhostSummonCharacter*> Ghosts() { return engine::FindObjectsOfType<GhostSummonCharacter>(); }

    GhostSummonKillSpreeAbility* summon = nullptr;

private:
    engine::GameObject* templates_ = nullptr;
    engine::GameObject* bullet_ = nullptr;
    engine::GameObject* ghostTemplate_ = nullptr;
    std::shared_ptr<GhostSummonLevel> level_;
};

TEST_F(GhostSummonTest, AKillSummonsAGhostThatShootsTheEnemiesUntilItsTimeIsUp) {
    // At 10 a hit, an enemy with 1000 hit points would need 100 hits to die, so no enemy's death
    // can add a second kill during the four seconds.
    for (float x : {-2.0f, 0.0f, 2.0f}) MakeTarget("Enemy", {x, 0, 4}, 1000.0f);
    Kill(MakeTarget("Victim", {0, 0, -4}));
    ASSERT_EQ(Ghosts().size(), 1u);
    GhostSummonCharacter& ghost = *Ghosts().front();
    const float distance = engine::Vector3::Distance(ghost.transform().position(), hero->transform().position());
    EXPECT_GE(distance, 3.0f - 0.5f);
    EXPECT_LE(distance, 5.0f + 0.5f);
    EXPECT_EQ(GhostSummonAbility::ghostCount(), 1);
    StepSeconds(4);
    float lost = 0;
    for (engine::GameObject* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
        lost += 1000 - enemy->GetComponent<Character>()->hitPoints.currentValue();
    }
    EXPECT_GE(lost, 10);
    // The ghost cannot be hurt: 50 damage has to leave its hit points as they were.
    const float ghostHitPoints = ghost.hitPoints.currentValue();
    ghost.TakeDamage(std::make_shared<Damage>(50), std::nullopt, 1.0f);
    EXPECT_FLOAT_EQ(ghost.hitPoints.currentValue(), ghostHitPoints);
    // 4 s and 1.1 s make 5.1 s, just past the ghost's time.
    StepSeconds(1.1f);
    EXPECT_EQ(GhostSummonAbility::ghostCount(), 0);
    EXPECT_TRUE(Ghosts().empty());  // deactivated at once
}

TEST_F(GhostSummonTest, TheLimitHoldsUntilTheGhostsTimeIsUp) {
    MakeTarget("Enemy", {0, 0, 4}, 1000.0f);
    Kill(MakeTarget("Victim", {0, 0, -4}));
    // The limit is 1, so this kill adds nothing while the first ghost lives.
    Kill(MakeTarget("Victim", {0, 0, -4}));
    EXPECT_EQ(Ghosts().size(), 1u);
    StepSeconds(5.1f);
    // The expired ghost has freed its place. A count of 1 afterwards shows both that the old ghost
    // was taken off and that the new one was added.
    Kill(MakeTarget("Victim", {0, 0, -4}));
    EXPECT_EQ(Ghosts().size(), 1u);
    EXPECT_EQ(GhostSummonAbility::ghostCount(), 1);
}

// A level that ends while a ghost is alive must not leave its count to the next level.
TEST_F(GhostSummonTest, TheCountStartsFromNothingInTheNextScene) {
    Kill(MakeTarget("Victim", {0, 0, -4}));
    ASSERT_EQ(GhostSummonAbility::ghostCount(), 1);
    LoadScene(7, "NextLevel", [](engine::Scene&) {});
    // The new scene starts without the fixture's objects, so the event manager, floor, navigation
    // mesh and player state are made again before SetUpLevel needs them.
    Create("EventManager").AddComponent<EventManager>();
    EXPECT_EQ(GhostSummonAbility::ghostCount(), 0);
    engine::GameObject& floor = Create("Floor");
    // The box is one unit high around this point, so its top lies at -0.5 + 0.5 = 0, where the
    // characters stand.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::NavMeshGeometry>().SetBox(engine::Vector3::zero(), engine::Vector3(20, 1, 20));
    Create("Surface").AddComponent<engine::NavMeshSurface>().BuildNavMesh();
    playerState = &Create("PlayerState").AddComponent<PlayerState>();
    SetUpLevel();
    Kill(MakeTarget("Victim", {0, 0, -4}));
    EXPECT_EQ(Ghosts().size(), 1u);
}

TEST_F(GhostSummonTest, FarFromTheNavigationMeshNothingIsSummoned) {
    hero->transform().SetPosition({100, 0, 100});
    // Four units from the hero, as in the other tests, so the distance to the victim does not
    // explain the missing ghost.
    Kill(MakeTarget("Victim", {100, 0, 96}));
    EXPECT_TRUE(Ghosts().empty());
    EXPECT_FALSE(log.Messages(engine::LogLevel::Warning).empty());
    // Other warnings may be logged as well, so the lines are searched for this text.
    bool warned = false;
    for (const std::string& line : log.Messages(engine::LogLevel::Warning)) warned |= line.find("NO VALID POINT!") != std::string::npos;
    EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace gloam::testing
