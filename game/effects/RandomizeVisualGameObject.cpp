/*
 * Switches every look off, then one random look on, so the outcome doesn't depend on which were on
 * beforehand.
 */
#include "game/effects/RandomizeVisualGameObject.h"

#include "engine/assets/Reflection.h"
#include "engine/core/VisualRandom.h"

namespace gloam {

void RandomizeVisualGameObject::Start() {
    if (visuals.empty()) return;
    for (const auto& visual : visuals) {
        if (engine::GameObject* look = visual.Get()) look->SetActive(false);
    }
    // The index is used unchecked, so Range must leave out its upper end: three looks give 0, 1 or
    // 2.
    activeVisual = visuals[static_cast<std::size_t>(engine::VisualRandom::Range(0, static_cast<int>(visuals.size())))];
    if (engine::GameObject* chosen = activeVisual.Get()) chosen->SetActive(true);
}

void RandomizeVisualGameObject::Reflect(engine::Fields<RandomizeVisualGameObject>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("visuals", &RandomizeVisualGameObject::visuals);
}

}  // namespace gloam
