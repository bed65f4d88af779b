/*
 * Loads prefabs from the shipped content and compares the names of their combat clips with the
 * expected lists. Each clip list is turned into names first, so a missing clip shows up as a
 * readable mismatch. The log is checked last and covers every load before it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/combat/Attack.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Character.h"
#include "game/combat/DamageParabolicProjectile.h"
#include "game/combat/Shield.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

using Names = std::vector<std::string>;

// The shipped fighters and shots author their combat sounds in their prefabs, from the clips content ships.
class ShippedSoundsTest : public SceneFixture {
protected:
    ShippedSoundsTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content") {}

    // Throws instead of returning a null reference, so a prefab without the component fails the
    // test with its path in the message.
    template <class T>
    T& Prefab(const char* path) {
        T* component = app().GetService<engine::AssetDatabase>().LoadPrefab(path).GetComponentInChildren<T>(true);
        if (component == nullptr) throw std::runtime_error(std::string(path) + " lacks its component");
        return *component;
    }

    // A clip that failed to load would be null or silent.
    static Names Of(const std::vector<AudioClipPlayer::Clip>& clips) {
        Names names;
        // A bad clip keeps its place in the list as "silent"; skipping it would let a list with
        // one good and one bad clip pass.
        for (const auto& clip : clips) names.push_back(clip && !clip->samples.empty() ? clip->name : "silent");
        return names;
    }
};

TEST_F(ShippedSoundsTest, FightersAndShotsNameTheirSounds) {
    struct Case {
        const char* prefab;
        Names hit, death, attack;
    };
    const Case fighters[] = {
        {"prefabs/Hero", {"hit"}, {"death"}, {"swing"}},
        {"prefabs/Crab", {"hit"}, {"death"}, {"swing"}},
        {"prefabs/PirateRat", {"hit"}, {"death"}, {"swing"}},
        {"prefabs/RangedEnemy", {"hit"}, {"death"}, {"shot"}},
        {"prefabs/TrainingDummy", {"hit"}, {"death"}, {}},
    };
    for (const Case& c : fighters) {
        SCOPED_TRACE(c.prefab);
        EXPECT_EQ(Of(Prefab<Character>(c.prefab).onHitSFX), c.hit);
        EXPECT_EQ(Of(Prefab<Character>(c.prefab).onDeathSFX), c.death);
        // An empty list skips the lookup altogether, since Prefab throws when the component is
        // absent. The training dummy's attack sounds are therefore not checked.
        if (!c.attack.empty()) {
            EXPECT_EQ(Of(Prefab<Attack>(c.prefab).onAttackSFX), c.attack);
        }
    }
    EXPECT_EQ(Of(Prefab<Shield>("prefabs/ArmoredCrab").onHitSFX), Names{"shield_hit"});
    EXPECT_EQ(Of(Prefab<Shield>("prefabs/TrainingDummyArmored").onHitSFX), Names{"shield_hit"});
    EXPECT_EQ(Of(Prefab<DamageParabolicProjectile>("prefabs/EnemyLobbedShot").onImpactSFX), Names{"impact"});
    EXPECT_EQ(Of(Prefab<BreakableObject>("prefabs/CrabNest").onBreakSFX), Names{"crate_break"});
    // An entry of any level fails here, even when all the names matched.
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
}  // namespace gloam::testing
