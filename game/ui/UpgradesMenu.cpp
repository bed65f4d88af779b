/*
 * Turns the player's pending upgrades into a row of cards and passes the chosen one on. Show
 * matches the number of cards to the offer, places and fills them, wires navigation and the Select
 * button, then schedules ChooseMiddle. Taps are handled by the cards, which write `selected` here;
 * Confirm reads it. Cards are reused between shows, so click handlers are cleared before new ones
 * are added.
 */
#include "game/ui/UpgradesMenu.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Waits.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/progression/PlayerState.h"
#include "game/progression/UpgradeSystem.h"
#include "game/ui/UIFlow.h"

namespace gloam {
namespace {

const std::vector<std::shared_ptr<UpgradeData>>& Offer() {
    // The empty list is static because the function returns a reference, which must stay valid
    // when there is no player state.
    static const std::vector<std::shared_ptr<UpgradeData>> none;
    PlayerState* state = PlayerState::Instance().Get();
    return state != nullptr ? state->pendingUpgrades : none;
}

}  // namespace

void UpgradesMenu::Show(engine::GameObject* source, OnDone onDone) {
    // The base show comes first, so the screen appears and onDone is passed on even when the offer
    // turns out to be empty.
    UIScreen::Show(source, std::move(onDone));
    const auto& offer = Offer();
    if (offer.empty()) {
        engine::Log::Warning(DebugName() + ": shown without an upgrade to offer");
        return;
    }
    MatchCardCount(offer.size());
    for (std::size_t k = 0; k < upgradeOptions.size(); ++k) {
        UpgradeCard& card = *upgradeOptions[k];
        // Place before Populate: the card stores its current rotation and scale as the pose it
        // shrinks back to.
        PlaceCard(card, k, upgradeOptions.size());
        card.gameObject().SetActive(true);
        card.Populate(offer[k], *this);
    }
    WireNavigation();
    if (engine::Button* select = btnSelect.Get()) {
        // Without the clear, each further Show would add another Confirm to the same click.
        select->onClick.Clear();
        select->onClick.Add([menu = engine::Ref<UpgradesMenu>(*this)] {
            if (UpgradesMenu* live = menu.Get()) live->Confirm();
        });
    }
    // The wait runs on real time, so it also ends while the game is paused; the Ref lets
    // ChooseMiddle find out that the menu has gone.
    UtilityFunctions::DelayedCall([menu = engine::Ref<UpgradesMenu>(*this)] { ChooseMiddle(menu); },
                                  engine::WaitForSecondsRealtime{kAutoSelectSeconds});
}

// Drops dead references first so that the size counts live cards, then trims from the end or adds
// copies of the template. For an offer of 3, four cards lose the one at index 3 and two cards gain
// one. Without a template or container no cards are added, so the row may stay shorter than the
// offer.
void UpgradesMenu::MatchCardCount(std::size_t count) {
    // Cards already gone (destroyed with their container) are made again.
    std::erase_if(upgradeOptions, [](const engine::Ref<UpgradeCard>& card) { return !card; });
    while (upgradeOptions.size() > count) {
        UpgradeCard* surplus = upgradeOptions.back().Get();
        // The choice never outlives its card.
        if (selected.Get() == surplus) selected = {};
        engine::Object::Destroy(surplus->gameObject());
        upgradeOptions.pop_back();
    }
    UpgradeCard* cardTemplate = upgradeCardTemplate.Get();
    engine::RectTransform* container = upgradeOptionsContainer.Get();
    if (cardTemplate == nullptr || container == nullptr) return;
    while (upgradeOptions.size() < count) {
        UpgradeCard& card = engine::Instantiate(*cardTemplate, container->transform());
        // The copy starts from a neutral pose under the container; if either side bound is
        // missing, PlaceCard leaves it there.
        card.transform().SetLocalPosition(engine::Vector3::zero());
        card.transform().SetLocalRotation(engine::Quaternion::identity());
        card.transform().SetLocalScale(engine::Vector3::one());
        upgradeOptions.emplace_back(card);
    }
}

void UpgradesMenu::PlaceCard(UpgradeCard& card, std::size_t index, std::size_t count) {
    const engine::RectTransform* left = cardLeftBound.Get();
    const engine::RectTransform* right = cardRightBound.Get();
    if (left == nullptr || right == nullptr) return;
    // Three cards get t = 0, 0.5 and 1. A single card is put halfway, which also avoids dividing 0
    // by 0.
    const float t = count == 1 ? 0.5f : static_cast<float>(index) / static_cast<float>(count - 1);
    if (auto* rect = card.GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = engine::Vector2::Lerp(left->anchoredPosition, right->anchoredPosition, engine::Mathf::Clamp01(t));
    }
    card.transform().SetLocalRotation(
        engine::Quaternion::Slerp(left->transform().localRotation(), right->transform().localRotation(), t));
}

void UpgradesMenu::WireNavigation() {
    const std::size_t count = upgradeOptions.size();
    for (std::size_t k = 0; k < count; ++k) {
        engine::Button* cardButton = upgradeOptions[k]->button.Get();
        if (cardButton == nullptr) continue;
        engine::Navigation navigation;
        navigation.mode = engine::Navigation::Mode::Explicit;
        // Left and right wrap around the row: with 3 cards, index 0 goes left to (0 + 3 - 1) % 3 =
        // 2 and index 2 goes right to 3 % 3 = 0. Adding count before subtracting keeps the
        // unsigned index from wrapping below zero.
        navigation.selectOnLeft = upgradeOptions[(k + count - 1) % count]->button.Get();
        navigation.selectOnRight = upgradeOptions[(k + 1) % count]->button.Get();
        navigation.selectOnDown = btnSelect.Get();
        cardButton->navigation = navigation;
    }
    if (engine::Button* select = btnSelect.Get()) {
        engine::Navigation navigation;
        navigation.mode = engine::Navigation::Mode::Explicit;
        // Down leads from every card that has a button to Select, but up from Select leads to the
        // first card, not to the one the player came from.
        navigation.selectOnUp = upgradeOptions.front()->button.Get();
        select->navigation = navigation;
    }
}

void UpgradesMenu::ChooseMiddle(engine::Ref<UpgradesMenu> menu) {
    UpgradesMenu* live = menu.Get();
    if (live == nullptr || live->upgradeOptions.empty()) return;
    // Three cards give index 1; an even row takes the card right of centre, so four give index 2.
    UpgradeCard* middle = live->upgradeOptions[live->upgradeOptions.size() / 2].Get();
    if (middle == nullptr) return;
    // Going through the button runs the same handler as a real click, so Tap sets `selected`,
    // which is read back below.
    if (engine::Button* cardButton = middle->button.Get()) cardButton->onClick.Invoke();
    UpgradeCard* chosen = live->selected.Get();
    if (chosen == nullptr) return;
    engine::EventSystem::Current().SetSelectedGameObject(&chosen->gameObject());
    engine::BaseEventData data;
    // Calling the handler directly lights the card without relying on the event system to deliver
    // the selection to it.
    chosen->OnSelect(data);
}

void UpgradesMenu::Confirm() {
    AudioClipPlayer* player = AudioClipPlayer::Instance().Get();
    // The sound comes before the check for a choice, so Select is heard even when nothing is
    // chosen and the screen stays open.
    if (player != nullptr && confirmSFX != nullptr) player->Play(confirmSFX);
    UpgradeCard* chosen = selected.Get();
    if (chosen == nullptr || chosen->upgrade == nullptr) return;
    // The upgrade is handed over before the screen is closed; a missing upgrade system doesn't
    // stop the closing.
    if (UpgradeSystem* system = UpgradeSystem::Instance().Get()) system->ChooseUpgrade(chosen->upgrade);
    if (UIFlow* flow = UIFlow::Instance().Get()) flow->CloseActiveScreen(nullptr);
    UIFlow::TimeoutButton(btnSelect.Get(), kSelectTimeoutSeconds);
}

void UpgradesMenu::Reflect(engine::Fields<UpgradesMenu>& fields) {
    fields.Base<UIScreen>();
    fields.Field("selected", &UpgradesMenu::selected);
    fields.Field("upgradeCardTemplate", &UpgradesMenu::upgradeCardTemplate);
    fields.Field("cardLeftBound", &UpgradesMenu::cardLeftBound);
    fields.Field("cardMidBound", &UpgradesMenu::cardMidBound);
    fields.Field("cardRightBound", &UpgradesMenu::cardRightBound);
    fields.Field("upgradeOptionsContainer", &UpgradesMenu::upgradeOptionsContainer);
    fields.Field("upgradeOptions", &UpgradesMenu::upgradeOptions);
    fields.Field("btnSelect", &UpgradesMenu::btnSelect);
    fields.Field("confirmSFX", &UpgradesMenu::confirmSFX);
}

}  // namespace gloam
