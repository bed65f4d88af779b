#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "game/foundation/EventParam.h"

namespace gloam {

// The decal on the ground under an enemy: drawn with the normal material, with the targeted one while the
// hero's focus is on that enemy; it goes out for good when the enemy dies.
class DecalChanger final : public engine::Behaviour {
public:
    // While the renderer is on: the targeted decal when targeted, else the normal one.
    void ChangeDecal(bool targeted);
    void TurnOffDecal();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<DecalChanger>& fields);

private:
    void OnCharacterDeath(const EventParam& param);

    std::shared_ptr<engine::Material> normalDecal;
    std::shared_ptr<engine::Material> targetedDecal;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::GameObject> _character;
    bool _listening = false;
};

}  // namespace gloam
