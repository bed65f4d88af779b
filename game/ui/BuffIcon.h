#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Buff.h"
#include "game/ui/BuffIconCSS.h"
#include "game/ui/IBuffIcon.h"

namespace gloam {

// One icon of the hero's buff strip: the buff's picture with a level badge (Roman numerals) and a charge
// badge.
class BuffIcon final : public engine::Behaviour, public IBuffIcon {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::GameObject> levelContainer;
    engine::Ref<engine::Image> levelBackground;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> chargesContainer;
    engine::Ref<engine::Image> chargesBackground;
    engine::Ref<engine::Text> chargesText;

    void ApplyCSS(const BuffIconCSS* css);
    void UpdateInfo(const Buff& buff, int charges);

    void ShowLevel(int level) override;
    void ShowCharges(int charges) override;
    void ShowPicture(std::shared_ptr<const engine::Sprite> picture) override;

    static void Reflect(engine::Fields<BuffIcon>& fields);
};

}  // namespace gloam
