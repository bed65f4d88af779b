/*
 * Builds a burn from its data, fills in its name, source and flames, and hands it to the enemy's
 * debuff group, which starts it.
 */
#include "game/combat/BurnDebuff.h"

#include <memory>
#include <utility>

#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"

namespace gloam {

void BurnDebuff::Apply(std::string name, Character* hero, Character& enemy, const DotDebuffData& data,
                       engine::Ref<engine::GameObject> flames, bool triggerTakeDamageAnimation) {
    auto burn = std::make_shared<BurnDebuff>();
    burn->Configure(data, hero, enemy, triggerTakeDamageAnimation);
    burn->name = std::move(name);
    burn->playerCharacterOwner = hero;
    burn->vfxTemplate = flames;
    // An enemy 2 high gets its flames 1.4 above its position.
    burn->attachmentPoint = engine::Vector3(0.0f, enemy.AgentHeight() * 0.7f, 0.0f);
    // Comes last because Add starts the effect at once, so its fields must be set by then.
    enemy.debuffs->Add(burn);
}

void BurnDebuff::Reflect(engine::Fields<BurnDebuff>& fields) { fields.Base<DotDebuff>(); }

}  // namespace gloam
