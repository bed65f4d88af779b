#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

template <class T>
class Fields;

// A jagged bolt drawn by the line renderer on its object, late every frame, from `startObject` to
// `endObject`. The kinks are offsets across the line, largest mid-way and none at the ends, redrawn every
// `refreshSeconds` of real time so the bolt crackles even while the game is slowed; between redraws the
// bolt follows its ends. Its random picks come from its own generator, seeded from the run's seed, the
// bolt's `randomSeed` and the frame of its first draw since it was switched on, so it never shifts the
// game's draws. With an end missing nothing is drawn.
class LightningBolt final : public Behaviour {
public:
    Ref<GameObject> startObject;
    Ref<GameObject> endObject;
    // Straight pieces between the ends.
    int segments = 12;
    // The largest offset across the line, as a share of its length.
    float chaos = 0.12f;
    float refreshSeconds = 0.05f;
    int randomSeed = 0;

    void OnEnable() override;
    void LateUpdate() override;

    static void Reflect(Fields<LightningBolt>& fields);

private:
    void Kink();
    std::vector<Vector3> Points(Vector3 from, Vector3 to) const;

    RandomGenerator random_;
    bool seeded_ = false;
    // One offset per point across the line, in units of the largest offset.
    std::vector<Vector2> kinks_;
    double nextKink_ = 0.0;
};

}  // namespace engine
