#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/DamageParabolicProjectile.h"
#include "game/combat/Shield.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

// The demo content authors its combat sounds in prefabs, from the clips it ships.
class ShippedSoundsTest : public SceneFixture {
protected:
    ShippedSoundsTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content") {}

    template <class T>
    T& Prefab(const char* path) {
        T* component = app().GetService<engine::AssetDatabase>().LoadPrefab(path).GetComponent<T>();
        if (component == nullptr) throw std::runtime_error(std::string(path) + " lacks its component");
        return *component;
    }

    static std::vector<std::string> Names(const std::vector<AudioClipPlayer::Clip>& clips) {
        std::vector<std::string> names;
        for (const auto& clip : clips) names.push_back(clip && !clip->samples.empty() ? clip->name : "silent");
        return names;
    }
};

TEST_F(ShippedSoundsTest, CombatPrefabsNameTheirSounds) {
    EXPECT_EQ(Names(Prefab<BreakableObject>("prefabs/Crate").onBreakSFX), (std::vector<std::string>{"crate_break"}));
    EXPECT_EQ(Names(Prefab<DamageParabolicProjectile>("prefabs/LobbedShot").onImpactSFX),
              (std::vector<std::string>{"impact"}));
    EXPECT_EQ(Names(Prefab<Shield>("prefabs/ShieldGauge").onHitSFX), (std::vector<std::string>{"shield_hit"}));
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
}  // namespace gloam::testing
