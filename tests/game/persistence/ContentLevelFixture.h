#pragma once

#include <memory>
#include <string>

#include "engine/core/ObjectQueries.h"
#include "engine/core/Scene.h"
#include "engine/save/SaveStore.h"
#include "game/Game.h"
#include "game/hero/PlayerCharacter.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/ActManager.h"
#include "game/progression/PlayerState.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestActBoot.h"

namespace gloam::testing {

// The game's content with its test levels, started the way `gloamreach --scene N` starts one. The save system's
// flags live for the whole process, so each test begins with them cleared.
class ContentLevelFixture : public SceneFixture {
protected:
    static constexpr int kTestLevel1 = 6;
    static constexpr int kTestLevel2 = 7;

    explicit ContentLevelFixture(engine::ApplicationOptions options = Options(1234))
        : SceneFixture(WithContent(std::move(options))) {
        SaveSystem::SetLoadLastCheckpointOnNextStart(false);
        SaveSystem::SetSetStartingLives(false);
        RegisterGame(app());
    }

    void TearDown() override {
        for (const std::string& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << "logged: " << line;
    }

    // The boot scene's kept objects with the test act, then the level before its first frame.
    void StartAt(int buildIndex) {
        RegisterBootWithTestAct(scenes());
        scenes().LoadNow(0);
        auto acts = ActManager::Instance();
        acts->SetCurrentAct(acts->GetActDataFromSceneIndex(buildIndex));
        scenes().LoadNow(buildIndex);
        recorder = std::make_unique<EventRecorder>();
    }
    // Loads the active level again as the game does, and runs until the save system has restored it.
    void Reload() {
        scenes().LoadScene(ActiveScene());
        StepFrames(1);
        recorder = std::make_unique<EventRecorder>();
        StepFrames(2);
    }

    int ActiveScene() { return scenes().GetActiveScene().buildIndex(); }
    PlayerCharacter& Hero() { return *engine::FindObjectOfType<PlayerCharacter>(); }
    PlayerState& State() { return *PlayerState::Instance(); }
    SaveSystem& Saves() { return *SaveSystem::Instance(); }
    engine::GameObject* Named(const char* name) { return engine::GameObject::Find(name); }
    engine::SaveStore& store() { return app().GetService<engine::SaveStore>(); }
    void ClearWarnings() { log.Clear(); }

    std::unique_ptr<EventRecorder> recorder;

private:
    static engine::ApplicationOptions WithContent(engine::ApplicationOptions options) {
        options.contentPath = GLOAM_SOURCE_DIR "/content";
        return options;
    }
};

}  // namespace gloam::testing
