/*
 * Builds a complete hero in code, along with enemies, breakables and walls, for the fixtures that
 * derive from HeroFixture. The constructor sets up the time step, the layer name and the player
 * state. MakeHero then works from the parts to the whole: model and animator, weapons, the attack
 * manager that gathers them, targeting and input, and last the character that is wired to them.
 * Derived fixtures add weapons through AddAttacks, and tests steer the hero through ScriptedInput
 * and the pointers kept at the end of the class.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/CombatUtility.h"
#include "game/combat/Pushback.h"
#include "game/enemies/IEnemy.h"
#include "game/hero/DodgeRollAbility.h"
#include "game/hero/PlayerAnimationEventDispatcher.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/TargetingModulePlayer.h"
#include "game/hero/RootMotionHandler.h"
#include "game/hero/UserAlternateAttack.h"
#include "game/hero/UserRangedAttack.h"
#include "game/hero/UserMeleeAttackBasicSword.h"
#include "game/hero/UserMeleeAttackFireSword.h"
#include "game/hero/UserMeleeAttackLifestealSword.h"
#include "game/hero/UserMeleeAttackStormSword.h"
#include "game/input/IPlayerInputHandler.h"
#include "game/levels/LevelController.h"
#include "game/levels/PlayerCharacterDeathCondition.h"
#include "game/progression/PlayerState.h"
#include "tests/game/combat/FighterFixture.h"

namespace gloam::testing {

// An enemy as the hero's targeting and swords see it: tagged "Enemy" on the characters' layer.
class Target final : public Character, public IEnemy {
public:
    // A target is made without an animator, so it has no events to hook to.
    void HookToAnimationEvents() override {}
};

// An input handler that the test steers by hand.
class ScriptedInput final : public engine::Behaviour, public IPlayerInputHandler {
public:
    float GetCurrentSpeed() override { return speed; }
    float GetRotationSpeedModifier() override { return 1.0f; }
    engine::Vector3 LastMoveInputVector() const override { return move; }
    JoystickState joystickState() const override { return state; }
    int TapBuffer() const override { return taps; }
    // Uses up one buffered tap. There is no floor, so a call with no taps left makes the count
    // negative.
    void AlternateAttack() override { --taps; }
    void SetHoldEnabled(bool allow) override { holdEnabled = allow; }
    void SetTapEnabled(bool allow) override { tapEnabled = allow; }

    float speed = 0.0f;
    engine::Vector3 move;
    JoystickState state = JoystickState::MOVE;
    int taps = 0;
    bool holdEnabled = false;
    bool tapEnabled = false;
};

// An alternate weapon that spends its energy when it starts and whose shot does nothing.
class TestAlternate final : public UserAlternateAttack {
public:
    using UserAlternateAttack::PerformAttack;
    void PreAttack(AttackTargetingData data) override {
        UserAlternateAttack::PreAttack(data);
        // Counted before the energy is used, so a start is counted whatever TryUse makes of the
        // request.
        ++starts;
        Character()->energyPoints.TryUse(EnergyNeeded());
    }
    // An override hides the other overloads of its name in the base class; the using declaration
    // above keeps them callable.
    void PerformAttack() override {}
    void PostAttack() override {
        UserAlternateAttack::PostAttack();
        ++ends;
    }
    int starts = 0;
    int ends = 0;
};

// A ranged weapon that only gives the hero its search range.
class TestRanged final : public UserRangedAttack {
protected:
    void FireProjectile() override {}
};

// The hero as the prefab builds it, in code: the real animator controller on its model with the event
// dispatcher and root motion, the attack manager with a basic sword (id 0) and an alternate weapon (id 0),
// the touch targeting module, the dodge roll and a scripted input handler. Looks along +z from the origin.
class HeroFixture : public FighterFixture {
protected:
    static constexpr int kHeroLayer = 9;

    HeroFixture() {
        // The fixed step is made as long as the fixture's frame, so that physics and frames
        // advance together and timings repeat from run to run.
        engine::Time::SetFixedDeltaTime(kFrame);
        engine::LayerMask::SetLayerName(kHeroLayer, "Player");
        playerState = &Create("PlayerState").AddComponent<PlayerState>();
    }
    // Layer names are shared by the whole process, so they are put back for the next test.
    ~HeroFixture() override { engine::LayerMask::ResetNames(); }

    // Loaded on first use and then shared by later heroes, which cannot change it because it is
    // const.
    static std::shared_ptr<const engine::AnimatorController> HeroController() {
        static const auto controller = engine::AnimatorControllerLoader::Load(GLOAM_SOURCE_DIR "/content/animators/Hero.json");
        return controller;
    }

    // Makes a new LevelController on each call, so a test calls it once per scene.
    void SetGameplayType(GameplayType type) {
        auto settings = std::make_shared<GeneralGameSettings>();
        settings->GameplayType = type;
        auto& level = Create("LevelController").AddComponent<LevelController>();
        level.settings = settings;
        // A level needs a condition to run.
        level.failureConditions = {&Create("HeroDeath").AddComponent<PlayerCharacterDeathCondition>()};
    }

    // More weapons for the hero's attack manager, which takes its weapons when it is made.
    virtual void AddAttacks(engine::Transform& /*attacks*/) {}

    // Reach 3, arc 90°, exactly 10 a hit, no critical hits.
    template <class T>
    static T& MakeSword(std::string name, engine::GameObject& attacks, int id) {
        T& made = engine::GameObject::Create(std::move(name), attacks.transform()).AddComponent<T>();
        made.AttackID = id;
        made.maxRange = 3.0f;
        made.meleeAngle = 90.0f;
        made.attackConfirmationDelay = 0.25f;
        // No critical hits and equal multipliers remove the chance from a hit. That is why the
        // tests can compare hit points with exact numbers.
        made.criticalChance.baseValue = 0.0f;
        made.userDamage.baseValue.singleValue = 10.0f;
        made.userDamage.baseValue.lowMultiplier = 1.0f;
        made.userDamage.baseValue.highMultiplier = 1.0f;
        return made;
    }

    // Replaces the pointers kept at the end of the class, so after a second call they lead to the
    // newer hero's parts.
    PlayerCharacter& MakeHero(engine::Vector3 position = {}) {
        engine::GameObject& root = Create("Hero");
        root.tag = "Player";
        root.SetLayer(kHeroLayer);
        root.transform().SetPosition(position);
        engine::GameObject& model = engine::GameObject::Create("Model", root.transform());
        auto& heroAnimator = model.AddComponent<engine::Animator>();
        heroAnimator.SetRuntimeAnimatorController(HeroController());
        auto& dispatcher = model.AddComponent<PlayerAnimationEventDispatcher>();
        model.AddComponent<RootMotionHandler>();

        engine::GameObject& attacks = engine::GameObject::Create("Attacks", root.transform());
        // Ids are told apart within a kind of weapon: this sword and the alternate weapon below
        // both go by 0.
        sword = &MakeSword<UserMeleeAttackBasicSword>("Sword", attacks, 0);
        fireSword = &MakeSword<UserMeleeAttackFireSword>("FireSword", attacks, 1);
        lifestealSword = &MakeSword<UserMeleeAttackLifestealSword>("LifestealSword", attacks, 2);
        stormSword = &MakeSword<UserMeleeAttackStormSword>("StormSword", attacks, 3);
        alternate = &engine::GameObject::Create("Alternate", attacks.transform()).AddComponent<TestAlternate>();
        ranged = &engine::GameObject::Create("Gun", attacks.transform()).AddComponent<TestRanged>();
        ranged->MaxRange = 10.0f;
        // Has to stay between the weapons above and the manager below: a weapon added after the
        // manager would not be among those it takes.
        AddAttacks(attacks.transform());
        auto& manager = attacks.AddComponent<PlayerAttacksManager>();

        auto& targeting = engine::GameObject::Create("Targeting", root.transform()).AddComponent<TargetingModulePlayer>();
        // Walls are in the sight mask so that they can stand between the hero and an enemy.
        // Characters alone are ignored when retargeting.
        targeting.lineOfSightLayerMask = CombatUtility::CharacterLayer | CombatUtility::BreakablesLayer | kWallLayerMask;
        targeting.retargetingIgnoreLayer = CombatUtility::CharacterLayer;
        input = &engine::GameObject::Create("Input", root.transform()).AddComponent<ScriptedInput>();
        roll = &engine::GameObject::Create("DodgeRoll", root.transform()).AddComponent<DodgeRollAbility>();

        // Added when its parts exist, and wired straight away with no frame in between, so its
        // first frame finds the references set.
        auto& hero = root.AddComponent<PlayerCharacter>();
        hero.animator = &heroAnimator;
        hero.animationEventDispatcher = &dispatcher;
        hero.attackManager = &manager;
        // One module serves both ways of playing, so a test that disables targetingModuleKeyboard
        // turns off the mobile targeting as well. The input handler is shared in the same way.
        hero.targetingModuleMobile = &targeting;
        hero.targetingModuleKeyboard = &targeting;
        hero.mobileInputHandler = SerializableInterface<IPlayerInputHandler>(&input->gameObject());
        hero.pcInputHandler = hero.mobileInputHandler;
        hero.agent = &root.AddComponent<engine::NavMeshAgent>();
        engine::GameObject& firePoint = engine::GameObject::Create("FirePoint", root.transform());
        // Half a unit ahead of the hero and one unit up, level with the bodies of the targets, so
        // a shot fired straight ahead meets them.
        firePoint.transform().SetLocalPosition({0, 1, 0.5f});
        hero.firePosition = &firePoint.transform();
        hero.hitPoints = PointsWithUIStat("HitPoints", 100.0f);
        hero.energyPoints = EnergyPoints("EnergyPoints", 100.0f);
        // This is the 5 that the tests expect back for a hit, for example 50 to 55 after a swing.
        hero.energyRecovery.baseValue = 5.0f;
        hero.energyRecovery.OnAfterLoad();
        hero.movementSpeed = MovementSpeedStat("MovementSpeed", 5.0f);
        auto& body = root.AddComponent<engine::CapsuleCollider>();
        body.SetCenter({0, 1, 0});
        // As a trigger the body is found by overlap checks but does not block or push other
        // colliders.
        body.SetIsTrigger(true);
        root.AddComponent<Pushback>().pushbackFrames = 4;
        return hero;
    }

    // On the characters' layer with its body one unit up, where sight lines run.
    Target& MakeTarget(std::string name, engine::Vector3 position, float hitPoints = 100.0f) {
        auto& target = MakeFighter<Target>(std::move(name), position, hitPoints);
        target.gameObject().tag = "Enemy";
        // Relies on MakeFighter having added the sphere collider; the pointer is used without a
        // check.
        target.GetComponent<engine::SphereCollider>()->SetCenter({0, 1, 0});
        return target;
    }

    BreakableObject& MakeBreakable(std::string name, engine::Vector3 position, float hitPoints = 30.0f) {
        engine::GameObject& object = Create(std::move(name));
        object.tag = "BreakableObstacles";
        // This number has to be covered by CombatUtility::BreakablesLayer, which the targeting
        // mask uses, or the hero would not see the object.
        object.SetLayer(13);
        object.transform().SetPosition(position);
        auto& collider = object.AddComponent<engine::SphereCollider>();
        collider.SetCenter({0, 0.5f, 0});
        collider.SetIsTrigger(true);
        auto& breakable = object.AddComponent<BreakableObject>();
        // With the default of 30 it survives two sword hits of 10 and breaks on the third.
        breakable.hitPoints = PointsWithUIStat("HitPoints", hitPoints);
        return breakable;
    }

    static constexpr int kWallLayer = 14;
    // A layer is an index and a mask is a bit: layer 14 becomes 1 << 14 = 16384. MakeHero can use
    // it above this line because member function bodies see the whole class.
    static constexpr int kWallLayerMask = 1 << kWallLayer;

    engine::GameObject& MakeWall(engine::Vector3 position) {
        engine::GameObject& wall = Create("Wall");
        wall.SetLayer(kWallLayer);
        wall.transform().SetPosition(position);
        // The box is centred on the wall's position, so at y 0 it reaches from -2 to 2 and covers
        // the sight lines one unit up. It is solid, not a trigger.
        wall.AddComponent<engine::BoxCollider>().SetSize({4, 4, 0.2f});
        return wall;
    }

    // None of these own their object; the scene does. Apart from playerState they are null until
    // MakeHero has run, and they dangle once the scene is gone.
    PlayerState* playerState = nullptr;
    UserMeleeAttackBasicSword* sword = nullptr;
    UserMeleeAttackFireSword* fireSword = nullptr;
    UserMeleeAttackLifestealSword* lifestealSword = nullptr;
    UserMeleeAttackStormSword* stormSword = nullptr;
    TestAlternate* alternate = nullptr;
    TestRanged* ranged = nullptr;
    ScriptedInput* input = nullptr;
    DodgeRollAbility* roll = nullptr;
};

}  // namespace gloam::testing
