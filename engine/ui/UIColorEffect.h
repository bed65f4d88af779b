#pragma once

#include "engine/ui/BaseMeshEffect.h"

namespace engine {

template <class T>
class Fields;

// Tones a graphic's vertex colours toward their grey by `effectFactor` (0 none, 1 fully grey); alpha stays.
class UIColorEffect : public BaseMeshEffect {
public:
    float effectFactor() const { return effectFactor_; }
    // Kept within [0, 1]; a change asks for a new mesh.
    void SetEffectFactor(float factor);

    void ModifyMesh(VertexHelper& mesh) override;

    static void Reflect(Fields<UIColorEffect>& fields);

private:
    float effectFactor_ = 1.0f;
};

}  // namespace engine
