#pragma once

#include <vector>

#include "engine/assets/Instantiate.h"
#include "game/foundation/AssetPath.h"
#include "game/hero/OrbitalAbility.h"
#include "game/hero/PlayerCharacter.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

// The orbitals of kind K on the hero's ring, topped up with copies of the template to `count`; none is
// removed, and none is made without the ring or the template.
template <class K>
std::vector<K*> TopUpOrbitals(PlayerCharacter& hero, int count, const AssetPath<engine::GameObject>& templatePath) {
    std::vector<K*> kind;
    auto* ring = hero.GetAbility<OrbitalAbility>();
    if (ring == nullptr) return kind;
    for (const auto& orbital : ring->orbitals) {
        if (auto* same = dynamic_cast<K*>(orbital.Get())) kind.push_back(same);
    }
    if (static_cast<int>(kind.size()) >= count) return kind;
    engine::Ref<engine::GameObject> prefab = HeroLoadout::LoadTemplate(templatePath);
    if (prefab.Get() == nullptr) return kind;
    while (static_cast<int>(kind.size()) < count) {
        engine::GameObject& made = engine::Instantiate(*prefab.Get());
        made.SetActive(true);
        auto* copy = made.GetComponent<K>();
        if (copy == nullptr) {
            engine::Object::Destroy(&made);
            break;
        }
        copy->owner = &hero;
        ring->orbitals.emplace_back(copy);
        kind.push_back(copy);
    }
    return kind;
}

}  // namespace gloam
