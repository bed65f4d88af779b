/*
 * Follows a run through the event bus and the autopilot's callbacks, and keeps the tallies and
 * flags PlaySession judges it by. Hear sorts events by name: milestones go through Tell, which
 * prints a line and counts as progress, while kills, breaks and orbs go straight to Progress and
 * print nothing. Two clocks result: lastChange_ moves with level, act and victory changes,
 * lastProgress_ with any step forward. Both are in game time.
 */
#include "RunReport.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/foundation/EventBusTap.h"
#include "game/foundation/EventManager.h"

namespace gloam {
namespace {

std::string SceneName() {
    const engine::Scene& scene = engine::Application::Current().sceneManager().GetActiveScene();
    return fmt::format("{} (build index {})", scene.name(), scene.buildIndex());
}

// The target may already be gone when its event is heard, so null counts as no enemy.
bool IsEnemy(const engine::GameObject* object) {
    return object != nullptr && (object->tag == "Enemy" || object->tag == "Boss");
}

}  // namespace

RunReport::RunReport(std::ostream& out) : out_(out) {
    listener_ = engine::Application::Current().GetService<EventBusTap>().onRaise.Add(
        [this](std::string_view name, const EventParam& param) { Hear(name, param); });
}

RunReport::~RunReport() {
    if (EventBusTap* tap = EventBusTap::Current()) tap->onRaise.Remove(listener_);
}

void RunReport::Tell(std::string_view what) {
    // The time is padded to eight characters, so 12.5 prints as "[   12.50]" and the texts line
    // up.
    out_ << fmt::format("[{:8.2f}] {}\n", engine::Time::timeAsDouble(), what);
    Progress(what);
}

void RunReport::Screen(const std::string& kind) {
    if (kind.empty()) return;
    // This is what Won looks for in a run from the boot scene; the time stamped here starts the
    // short wait before such a run ends.
    if (kind == "VictoryMenu") {
        victory_ = true;
        lastChange_ = engine::Time::timeAsDouble();
    }
    Tell("screen: " + kind);
}

void RunReport::Progress(std::string_view what) {
    lastProgress_ = engine::Time::timeAsDouble();
    lastProgressWhat_ = what;
}

void RunReport::Hear(std::string_view name, const EventParam& param) {
    using Bus = EventManager;
    if (name == Bus::CharacterIsKilled) {
        // A killed character without an enemy tag leaves the tally alone, yet it still counts as
        // progress and puts off the stuck check.
        enemiesKilled_ += IsEnemy(param.EventTarget().Get()) ? 1 : 0;
        Progress("a kill");
        return;
    }
    if (name == Bus::ObjectBroken || name == Bus::CharacterCollectedOrb) {
        Progress(name == Bus::ObjectBroken ? "a break" : "an orb taken");
        return;
    }
    if (name == Bus::LevelStarted) {
        // Without this a retried level would still count as failed, and Over would end the run ten
        // seconds into the retry.
        failedLast_ = false;
        lastChange_ = engine::Time::timeAsDouble();
        Tell("level started: " + SceneName());
    } else if (name == Bus::LevelComplete) {
        ++levelsCleared_;
        lastChange_ = engine::Time::timeAsDouble();
        Tell("level completed: " + SceneName());
    } else if (name == Bus::LevelFailed) {
        ++levelsFailed_;
        failedLast_ = true;
        lastChange_ = engine::Time::timeAsDouble();
        Tell("level failed: " + SceneName());
    } else if (name == Bus::LastActLevelCompleted) {
        // Stays set when another level starts, since nothing here clears it; a run started at a
        // level is won from this point on.
        actCompleted_ = true;
        lastChange_ = engine::Time::timeAsDouble();
        Tell("act completed");
    } else if (name == Bus::OnChestOpened) {
        Tell("chest opened");
    } else if (name == Bus::PlayerJumpOutOfPortalCompleted) {
        Tell("out of the portal");
    } else if (name == Bus::OnWaveSpawnActivated) {
        Tell("wave started");
    } else if (name == Bus::WaveCleared) {
        Tell("wave cleared");
    } else if (name == Bus::OnCheckpointReached) {
        // The origin may be gone by now, so its name falls back to "-" as in the event log.
        const engine::GameObject* checkpoint = param.EventOrigin().Get();
        Tell("checkpoint reached: " + (checkpoint != nullptr ? checkpoint->name : std::string("-")));
    }
}

}  // namespace gloam
