/*
 * Checks when gameplay conditions report to their watcher. The parameterised test builds one
 * common scene, adds the condition of the current case, starts tracking and compares the watcher's
 * count after each step with the expected one. The smaller tests after it call Check directly, to
 * see what a condition concludes from the scene itself, and cover a condition set up without
 * targets. Most steps send an event by hand, so an event can arrive without the change in the
 * scene that would normally go with it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/BreakableObject.h"
#include "game/combat/Damage.h"
#include "game/levels/CharacterDeathCondition.h"
#include "game/levels/CharacterReachedColliderCondition.h"
#include "game/levels/CharacterTakesDamageFromTrapsCondition.h"
#include "game/levels/ClearAllEnemiesCondition.h"
#include "game/levels/ClearSpecificBreakableObjects.h"
#include "game/levels/ClearSpecificEnemiesCondition.h"
#include "game/levels/PlayerCharacterDeathCondition.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

using gloam::AttackType;
using gloam::EventManager;
using gloam::EventParam;
using gloam::GameplayCondition;
using gloam::testing::TestEnemy;
using gloam::testing::TestHero;

// Counts reports and does not ask which condition sent them, so one watcher can serve several
// conditions at once.
class CountingWatcher final : public gloam::IGameplayConditionWatcher {
public:
    void ConditionMet(GameplayCondition&) override { ++reports; }
    int reports = 0;
};

// The scene every case plays in: two enemies, an enemy outside any list, the hero, two crates and a gate
// collider; the case adds its condition, which the watcher then tracks.
struct Scene {
    // These pointers do not own anything. They are filled while the level loads and are good only
    // as long as that scene lives.
    TestEnemy* ratA;
    TestEnemy* ratB;
    TestEnemy* outsider;
    TestHero* hero;
    engine::GameObject* crateA;
    engine::GameObject* crateB;
    engine::GameObject* gate;
};

struct ConditionCase {
    std::string name;
    // Puts the condition on the given object and returns it. It is called after the characters and
    // crates exist, so its lists can refer to them.
    std::function<GameplayCondition&(engine::GameObject&, Scene&)> add;
    // Each step happens in turn; `reportsAfter` holds the watcher's count after each.
    std::vector<std::function<void(Scene&)>> steps;
    // The counts are running totals, one for each step: 0, 0, 1 means that the third step brings
    // the first report.
    std::vector<int> reportsAfter;
};

// Only announces a death. The object keeps its hit points and stays in the scene, so a condition
// that looks at the object itself finds it unchanged.
void Death(engine::GameObject& object) {
    EventManager::TriggerEvent(EventManager::CharacterDeath, EventParam::NewInstance(&object, {}));
}
// Announces 5 points of damage without applying them; the cases differ only in the victim and the
// attack type.
void Hurt(engine::GameObject& victim, AttackType type) {
    auto damage = std::make_shared<gloam::Damage>(5.0f, false, type, nullptr);
    EventManager::TriggerEvent(EventManager::OnCharacterTakesDamage, EventParam::NewInstance(&victim, {}, damage));
}

class GameplayConditionTest : public gloam::testing::LevelFixture,
                              public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(GameplayConditionTest, ReportsExactlyWhenItsEventsSaySo) {
    const ConditionCase& c = GetParam();
    Scene scene{};
    GameplayCondition* condition = nullptr;
    LoadLevel([&] {
        scene.ratA = &MakeCharacter<TestEnemy>("RatA", 10, "Enemy");
        scene.ratB = &MakeCharacter<TestEnemy>("RatB", 10, "Enemy");
        scene.outsider = &MakeCharacter<TestEnemy>("Outsider", 10, "Enemy");
        scene.hero = &MakeCharacter<TestHero>("Hero", 10, "Player");
        scene.crateA = &Create("CrateA");
        scene.crateA->AddComponent<gloam::BreakableObject>();
        scene.crateB = &Create("CrateB");
        scene.crateB->AddComponent<gloam::BreakableObject>();
        scene.gate = &Create("Gate");
        condition = &c.add(Create("Condition"), scene);
    });
    CountingWatcher watcher;
    // Connected before tracking starts, so a report made right at the start would be counted as
    // well.
    condition->watcher = &watcher;
    StepFrames(1);
    condition->StartTracking();
    // Has to stop the test on a mismatch, because the loop uses the index of a step to read the
    // expected count.
    ASSERT_EQ(c.steps.size(), c.reportsAfter.size());
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        c.steps[i](scene);
        EXPECT_EQ(watcher.reports, c.reportsAfter[i]) << "after step " << i;
    }
    // Tracking ends while the watcher, a local of this test, still exists to receive a report.
    condition->StopTracking();
}

std::vector<engine::Ref<engine::GameObject>> Objects(std::initializer_list<engine::GameObject*> objects) {
    return {objects.begin(), objects.end()};
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GameplayConditionTest,
    ::testing::Values(
        ConditionCase{"SpecificEnemiesWaitForTheLastOfTheList",
                      [](engine::GameObject& o, Scene& s) -> GameplayCondition& {
                          // Two enemies are listed. The outsider dies between them and must not
                          // stand in for the second, so the report waits for ratB.
                          auto& c = o.AddComponent<gloam::ClearSpecificEnemiesCondition>();
                          c.charactersToClear = Objects({&s.ratA->gameObject(), &s.ratB->gameObject()});
                          return c;
                      },
                      {[](Scene& s) { Death(s.ratA->gameObject()); }, [](Scene& s) { Death(s.outsider->gameObject()); },
                       [](Scene& s) { Death(s.ratB->gameObject()); }},
                      {0, 0, 1}},
        ConditionCase{"CharacterDeathWaitsForItsTargets",
                      [](engine::GameObject& o, Scene& s) -> GameplayCondition& {
                          // RatB is an enemy too but is not a target, so its death leaves the
                          // count at 0.
                          auto& c = o.AddComponent<gloam::CharacterDeathCondition>();
                          c.targetCharacters = Objects({&s.ratA->gameObject()});
                          return c;
                      },
                      {[](Scene& s) { Death(s.ratB->gameObject()); }, [](Scene& s) { Death(s.ratA->gameObject()); }},
                      {0, 1}},
        ConditionCase{"AllEnemiesCountsADisabledEnemyAsGone",
                      [](engine::GameObject& o, Scene&) -> GameplayCondition& {
                          // There is no list here, so the three enemies of the scene all matter.
                          // One is killed and one switched off, which leaves the outsider; its
                          // death brings the report.
                          return o.AddComponent<gloam::ClearAllEnemiesCondition>();
                      },
                      {[](Scene& s) { s.ratA->Kill(); }, [](Scene& s) { s.ratB->gameObject().SetActive(false); },
                       [](Scene& s) { s.outsider->Kill(); }},
                      {0, 0, 1}},
        ConditionCase{"TrapsHurtOnlyTheHeroWithEnvironmentDamage",
                      [](engine::GameObject& o, Scene&) -> GameplayCondition& {
                          // Victim and attack type must both fit. The first step has the right
                          // type on a rat, the second the hero with a melee hit, and only the
                          // third has both.
                          return o.AddComponent<gloam::CharacterTakesDamageFromTrapsCondition>();
                      },
                      {[](Scene& s) { Hurt(s.ratA->gameObject(), AttackType::Environment); },
                       [](Scene& s) { Hurt(s.hero->gameObject(), AttackType::Melee); },
                       [](Scene& s) { Hurt(s.hero->gameObject(), AttackType::Environment); }},
                      {0, 0, 1}},
        ConditionCase{"ReachedColliderNeedsItsColliderAndAnAllowedObject",
                      [](engine::GameObject& o, Scene& s) -> GameplayCondition& {
                          // Each of the first two steps gets one half wrong: a rat at the gate,
                          // then the hero at a crate. Only the hero at the gate reports.
                          auto& c = o.AddComponent<gloam::CharacterReachedColliderCondition>();
                          c.targetColliderObject = s.gate;
                          c.objectsAllowedToInteract = Objects({&s.hero->gameObject()});
                          return c;
                      },
                      {[](Scene& s) {
                           // The first object of the event is the collider that was reached, the
                           // second the one who reached it.
                           EventManager::TriggerEvent(EventManager::LevelEventColliderReached,
                                                      EventParam::NewInstance(s.gate, &s.ratA->gameObject()));
                       },
                       [](Scene& s) {
                           EventManager::TriggerEvent(EventManager::LevelEventColliderReached,
                                                      EventParam::NewInstance(s.crateA, &s.hero->gameObject()));
                       },
                       [](Scene& s) {
                           EventManager::TriggerEvent(EventManager::LevelEventColliderReached,
                                                      EventParam::NewInstance(s.gate, &s.hero->gameObject()));
                       }},
                      {0, 0, 1}},
        ConditionCase{"BreakablesReportByEventOrByCheck",
                      [](engine::GameObject& o, Scene& s) -> GameplayCondition& {
                          // After crateA breaks, a death event names crateB while that crate is
                          // still whole. The count stays at 0 until crateB is really broken.
                          auto& c = o.AddComponent<gloam::ClearSpecificBreakableObjects>();
                          c.breakableObjectToClear = Objects({s.crateA, s.crateB});
                          return c;
                      },
                      {[](Scene& s) { s.crateA->GetComponent<gloam::BreakableObject>()->Break(); },
                       [](Scene& s) { Death(*s.crateB); },
                       [](Scene& s) { s.crateB->GetComponent<gloam::BreakableObject>()->Break(); }},
                      {0, 0, 1}},
        ConditionCase{"HeroDeathIsTheHerosOnly",
                      [](engine::GameObject& o, Scene&) -> GameplayCondition& {
                          return o.AddComponent<gloam::PlayerCharacterDeathCondition>();
                      },
                      {[](Scene& s) { Death(s.ratA->gameObject()); }, [](Scene& s) { Death(s.hero->gameObject()); }},
                      {0, 1}}),
    [](const auto& info) { return info.param.name; });

// Needs no parameters, so it stands apart from the fixture above while using the same kind of
// level.
class ConditionCheckTest : public gloam::testing::LevelFixture {};

TEST_F(ConditionCheckTest, CheckJudgesFromTheSceneAndSkipsDestroyedEntries) {
    engine::GameObject* crate = nullptr;
    engine::GameObject* gone = nullptr;
    TestEnemy* rat = nullptr;
    gloam::ClearSpecificBreakableObjects* breakables = nullptr;
    gloam::ClearSpecificEnemiesCondition* enemies = nullptr;
    LoadLevel([&] {
        crate = &Create("Crate");
        crate->AddComponent<gloam::BreakableObject>();
        // A bare object with neither a breakable nor a character on it. It goes into both lists,
        // so one destroyed object tests both conditions.
        gone = &Create("Gone");
        rat = &MakeCharacter<TestEnemy>("Rat", 10, "Enemy");
        breakables = &Create("Breakables").AddComponent<gloam::ClearSpecificBreakableObjects>();
        breakables->breakableObjectToClear = Objects({crate, gone});
        enemies = &Create("Enemies").AddComponent<gloam::ClearSpecificEnemiesCondition>();
        enemies->charactersToClear = Objects({&rat->gameObject(), gone});
    });
    CountingWatcher watcher;
    breakables->watcher = &watcher;
    enemies->watcher = &watcher;
    StepFrames(1);
    // Destroyed only after the conditions have had their first frame, so the entry was valid at
    // first. The next frame lets the destruction finish before the checks.
    engine::Object::Destroy(*gone);
    StepFrames(1);
    // The crate is whole and the rat alive, so a destroyed entry must not make either list count
    // as cleared.
    breakables->Check();
    enemies->Check();
    EXPECT_EQ(watcher.reports, 0);
    crate->GetComponent<gloam::BreakableObject>()->Break();
    // Set directly, with no death event sent by the test, so the report has to come from Check
    // reading the rat's state.
    rat->hitPoints.SetCurrentValue(0);
    breakables->Check();
    enemies->Check();
    // Both conditions share the watcher, so 2 is one report from each.
    EXPECT_EQ(watcher.reports, 2);
}

TEST_F(ConditionCheckTest, ACharacterDeathConditionWithoutTargetsIsUnusable) {
    LoadLevel([&] { Create("Condition").AddComponent<gloam::CharacterDeathCondition>(); });
    StepFrames(1);
    // Asserted and not just expected, because the next line reads the first message and needs it
    // to exist.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_NE(log.Messages(engine::LogLevel::Error)[0].find("No characters specified for character death level end condition!"),
              std::string::npos);
    // The error was wanted here, so it is taken out of the log before the fixture finishes.
    log.Clear();
}

}  // namespace
