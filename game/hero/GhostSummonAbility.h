#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/foundation/EventParam.h"
#include "game/hero/GhostSummonLevel.h"

namespace gloam {

class Character;
class CoroutineRunner;
class PlayerCharacter;

// Summons a ghost ally near the hero, where it sees as many enemies as possible, for a few seconds. The
// kinds differ in the event that calls it. The ghosts alive are counted across every kind.
class GhostSummonAbility : public engine::Behaviour {
public:
    static constexpr const char* kNoValidPoint = "NO VALID POINT!";
    static constexpr int kSpawnTries = 200;

    engine::Ref<engine::GameObject> ghostPrefab;
    int ghostLimit = 2;
    engine::Ref<PlayerCharacter> Summoner;
    std::shared_ptr<GhostSummonLevel> LevelData;
    float _minDist = 3.0f;
    float _maxDist = 5.0f;

    // The ghosts alive in the current scene, shared by every summon component. A count left by a scene
    // that ended with ghosts alive does not carry into the next.
    static int ghostCount();

    // Again on a level-up or a load: still one listener.
    virtual void Activate(PlayerCharacter& player, std::shared_ptr<GhostSummonLevel> levelData, float minDist, float maxDist);
    // The ghost made, or none at the limit or without a spawn point.
    engine::GameObject* TrySummonGhost();
    std::optional<engine::Vector3> FindSpawnPoint();

    void OnDestroy() override;

    static void Reflect(engine::Fields<GhostSummonAbility>& fields);

protected:
    GhostSummonAbility() = default;

    // The event the kind listens to, and whether one of them calls a ghost.
    virtual std::string_view EventName() const = 0;
    virtual bool Summons(const EventParam& param) const = 0;

private:
    void Listen(bool listen);
    void OnEvent(const EventParam& param);
    static engine::Routine RemoveAfter(engine::Ref<engine::GameObject> ghost, float duration);
    static void ChangeGhostCount(int delta);
    int CandidatesInSight(engine::Vector3 point, const std::vector<Character*>& candidates) const;

    bool listening_ = false;
    static inline int ghostCount_ = 0;
    // The scene the count belongs to, by its routine host, which ends with it.
    static inline engine::Ref<CoroutineRunner> countScene_;
};

}  // namespace gloam
