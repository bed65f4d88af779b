#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "game/foundation/PlayableTween.h"
#include "game/foundation/SerializableInterface.h"
#include "game/foundation/ShakeCSS.h"
#include "game/progression/ActConfig.h"
#include "game/ui/GrayscaleGroup.h"
#include "game/ui/ITextBox.h"
#include "game/ui/ShinyElement.h"
#include "game/ui/UIButton.h"

namespace gloam {

class SelectActScreen;

// One act on the act selection: its cover, title and stars when it can be played; greyed with its lock and
// the requirement that opens it when it cannot, and the unlock animation once after it opened.
class BTNSelectActPanel final : public engine::Behaviour {
public:
    static constexpr const char* kComingSoon = "Comming soon";
    static constexpr float kUnlockDelaySeconds = 0.5f;

    std::shared_ptr<ActConfig> actConfig;
    engine::Ref<UIButton> button;
    engine::Ref<SelectActScreen> selectActScreen;
    engine::Ref<engine::Image> coverImage;
    engine::Ref<GrayscaleGroup> grayscaleGroup;
    SerializableInterface<ITextBox> actTitleText;
    engine::Ref<engine::Image> iconLock;
    engine::Ref<engine::GameObject> comingSoonLabel;
    SerializableInterface<ITextBox> comingSoonMultitext;
    engine::Ref<engine::GameObject> starCounter;
    engine::Ref<engine::Transform> unlockShakeTransform;
    std::shared_ptr<ShakeCSS> unlockShakeCSS;
    engine::Ref<engine::GameObject> unlockContainer;
    engine::Ref<PlayableTween> unlockFlash;
    engine::Ref<ShinyElement> unlockShine;
    engine::Ref<engine::ParticleSystem> unlockParticles;
    engine::Ref<engine::GameObject> toggle;

    bool unlocked() const { return unlocked_; }
    // The text a locked panel shows.
    std::string LockText() const;
    void LoadCover();

    void Start() override;

    static void Reflect(engine::Fields<BTNSelectActPanel>& fields);

private:
    void Select();
    void WireSelection();
    void ShowLocked(bool locked);
    static engine::Routine UnlockAnimation(engine::Ref<BTNSelectActPanel> self, float delay);

    bool unlocked_ = false;
    bool wired_ = false;
};

}  // namespace gloam
