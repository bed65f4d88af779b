#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gloam {

class EnemyCharacter;

// The base of an enemy's special components (the blast, the healing throw).
class EnemySpecial : public engine::Behaviour {
public:
    engine::Ref<EnemyCharacter> Character;

    void Awake() override;
    void Start() override;
    virtual void PerformSpecial(engine::Ref<engine::GameObject> target) = 0;

    static void Reflect(engine::Fields<EnemySpecial>& fields);

protected:
    EnemySpecial() = default;
};

}  // namespace gloam
