#pragma once

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/persistence/StowRefObject.h"
#include "game/world/Chest.h"

namespace gloam {

// A chest inside the scene record: which one, whether it was opened, and the orb it had drawn.
struct ChestHelper {
    StowRefObject<Chest> chest;
    bool collected = false;
    engine::Ref<engine::GameObject> prerroledOrbDrop;

    ChestHelper() = default;
    explicit ChestHelper(Chest& live)
        : chest(&live), collected(live.collected), prerroledOrbDrop(live.prerolledOrbDrop) {}

    static void Reflect(engine::Fields<ChestHelper>& fields) {
        fields.Field("chest", &ChestHelper::chest);
        fields.Field("collected", &ChestHelper::collected);
        fields.Field("prerroledOrbDrop", &ChestHelper::prerroledOrbDrop);
    }
};

}  // namespace gloam
