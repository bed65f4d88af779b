#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace gloam {

class ChameleonCharacter;

// A point a chameleon may stand on: where it stands and which way it faces, and which chameleon holds it.
class ChameleonTeleportLocator final : public engine::Behaviour {
public:
    engine::Ref<ChameleonCharacter> occupant;
    bool isOccupied = false;
    // Its own transform unless the file names another.
    engine::Ref<engine::Transform> selfTransform;

    void Awake() override;
    // Claims the point for `which` (none frees it), moving the chameleon onto it when asked.
    void Occupy(ChameleonCharacter* which, bool shouldUpdatePosAndRot);
    void Unoccupy();
    engine::Transform& SelfTransform() { return selfTransform ? *selfTransform : transform(); }

    static void Reflect(engine::Fields<ChameleonTeleportLocator>& fields);
};

}  // namespace gloam
