/*
 * Knocks a character back over several frames with a force that fades linearly. PushbackCharacter
 * checks the request and starts a routine, which takes over the agent, moves it once per frame and
 * hands it back through FinishOne. Pushes may overlap, and a shared counter delays the hand-back
 * until the last one ends.
 */
#include "game/combat/Pushback.h"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/combat/Character.h"
#include "game/foundation/EventManager.h"

namespace gloam {
namespace {

// The first step has full force and the last is still above zero: force 1 over 4 frames gives 1,
// 0.75, 0.5 and 0.25, 2.5 in all.
float Step(float force, int frame, int frames) {
    return force * (1.0f - static_cast<float>(frame) / static_cast<float>(frames));
}

// A factor of 0.5 on 5 frames is 2.5 and gives 2, while 3.5 gives 4; negative or NaN products give
// 0.
int FrameCount(float timeFactor, int pushbackFrames) {
    // Halves go to the even neighbour.
    float frames = std::nearbyint(timeFactor * static_cast<float>(pushbackFrames));
    return frames > 0.0f ? static_cast<int>(std::min(static_cast<double>(frames), static_cast<double>(INT_MAX))) : 0;
}

}  // namespace

void Pushback::Awake() { _character = GetComponent<Character>(); }

Character* Pushback::Owner() {
    if (_character == nullptr) _character = GetComponent<Character>();
    return _character.Get();
}

void Pushback::PushbackCharacter(std::optional<PushbackData> data) {
    if (!data) return;
    const engine::Vector3& d = data->direction;
    // The y component is not checked because the routine drops it.
    if (!std::isfinite(d.x) || !std::isfinite(d.z) || !std::isfinite(data->forceFactor) ||
        !std::isfinite(data->timeFactor)) {
        throw std::invalid_argument("Pushback on " + gameObject().DebugName() + " needs a finite direction and factors");
    }
    if (Owner() == nullptr) return;
    StartRoutine(PushbackRoutine(*data));
}

engine::Routine Pushback::PushbackRoutine(PushbackData data) {
    engine::Vector3 direction(data.direction.x, 0.0f, data.direction.z);
    Character* character = _character.Get();
    character->PushbackActive = true;
    // Each increment is paired with one FinishOne, on the early exit as well as at the end.
    ++_activePushbacks;
    if (engine::NavMeshAgent* agent = character->Agent()) {
        agent->updateRotation = false;
        agent->updateUpAxis = false;
    }
    character->MakeObstacle(false, true);
    character->ResolveObstacleState(true);

    float force = pushbackForce * data.forceFactor;
    int frames = FrameCount(data.timeFactor, pushbackFrames);
    // These totals are shared, so a new push restarts them even while an older one runs.
    _passedDistance = 0.0f;
    _totalDistance = 0.0f;
    for (int j = 0; j < frames; ++j) _totalDistance += Step(force, j, frames);

    for (int i = 0; i < frames; ++i) {
        // Character and agent are fetched again each frame, since either may go away between
        // frames; that exit raises no event.
        character = _character.Get();
        engine::NavMeshAgent* agent = character != nullptr ? character->Agent() : nullptr;
        if (agent == nullptr || !agent->enabled()) {
            FinishOne();
            co_return;
        }
        float step = Step(force, i, frames);
        _passedDistance += step;
        // The direction is not normalized, so its length scales the distance too.
        agent->Move(direction * step);
        co_await engine::NextFrame{};
    }
    FinishOne();
    EventManager::TriggerEvent(EventManager::CharacterPushedBack, EventParam(engine::Ref<engine::GameObject>(&gameObject()), {}));
    co_await engine::NextFrame{};
}

void Pushback::FinishOne() {
    Character* character = _character.Get();
    if (--_activePushbacks > 0 || character == nullptr) return;
    character->ResolveObstacleState(false);
    character->PushbackActive = false;
    if (!restoreRotationAndUpAxisOnPushbackEnd) return;
    if (engine::NavMeshAgent* agent = character->Agent()) {
        agent->updateRotation = true;
        agent->updateUpAxis = true;
    }
}

float Pushback::GetHypoteticDistance(const PushbackData& data, float pushbackForce, float pushbackTime) {
    float frames = data.timeFactor * pushbackTime;
    if (!(frames > 0.0f) || !std::isfinite(frames)) return 0.0f;
    float force = pushbackForce * data.forceFactor;
    float distance = 0.0f;
    // Uses the unrounded frame count: 2.5 frames at force 1 add 1, 0.6 and 0.2, giving 1.8.
    for (int k = 0; static_cast<float>(k) < frames; ++k) distance += force * (1.0f - static_cast<float>(k) / frames);
    return distance;
}

void Pushback::Reflect(engine::Fields<Pushback>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("pushbackFrames", &Pushback::pushbackFrames);
    fields.Field("pushbackForce", &Pushback::pushbackForce);
    fields.Field("restoreRotationAndUpAxisOnPushbackEnd", &Pushback::restoreRotationAndUpAxisOnPushbackEnd);
}

}  // namespace gloam
