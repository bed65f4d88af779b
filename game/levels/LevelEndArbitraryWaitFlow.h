#pragma once

#include "engine/assets/Fields.h"
#include "game/levels/LevelEndCustomFlow.h"

namespace gloam {

// Goes on after a plain wait of scaled time.
class LevelEndArbitraryWaitFlow final : public LevelEndCustomFlow {
public:
    float waitForSeconds = 3.0f;

    void Flow(std::function<void()> onDone) override;

    static void Reflect(engine::Fields<LevelEndArbitraryWaitFlow>& fields);
};

}  // namespace gloam
