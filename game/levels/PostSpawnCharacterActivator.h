/*
 * Holds the lists of parts to switch and the link to the dispatcher whose signal triggers the
 * switch.
 */
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/foundation/Handler.h"

namespace gloam {

// A forward declaration is enough for the reference below; the source file includes the full type
// to reach its delegate.
class EnemyAnimationEventDispatcher;

// Switches parts of a spawned enemy on and off once its spawn animation says it is ready.
class PostSpawnCharacterActivator final : public engine::Behaviour {
public:
    // The lists do not own their parts, and an entry may be empty.
    std::vector<engine::Ref<engine::Behaviour>> behavioursToActivate;
    std::vector<engine::Ref<engine::Behaviour>> behavioursToDeactivate;
    std::vector<engine::Ref<engine::Collider>> collidersToActivate;
    std::vector<engine::Ref<engine::Collider>> collidersToDeactivate;
    std::vector<engine::Ref<engine::GameObject>> gameObjectsToActivate;
    std::vector<engine::Ref<engine::GameObject>> gameObjectsToDeactivate;

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<PostSpawnCharacterActivator>& fields);

private:
    void OnActivateCharacter();
    // Builds an equal handler on each call, from the same object and method, so Remove can match
    // what Add registered without a stored copy.
    Handler<> Callback() { return Handler<>::Bind(*this, &PostSpawnCharacterActivator::OnActivateCharacter); }

    engine::Ref<EnemyAnimationEventDispatcher> _dispatcher;
};

}  // namespace gloam
