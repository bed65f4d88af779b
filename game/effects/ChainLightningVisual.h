#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/rendering/LightningBolt.h"
#include "engine/routines/Routine.h"
#include "game/effects/IChainLightningVisual.h"

namespace gloam {

// Lightning between two objects for a second: each bolt's ends are held `height` above the two targets
// while they exist, and where they were last seen once they are gone; then the copy destroys itself.
class ChainLightningVisual final : public engine::Behaviour, public IChainLightningVisual {
public:
    float height = 1.0f;
    std::vector<engine::Ref<engine::LightningBolt>> bolts;

    void Show(engine::Ref<engine::GameObject> targetA, engine::Ref<engine::GameObject> targetB) override;

    static void Reflect(engine::Fields<ChainLightningVisual>& fields);

private:
    using Self = engine::Ref<ChainLightningVisual>;

    static engine::Routine Follow(Self self, engine::Ref<engine::GameObject> targetA, engine::Ref<engine::GameObject> targetB);
    void HoldEnds(const engine::GameObject* targetA, const engine::GameObject* targetB);
};

}  // namespace gloam
