#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/hero/PlayerCharacter.h"
#include "game/ui/BuffIcon.h"
#include "game/ui/BuffIconCSS.h"
#include "game/ui/IPlayerCharacterBuffDisplay.h"

namespace gloam {

// The HUD strip of the hero's buff icons. Abilities put their icons on it; the strip itself only holds the
// template, the parent and the looks.
class PlayerCharacterBuffDisplay final : public engine::Behaviour, public IPlayerCharacterBuffDisplay {
public:
    engine::Ref<BuffIcon> buffIconPrefab;
    engine::Ref<engine::RectTransform> selfRectTransform;
    std::shared_ptr<BuffIconCSS> buffCSS;
    std::shared_ptr<BuffIconCSS> debuffCSS;

    engine::GameObject* AddBuffIcon() override;
    PlayerCharacter* playerCharacter() const { return playerCharacter_.Get(); }

    void Start() override;

    static void Reflect(engine::Fields<PlayerCharacterBuffDisplay>& fields);

private:
    engine::Ref<PlayerCharacter> playerCharacter_;
};

}  // namespace gloam
