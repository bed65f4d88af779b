#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UpgradeCard.h"

namespace gloam {

// The level screen on which the player picks one card of the stored offer: the cards spread along an arc
// between two anchors, the middle one chosen after half a second, and Select hands the chosen card to the
// upgrade system and closes the screen.
class UpgradesMenu final : public UIScreen {
public:
    static constexpr float kAutoSelectSeconds = 0.5f;
    static constexpr float kSelectTimeoutSeconds = 0.5f;

    engine::Ref<UpgradeCard> selected;
    engine::Ref<UpgradeCard> upgradeCardTemplate;
    engine::Ref<engine::RectTransform> cardLeftBound;
    engine::Ref<engine::RectTransform> cardMidBound;
    engine::Ref<engine::RectTransform> cardRightBound;
    engine::Ref<engine::RectTransform> upgradeOptionsContainer;
    std::vector<engine::Ref<UpgradeCard>> upgradeOptions;
    std::shared_ptr<const engine::AudioClip> confirmSFX;
    engine::Ref<engine::Button> btnSelect;

    void Show(engine::GameObject* source, OnDone onDone) override;
    // Select: the chosen card to the upgrade system, and the screen closes.
    void Confirm();

    static void Reflect(engine::Fields<UpgradesMenu>& fields);

private:
    void MatchCardCount(std::size_t count);
    void PlaceCard(UpgradeCard& card, std::size_t index, std::size_t count);
    void WireNavigation();
    static void ChooseMiddle(engine::Ref<UpgradesMenu> menu);

    int selectListener_ = -1;
};

}  // namespace gloam
