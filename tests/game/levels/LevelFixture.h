/*
 * Builds level scenes in code for the level tests, on top of SceneFixture. LoadLevel creates the
 * event bus, runs the test's callback to fill the scene, and then starts a recorder for the events
 * that follow; AddController and MakeCharacter supply the usual contents.
 */
#pragma once

#include <iostream>
#include <string>

#include "engine/assets/DataAsset.h"
#include "game/combat/Character.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GeneralGameSettings.h"
#include "game/hero/PlayerCharacter.h"
#include "game/levels/LevelController.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {

// The smallest enemy, and the hero without its weapons.
class TestEnemy final : public Character, public IEnemy {
public:
    void HookToAnimationEvents() override {}
};
using TestHero = PlayerCharacter;

// A level scene built in code: the event bus first, then whatever the test adds.
class LevelFixture : public SceneFixture {
protected:
    static constexpr int kLevel = 3;

    using SceneFixture::SceneFixture;

    // An error left in the log fails the test, so a test that provokes one must check it and clear
    // the log.
    void TearDown() override {
        for (const std::string& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << "logged: " << line;
    }

    // The recorder is made after the scene, so it misses what is raised while the callback builds.
    // A further load replaces it, and the earlier counts are gone.
    template <class Build>
    void LoadLevel(Build build, int buildIndex = kLevel) {
        LoadScene(buildIndex, "Level" + std::to_string(buildIndex), [this, build](engine::Scene&) {
            Create("Events").AddComponent<EventManager>();
            build();
        });
        recorder = std::make_unique<EventRecorder>();
    }

    LevelController& AddController(GameplayType type = GameplayType::MOBILE) {
        auto settings = engine::DataAsset::Create<GeneralGameSettings>();
        settings->GameplayType = type;
        auto& controller = Create("Level").AddComponent<LevelController>();
        controller.settings = settings;
        return controller;
    }

    template <class T>
    T& MakeCharacter(std::string name, float hitPoints, std::string tag = "Untagged") {
        engine::GameObject& object = Create(std::move(name));
        // The tag is set before the component is added, so the character has it from the start;
        // the hit points come after and replace the component's own.
        object.tag = std::move(tag);
        auto& character = object.AddComponent<T>();
        character.hitPoints = PointsWithUIStat("HitPoints", hitPoints);
        return character;
    }

    std::unique_ptr<EventRecorder> recorder;
};

}  // namespace gloam::testing
