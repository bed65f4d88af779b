/*
 * Runs the collection in order: payout, sound, floating text. Each later step is optional, and a
 * missing player, clip, style or factory does not undo the payout.
 */
#include "game/progression/RewardOrb.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/ui/FloatingTextFactory.h"

namespace gloam {

void RewardOrb::OnCollected(PlayerCharacter& hero) {
    if (data != nullptr) data->GiveReward(&hero);
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get(); player != nullptr && onCollectedSFX) {
        player->Play(onCollectedSFX);
    }
    if (data == nullptr || floatingTextCSS == nullptr) return;
    FloatingTextFactory* factory = FloatingTextFactory::Instance().Get();
    if (factory == nullptr) return;
    // The description is formatted after the payout, so its placeholders see the hero as the
    // reward left him.
    FloatingText* text = factory->GetFloatingText(data->GetFormattedDescription(), floatingTextCSS.get());
    if (text != nullptr) {
        // A hero at height 1 gets the text at 3.5.
        text->Show(hero.transform().position() + engine::Vector3::up() * kTextHeight, 0.0f, false);
    }
}

void RewardOrb::Reflect(engine::Fields<RewardOrb>& fields) {
    fields.Base<OrbBase>();
    fields.Field("data", &RewardOrb::data);
    fields.Field("floatingTextCSS", &RewardOrb::floatingTextCSS);
    fields.Field("onCollectedSFX", &RewardOrb::onCollectedSFX);
}

}  // namespace gloam
