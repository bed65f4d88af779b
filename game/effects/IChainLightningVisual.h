#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gloam {

// The bolt drawn between two objects for a moment, on a fresh copy of its template each time.
class IChainLightningVisual {
public:
    // Either end may be none; that end stays where it is.
    virtual void Show(engine::Ref<engine::GameObject> targetA, engine::Ref<engine::GameObject> targetB) = 0;

protected:
    ~IChainLightningVisual() = default;
};

}  // namespace gloam
