/*
 * Loads shipped prefabs straight from the content directory and checks which clip each sound field
 * refers to, without placing copies in a scene or playing anything. Prefab fetches a template,
 * Component digs the wanted component out of it, and Of reduces the clip to a word that can be
 * compared. Both tests finish by requiring an empty log, so a load that merely logs a message
 * fails as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "game/progression/RewardOrb.h"
#include "game/ui/UIButton.h"
#include "game/ui/UpgradesMenu.h"
#include "game/world/CollectableMagnet.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

// The interface's clicks and what the hero picks up name their sounds in content, from the clips it ships.
class ShippedUiSoundsTest : public SceneFixture {
protected:
    ShippedUiSoundsTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content") {}

    engine::GameObject& Prefab(const char* path) { return app().GetService<engine::AssetDatabase>().LoadPrefab(path); }

    // Inactive children are searched too. A missing component throws, because a reference cannot
    // report absence, and the path in the message names the prefab at fault.
    template <class T>
    T& Component(const char* path) {
        T* component = Prefab(path).GetComponentInChildren<T>(true);
        if (component == nullptr) throw std::runtime_error(std::string(path) + " lacks its component");
        return *component;
    }

    // A clip that failed to load would be null or silent.
    static std::string Of(const std::shared_ptr<const engine::AudioClip>& clip) {
        // Failures come back as words, so a mismatch prints "none" or "silent" beside the expected
        // name instead of dereferencing null.
        if (clip == nullptr) return "none";
        return clip->samples.empty() ? "silent" : clip->name;
    }
};

TEST_F(ShippedUiSoundsTest, EveryShippedButtonClicks) {
    for (const char* path : {"prefabs/ui/HUDCanvas", "prefabs/ui/UpgradesScreen", "resources/UI/UpgradesScreenPC",
                             "resources/UI/SettingsScreenPC"}) {
        SCOPED_TRACE(path);
        auto buttons = Prefab(path).GetComponentsInChildren<UIButton>(true);
        // Without this check a prefab holding no buttons would pass, since the loop below would
        // have nothing to compare.
        EXPECT_FALSE(buttons.empty());
        for (UIButton* button : buttons) EXPECT_EQ(Of(button->onNormalAudio), "click") << button->gameObject().name;
    }
    EXPECT_EQ(Of(Component<UpgradesMenu>("prefabs/ui/UpgradesScreen").confirmSFX), "click");
    EXPECT_EQ(Of(Component<UpgradesMenu>("resources/UI/UpgradesScreenPC").confirmSFX), "click");
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(ShippedUiSoundsTest, PickupsAndTheRewardOrbSoundWhenTaken) {
    for (const char* path : {"prefabs/pickups/Coin", "prefabs/pickups/CoinDisappearing", "prefabs/pickups/Heart",
                             "prefabs/pickups/HeartDisappearing", "prefabs/pickups/Energy",
                             "prefabs/pickups/EnergyDisappearing"}) {
        EXPECT_EQ(Of(Component<CollectableMagnet>(path).onCollectedSFX), "pickup") << path;
    }
    EXPECT_EQ(Of(Component<RewardOrb>("prefabs/pickups/UpgradeOrb").onCollectedSFX), "pickup");
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
}  // namespace gloam::testing
