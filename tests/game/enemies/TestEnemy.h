#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/enemies/EnemyCharacter.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace gloam::testing {

// An enemy whose machine the test builds, before its first frame.
class TestEnemy final : public EnemyCharacter {
public:
    std::function<void(TestEnemy&)> setup;
    using EnemyCharacter::At;

protected:
    void SetupStateMachine() override {
        if (setup) setup(*this);
    }
};

// A bare enemy in code: agent, obstacle, dispatcher, sight of 12 over the floor and the hero's layers.
inline TestEnemy& MakeTestEnemy(engine::Vector3 position, std::function<void(TestEnemy&)> setup) {
    engine::GameObject& object = engine::GameObject::Create("TestEnemy");
    object.tag = "Enemy";
    object.SetLayer(8);
    object.transform().SetPosition(position);
    auto& enemy = object.AddComponent<TestEnemy>();
    enemy.setup = std::move(setup);
    enemy.agent = &object.AddComponent<engine::NavMeshAgent>();
    enemy.agent->height = 1.0f;
    enemy.obstacle = &object.AddComponent<engine::NavMeshObstacle>();
    enemy.animationEventDispatcher = &object.AddComponent<EnemyAnimationEventDispatcher>();
    enemy.movementSpeed = MovementSpeedStat("MovementSpeed", 3.5f);
    enemy.hitPoints = PointsWithUIStat("HitPoints", 50);
    enemy.visibilityRange = 12;
    enemy.cutoffDistance = 0.5f;
    enemy.stuckTimeThreshold = 1.0f;
    enemy.stuckSpeedThreshold = 0.05f;
    enemy.lineOfSightMask = 1 | (1 << 9);
    enemy.rotationSpeed = 10;
    return enemy;
}

}  // namespace gloam::testing
