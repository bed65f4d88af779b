#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "game/world/DamageObstacle.h"

namespace gloam {

// Hurts on the touch and again every `tickTime` seconds while the victim stays.
class TickDamageObstacle final : public DamageObstacle {
public:
    float tickTime = 0.0f;

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::Fields<TickDamageObstacle>& fields);

private:
    std::vector<ObjectTimer> _objectsInTrigger;
};

}  // namespace gloam
