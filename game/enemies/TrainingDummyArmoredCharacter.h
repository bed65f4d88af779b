#pragma once

#include "game/enemies/TrainingDummyCharacter.h"

namespace gloam {

// The armoured dummy: the same behaviour; its prefab gives it armour, a shield gauge and more hit points.
class TrainingDummyArmoredCharacter final : public TrainingDummyCharacter {
public:
    static void Reflect(engine::Fields<TrainingDummyArmoredCharacter>& fields);
};

}  // namespace gloam
