#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gloam {

class Character;

// What the hero's critical hits may leave on an enemy.
class CriticalStatusEffect {
public:
    explicit CriticalStatusEffect(Character& hero);
    virtual ~CriticalStatusEffect() = default;

    // The hero.
    engine::Ref<Character> owner;

    virtual void ApplyEffect(Character& enemy) = 0;

protected:
    // A template by prefab path; none for an empty path. Throws engine::DataError for a path with no prefab.
    static engine::Ref<engine::GameObject> LoadTemplate(const std::string& path);
};

}  // namespace gloam
