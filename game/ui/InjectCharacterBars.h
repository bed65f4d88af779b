#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/AssetPath.h"
#include "game/foundation/EventParam.h"
#include "game/foundation/SerializableInterface.h"
#include "game/ui/IProgressBar.h"

namespace gloam {

// The HUD's side of the hero: its hit-point and energy bars, and one icon per life, shown only where the
// level allows revives.
class InjectCharacterBars final : public engine::Behaviour {
public:
    SerializableInterface<IProgressBar> hpBar;
    SerializableInterface<IProgressBar> energyBar;
    engine::Ref<engine::GameObject> livesIconHolder;
    std::vector<engine::Ref<engine::Image>> icons;
    AssetPath<engine::Sprite> lifeIconEmpty;
    AssetPath<engine::Sprite> lifeIconFull;

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<InjectCharacterBars>& fields);

private:
    void OnLivesChanged(const EventParam& param);
    void Listen(bool listen);

    bool listening_ = false;
};

}  // namespace gloam
