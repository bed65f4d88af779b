#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace gloam {

class Character;

// A temporary effect on a character, kept in one of its buff groups: adding it to a group starts it, and
// it removes itself from the group when it ends. Shared by reference; always made with std::make_shared.
class Buff : public std::enable_shared_from_this<Buff> {
public:
    // UNIQUE: adding one first ends every effect of the same class in the group. INDEPENDANT stacks.
    enum class StackingType { UNIQUE = 0, INDEPENDANT = 1 };

    virtual ~Buff() = default;

    std::string name;
    // Shown by the buff icon as a Roman numeral.
    int level = 0;
    // Carried for the interface.
    int charges = 0;
    std::string iconPath;
    engine::Ref<engine::GameObject> visualVFX;
    StackingType stackingType = StackingType::UNIQUE;
    // The hero who caused it, when it was the hero; and whoever applied it. Either may be none.
    engine::Ref<Character> playerCharacterOwner;
    engine::Ref<Character> owner;
    engine::Ref<Character> target;
    // Copied onto the target at start, at attachmentPoint above its position; may be none.
    engine::Ref<engine::GameObject> vfxTemplate;
    engine::Ref<engine::GameObject> vfx;
    engine::Vector3 attachmentPoint;
    // Set by the group: takes the effect out of it.
    std::function<void()> removeCallback;

    virtual void Start();
    virtual void OnEffectStart() {}
    virtual void Destroy();
    virtual void OnEffectExpired() {}

    static void Reflect(engine::Fields<Buff>& fields);

protected:
    // What the hero who caused it passes with its hits; 0 without a hero.
    float HeroXpMultiplier() const;
};

inline engine::EnumDescription<Buff::StackingType> ReflectEnum(Buff::StackingType) {
    using enum Buff::StackingType;
    return {"StackingType", {{"UNIQUE", UNIQUE}, {"INDEPENDANT", INDEPENDANT}}};
}

}  // namespace gloam
